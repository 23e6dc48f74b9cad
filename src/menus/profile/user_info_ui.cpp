/*
 * Shows a player's name, avatar, frame and team power, skipping each part that has no widget. The
 * badge of the player's own profile listens to the profile events while enabled and reloads its
 * values at each enable, which also picks up changes made while it was disabled. A new team power
 * is counted up or down by a routine.
 */
#include "menus/profile/user_info_ui.h"

#include <algorithm>

#include "data/profile/profile_manager.h"
#include "data/units/team_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/counting.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<UserInfoUI>();

constexpr float kLongestCountSeconds = 1.5f;

}  // namespace

void UserInfoUI::Describe(engine::Fields& fields) {
  fields.Optional("imgAvatar", imgAvatar).Optional("imgFrame", imgFrame);
  fields.Optional("txtName", txtName).Optional("txtTeamPower", txtTeamPower);
  fields("isOriginalUser", isOriginalUser);
}

void UserInfoUI::OnEnable() {
  // Another player's badge must not listen, or it would take over this player's name and pictures.
  if (!isOriginalUser) return;
  OnChangeName.Subscribe(this, [this](const std::string& name) { SetName(name); });
  OnChangeFrame.Subscribe(this, [this](engine::Sprite sprite) { SetFrame(sprite); });
  OnChangeAvatar.Subscribe(this, [this](engine::Sprite sprite) { SetAvatar(sprite); });
  OnChangeTeamPower.Subscribe(this, [this](int power) { SetTeamPower(power); });
  Initialize(ProfileManager::GetUserName(), ProfileManager::GetUserAvatar(), ProfileManager::GetUserFrame());
  SetTeamPower(TeamManager::Instance()->TeamPower);
}

void UserInfoUI::OnDisable() {
  OnChangeName.Unsubscribe(this);
  OnChangeFrame.Unsubscribe(this);
  OnChangeAvatar.Unsubscribe(this);
  OnChangeTeamPower.Unsubscribe(this);
}

void UserInfoUI::Initialize(const std::string& name, engine::Sprite avatarSprite, engine::Sprite frameSprite) {
  SetName(name);
  SetAvatar(avatarSprite);
  SetFrame(frameSprite);
}

void UserInfoUI::SetName(const std::string& name) {
  if (txtName) sdk::UIExtensions::SetValue(txtName, name);
}

void UserInfoUI::SetAvatar(engine::Sprite sprite) {
  if (imgAvatar) imgAvatar->sprite = sprite;
}

void UserInfoUI::SetFrame(engine::Sprite sprite) {
  if (imgFrame) imgFrame->sprite = sprite;
}

void UserInfoUI::SetTeamPower(int teamPower) {
  if (!txtTeamPower) return;
  // The old count stops first, or two routines would write to the same text in turn.
  counting.Stop();
  if (!object().activeInScene()) return sdk::UIExtensions::SetValue(txtTeamPower, teamPower);
  // Reading the start from the text lets an interrupted count go on from the number on screen;
  // text that is no number counts as 0.
  counting = StartRoutine(CountPower(engine::ParseInt(txtTeamPower->text()).value_or(0), teamPower));
}

engine::Routine UserInfoUI::CountPower(int shown, int target) {
  float elapsed = 0;
  do {
    co_await engine::NextFrame();
    elapsed += CountingDelta();
    const double gap = static_cast<double>(target) - shown;
    // Each frame closes a share of the remaining gap, and the share grows with the elapsed time.
    // From 0 to 1000 with steps of 0.1, the first frame shows 100 and the second 100 + 0.2 * 900 =
    // 280. Once elapsed reaches 1 the whole gap closes, so the target is hit exactly and the loop
    // ends.
    shown = elapsed >= kLongestCountSeconds ? target : static_cast<int>(shown + std::min(elapsed, 1.f) * gap);
    sdk::UIExtensions::SetValue(txtTeamPower, shown);
  } while (shown != target);
}

}  // namespace quillmar
