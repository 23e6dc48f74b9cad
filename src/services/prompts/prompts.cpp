/*
 * Runs three popups: the star rating, the offer of an update and a plain notice. The rating wires
 * its buttons in OnWake and keeps the last star tapped until Rate is pressed. The update popup
 * keeps what showUpdate was given until its button is pressed, and like the notice it is driven by
 * named messages instead of subscriptions.
 */
#include "services/prompts/prompts.h"

#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "services/app_config.h"
#include "services/device/game_helper.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<PopupRateCtl, UpdateGameController, ServiceNotice>();

constexpr int kFewestStarsForReview = 4, kShortestText = 4;

// Counts characters, not bytes. A text of three or fewer is treated as not given.
bool IsGiven(const std::string& text) { return engine::CharacterCount(text) >= kShortestText; }

}  // namespace

void PopupRateCtl::Describe(engine::Fields& fields) {
  fields("stars", stars)("Rate", Rate)("Close", Close);
  fields("star1", starButtons[0])("star2", starButtons[1])("star3", starButtons[2]);
  fields("star4", starButtons[3])("star5", starButtons[4]);
}

void PopupRateCtl::OnWake() {
  // The index is captured by value, so each button keeps its own; stars are counted from 1.
  for (int i = 0; i < kStars; ++i) starButtons[i]->onClick.Subscribe(this, [this, i] { onclickStar(i + 1); });
  Rate->onClick.Subscribe(this, [this] { onClickRate(); });
  Close->onClick.Subscribe(this, [this] { onClose(); });
}

void PopupRateCtl::onclickStar(int count) {
  countStar = count;
  // A count of 3 lights indexes 0 to 2; the 0 that OnEnable passes puts all of them out.
  for (int i = 0; i < kStars; ++i) stars[i]->SetActive(i < count);
}

void PopupRateCtl::onClickRate() {
  if (countStar >= kFewestStarsForReview) GameHelper::rate();
  // Set whatever the count, so a low rating, or none, also marks the question as answered.
  engine::prefs::SetInt("is_show_rate", 1);
  onClose();
}

void UpdateGameController::Describe(engine::Fields& fields) {
  fields("txtTitle", txtTitle)("txtDes", txtDes)("btClose", btClose);
}

void UpdateGameController::Listen(engine::Messages& messages) {
  messages("onClickUpdate", [this] { onClickUpdate(); })("onclickClose", [this] { onclickClose(); });
}

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
  if (verup < AppConfig::verapp) return;
  // A required update hides the close button, which leaves only the update button.
  btClose->SetActive(status != kRequired);
  object().SetActive(true);
  // The parent is switched too, because onclickClose turns both off.
  object().parent()->SetActive(true);
  // A title or description that is not given leaves the text already on the popup.
  if (IsGiven(title)) txtTitle->SetText(title);
  if (IsGiven(des)) txtDes->SetText(des);
  statusUpdate = status;
  gameidUpdate = gameid;
  linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
  // A required update stays open while the player is sent away. A usable link is preferred to the
  // store page.
  if (statusUpdate == kOffered) onclickClose();
  if (IsGiven(linkUpdate)) return GameHelper::gotoLink(linkUpdate);
  GameHelper::gotoStore(gameidUpdate);
}

void UpdateGameController::onclickClose() {
  object().SetActive(false);
  object().parent()->SetActive(false);
}

void ServiceNotice::Listen(engine::Messages& messages) {
  messages("Close", [this] { object().SetActive(false); })("Quit", engine::Window::RequestClose);
}

void ServiceNotice::OnEnable() {
  // The hold lasts until OnDisable resets it, so it covers just the time the notice is enabled.
  if (holdsGame) hold.emplace();
}

}  // namespace vormeg::sdk
