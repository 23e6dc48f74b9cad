/*
 * Lets the player edit a name and confirm it once it passes the checks. The end of an edit, or a
 * ValidateName message, stores the text in `userNewName` and shows or clears the warning.
 * Confirming saves that stored text, not the field's content, and closes the popup.
 */
#include "menus/profile/popup_input_name.h"

#include <algorithm>

#include "data/profile/profile_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupInputName>();

constexpr int kShortestName = 4, kLongestName = 12;

int Utf16Length(std::string_view text) {
  constexpr char32_t kLastSingleUnit = 0xffff;
  int length = 0;
  // Characters beyond U+FFFF take two UTF-16 units: an emoji such as U+1F600 counts as 2, while é
  // counts as 1 despite its two UTF-8 bytes.
  for (const char32_t character : engine::DecodeUtf8(text)) length += character > kLastSingleUnit ? 2 : 1;
  return length;
}

bool IsAllowed(char c) {
  // Tested byte by byte; the bytes of a non-ASCII character all fall outside these ranges, so such
  // letters are refused.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
}

/// The key of what is wrong with a name; empty for a valid one.
std::string_view WarningFor(std::string_view name) {
  // Length is judged first: "Ann" gets the limit warning, and "Ann!" passes that test but gets the
  // special-character one.
  const int length = Utf16Length(name);
  if (length < kShortestName || length > kLongestName) return "input_name_warning_limit";
  return std::ranges::all_of(name, IsAllowed) ? "" : "input_name_warning_special_character";
}

}  // namespace

void PopupInputName::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnConfirm", btnConfirm)("inputName", inputName)("txtWarning", txtWarning);
}

void PopupInputName::Listen(engine::Messages& messages) {
  BasePopup::Listen(messages);
  messages("ValidateName", [this](const std::string& name) { ValidateName(name); });
}

void PopupInputName::OnStart() {
  btnConfirm->onClick.Subscribe(this, [this] { OnConfirmInputName(); });
  inputName->onEndEdit.Subscribe(this, [this](const std::string& name) { ValidateName(name); });
}

void PopupInputName::Initialize() {
  inputName->SetText(ProfileManager::GetUserName());
  // Without this, confirming an untouched field would save whatever name was stored before.
  userNewName = ProfileManager::GetUserName();
  ShowWarning({});
}

void PopupInputName::ValidateName(const std::string& name) {
  userNewName = name;
  ShowWarning(WarningFor(name));
}

void PopupInputName::ShowWarning(std::string_view key) {
  // The button shows only while there is no warning, which is how a refused name is kept from
  // being confirmed.
  btnConfirm->object().SetActive(key.empty());
  txtWarning->SetText({});
  sdk::UIExtensions::SetText(txtWarning, key);
}

void PopupInputName::OnConfirmInputName() {
  sdk::FIRhelper::logEvent("change_name");
  ProfileManager::ChangeName(userNewName);
  Hide();
}

}  // namespace quillmar
