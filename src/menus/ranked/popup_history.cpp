/*
 * Shows the ranked match history as a list of rows. `Initialize` puts up a loading panel and asks
 * the history manager for the matches; the answer is stored, drawn by `ShowMatches` and scrolled
 * into position. Each row keeps a copy of its match, so that a tap on its revenge button can find
 * the stored match again, clear its offer and save.
 */
#include "menus/ranked/popup_history.h"

#include "data/profile/profile_data.h"
#include "data/ranked/match_history_manager.h"
#include "data/server/game_server.h"
#include "foundation/text/ui_extensions.h"
#include "menus/profile/user_info_ui.h"
#include "menus/road/loading_panel.h"
#include "platform/text/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "widgets/list_rows.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupHistory, MatchInfoUI>();

}  // namespace

void MatchInfoUI::Describe(engine::Fields& fields) {
  fields("userInfoUI", userInfoUI)("txtAttackTime", txtAttackTime)("txtDiffScore", txtDiffScore);
  fields("btnRevenge", btnRevenge);
}

void MatchInfoUI::OnStart() {
  btnRevenge->onClick.Subscribe(this, [this] { Revenge(); });
}

void MatchInfoUI::Initialize(const MatchInfo& match) {
  matchInfo = match;
  // A match without enemy data still gets a row, drawn from a default `UserInfo`.
  const UserInfo enemy = match.enemyInfo.value_or(UserInfo());
  userInfoUI->Initialize(enemy.name, ProfileData::GetAvatar(enemy.avatarId), ProfileData::GetFrame(enemy.frameId));
  btnRevenge->object().SetActive(match.canRevenge);
  // Only a gain needs its plus sign written out, since a negative number brings its own minus: 12
  // gives a green "+12", -8 a red "-8", and 0 a red "0".
  const char* format = match.diffScore > 0 ? "<color=#00FF00>+{0}</color>" : "<color=#FF0000>{0}</color>";
  sdk::UIExtensions::SetValue(txtDiffScore, engine::Format(format, match.diffScore));
  UpdateDiffTime();
  object().SetActive(true);
}

void MatchInfoUI::UpdateDiffTime() {
  const engine::TimeSpan age = engine::wall_clock::UtcNow() - matchInfo.attackDateTime;
  // Days are not split off: an age of 26.5 hours gives 26 here.
  const int hours = static_cast<int>(age.TotalHours());
  sdk::UIExtensions::SetValue(txtAttackTime, engine::Format("{0:00}h:{1:00}m ago", hours, age.Minutes()));
}

void MatchInfoUI::Revenge() {
  const auto history = MatchHistoryManager::Instance();
  // The row holds only a copy, so the flag must be cleared in the manager's list before saving. Id
  // and date must both agree.
  for (MatchInfo& kept : history->Matches)
    if (kept.matchId == matchInfo.matchId && kept.attackDate == matchInfo.attackDate) kept.canRevenge = false;
  history->SaveMatches();
  btnRevenge->object().SetActive(false);
}

void PopupHistory::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("matchInfoUIPrefab", matchInfoUIPrefab)("scrollRect", scrollRect);
  fields("emptyNotice", emptyNotice)("noServerNotice", noServerNotice);
}

void PopupHistory::OnStart() {
  matchInfoUIPrefab->Hide();
  btnClose->onClick.Subscribe(this, [this] { Hide(); });
}

void PopupHistory::Initialize() {
  const auto loading = GamePlugins::PopupManager::ShowPopup<LoadingPanel>();
  loading->Init();
  const auto onMatches = [this, loading](const std::vector<MatchInfo>& received) {
    matches = received;
    // The panel may be gone by the time the answer comes.
    if (loading) loading->Hide();
    ShowMatches();
    scrollRect->SetVerticalPosition(1);
  };
  MatchHistoryManager::Instance()->GetMatches(engine::Owned(this, onMatches));
}

void PopupHistory::ShowMatches() {
  FillRows(uiMatches, *matchInfoUIPrefab, matches,
           [](MatchInfoUI& row, const MatchInfo& match) { row.Initialize(match); });
  // Only the game server keeps the history, so without one the reason is that none is set.
  const bool served = HasGameServer();
  // At most one of the two notices is up, and neither when there are matches.
  emptyNotice->SetActive(matches.empty() && served);
  noServerNotice->SetActive(matches.empty() && !served);
}

}  // namespace quillmar
