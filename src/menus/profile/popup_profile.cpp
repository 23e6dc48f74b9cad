/*
 * Fills the profile popup with the player's team and records, and shows the gem and gold totals on
 * a separate panel. Initialize reads the managers, writes the texts and makes a ProfileUnitUI card
 * for each unit that has icon data. The values are read at that moment and not followed
 * afterwards, so a change shows up only after another Initialize. The name and avatar buttons open
 * popups of their own, which are initialized right after they are shown.
 */
#include "menus/profile/popup_profile.h"

#include "data/data_manager.h"
#include "data/ranked/pvp_manager.h"
#include "data/units/team_manager.h"
#include "foundation/popups/popup_manager.h"
#include "menus/profile/popup_change_avatar.h"
#include "menus/profile/popup_input_name.h"
#include "menus/profile/profile_unit_ui.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;
using sdk::GameRes;

const bool kRegistered = engine::Register<PopupProfile, PopupProfileDetail>();

constexpr int kFairWinRate = 25, kGoodWinRate = 75;
constexpr std::string_view kPale = "FDE3A0", kRed = "FF0000", kYellow = "FFEB04", kGreen = "00FF00";

/// The percentage of wins, in the colour of its grade.
std::string WinRateText(int wins, int matches) {
  // Multiplying by 100.0 keeps the division out of integers, and the cast drops the fraction: 2
  // wins in 3 matches give 66, which is yellow, while 3 in 4 give 75, which is already green. No
  // matches give 0 without a division by zero.
  const int rate = matches > 0 ? static_cast<int>(100.0 * wins / matches) : 0;
  const std::string_view grade = rate < kFairWinRate ? kRed : rate < kGoodWinRate ? kYellow : kGreen;
  // A player without matches gets a pale 0, not the red one of a player who lost them all.
  return engine::Format("<color=#{0}>{1}</color>", matches > 0 ? grade : kPale, rate);
}

}  // namespace

void PopupProfile::TeamInfo::Describe(engine::Fields& fields) { fields("prefab", prefab); }

void PopupProfile::AnalysisInfo::Describe(engine::Fields& fields) {
  fields("txtTotalPvpMatches", txtTotalPvpMatches)("txtPvpWinRate", txtPvpWinRate)("txtPvpElo", txtPvpElo);
  fields("txtCampaignLvl", txtCampaignLvl)("txtEndlessHighScore", txtEndlessHighScore);
}

void PopupProfile::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("btnChangeName", btnChangeName)("btnChangeAvatar", btnChangeAvatar);
  fields("txtTeamPower", txtTeamPower)("teamInfo", teamInfo)("analysisInfo", analysisInfo);
}

void PopupProfile::OnStart() {
  btnClose->onClick.Subscribe(this, [this] { OnCloseClick(); });
  btnChangeName->onClick.Subscribe(this, OnChangeNameClick);
  btnChangeAvatar->onClick.Subscribe(this, OnChangeAvatarClick);
}

void PopupProfile::Initialize() {
  SetTextWith(txtTeamPower, "power_x", TeamManager::Instance()->TeamPower);
  SetTeamInfo();
  SetAnalysisInfo();
}

void PopupProfile::SetTeamInfo() {
  // The template stays hidden; Initiate switches each copy on once it is filled.
  teamInfo.prefab->object().SetActive(false);
  // Emptying the list first lets a repeated call replace the old cards; without this the roster
  // would appear twice.
  for (const auto& card : std::exchange(cards, {})) card->object().Destroy();
  for (const UserUnitData& unit : TeamManager::Instance()->Team) {
    const auto* entry = DataManager::Instance()->unitIconData.Find(unit.unitType);
    // A unit type without icon data gets no card, so there may be fewer cards than units.
    if (!entry) continue;
    cards.emplace_back(&engine::Clone(*teamInfo.prefab, teamInfo.prefab->object().parent()));
    cards.back()->Initiate(unit, entry->skeletonDataAsset);
  }
}

void PopupProfile::SetAnalysisInfo() const {
  const int matches = PvpManager::PvPTotalMatches();
  SetTextWith(analysisInfo.txtPvpElo, "pvp_elo_x", PvpManager::Elo());
  SetTextWith(analysisInfo.txtTotalPvpMatches, "pvp_total_matches_x", matches);
  SetTextWith(analysisInfo.txtPvpWinRate, "pvp_win_rate_x", WinRateText(PvpManager::PvPTotalWinMatches(), matches));
  SetTextWith(analysisInfo.txtCampaignLvl, "campaign_x", GameRes::GetLevel(sdk::Level_type::Normal));
  SetTextWith(analysisInfo.txtEndlessHighScore, "endless_highscore_x",
              engine::prefs::GetInt("reduvazAvoza_bestDaysSurvived", 0));
}

void PopupProfile::OnChangeNameClick() {
  sdk::FIRhelper::logEvent("open_change_name");
  if (const auto popup = PopupManager::ShowPopup<PopupInputName>()) popup->Initialize();
}

void PopupProfile::OnChangeAvatarClick() {
  sdk::FIRhelper::logEvent("open_change_avatar");
  if (const auto popup = PopupManager::ShowPopup<PopupChangeAvatar>()) popup->Initialize();
}

void PopupProfileDetail::Describe(engine::Fields& fields) { fields("totalGems", totalGems)("totalGolds", totalGolds); }

void PopupProfileDetail::Listen(engine::Messages& messages) {
  messages("Show", [this] { Show(); })("Hide", [this] { Hide(); });
}

void PopupProfileDetail::Show() {
  // The totals are read on each Show and do not change while the panel stays open.
  object().SetActive(true);
  sdk::UIExtensions::SetValue(totalGems, GameRes::getRes(sdk::RES_type::GEM));
  sdk::UIExtensions::SetValue(totalGolds, GameRes::getRes(sdk::RES_type::GOLD));
}

}  // namespace quillmar
