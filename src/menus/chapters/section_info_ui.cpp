/*
 * Shows one section of a chapter's map and keeps its running points. OnCreate records the resting
 * place, so it has to run before Scatter, which Initialize calls for each section it is given.
 * Initialize copies the section, resets the points and leaves the label hidden until ShowText
 * turns it on. A tap does not touch the points here: it hands a random amount to PopupBattleEnd.
 */
#include "menus/chapters/section_info_ui.h"

#include "foundation/text/ui_extensions.h"
#include "menus/chapters/popup_battle_end.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using sdk::UIExtensions::SetValue;

const bool kRegistered = engine::Register<SectionInfoUI>();

constexpr int kScatterX = 200, kScatterY = 300;
constexpr int kLeastLoot = 150, kMostLoot = 249;

}  // namespace

void SectionInfoUI::Describe(engine::Fields& fields) {
  fields("button", button)("image", image)("txtPoint", txtPoint)("completedMark", completedMark)("sizes", sizes);
}

void SectionInfoUI::OnCreate() {
  home = object().anchoredPosition();
  button->onClick.Subscribe(
      this, [] { PopupBattleEnd::Instance()->BuildPhase(engine::Random::Range(kLeastLoot, kMostLoot + 1)); });
}

void SectionInfoUI::Initialize(const Section& shown, bool isOpponentSection) {
  section = shown;
  point = 0;
  image->sprite = section.sectionSprite;
  completedMark->SetActive(section.isCompleted);
  button->SetEnabled(isOpponentSection);
  // A size without an entry in `sizes` makes at() throw.
  const float side = sizes.at(section.size);
  object().SetSize({side, side});
  Scatter();
  object().SetActive(true);
  txtPoint->object().SetActive(false);
  SetValue(txtPoint, "");
}

void SectionInfoUI::Scatter() {
  engine::RandomStream& random = engine::Random::Cosmetic();
  const auto x = static_cast<float>(random.Range(-kScatterX, kScatterX));
  const auto y = static_cast<float>(random.Range(-kScatterY, kScatterY));
  // Offsets start from `home`, not from the current position, so repeated calls do not drift away.
  object().SetAnchoredPosition(home + engine::Vec2{x, y});
}

void SectionInfoUI::ShowText() {
  txtPoint->object().SetActive(true);
  SetValue(txtPoint, engine::Format("{0}/{1}", point, section.requirePoint));
}

void SectionInfoUI::AddPoint(int value) {
  // The goal is tested before adding: with a goal of 10, two calls of 5 show 5/10 and 10/10, and a
  // third blanks the label.
  if (point >= section.requirePoint) {
    point = section.requirePoint;
    SetValue(txtPoint, "");
  } else {
    point += value;
    ShowText();
  }
}

}  // namespace quillmar
