// How a battle is decided, paid out and left.

#include "ads/ads_helper.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "data/data_manager.h"
#include "data/economy/config_stats.h"
#include "data/economy/owed_rewards.h"
#include "data/economy/res_info.h"
#include "data/profile/profile_manager.h"
#include "data/quests/quest_manager.h"
#include "data/ranked/pvp_manager.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/top_bar.h"
#include "flow/levels/level.h"
#include "flow/menu_seam.h"
#include "flow/popups/popup_endgame.h"
#include "foundation/popups/popup_manager.h"
#include "platform/core/random.h"
#include "services/analytics/fir_helper.h"
#include "services/root/sdk_manager.h"

namespace quillmar {
namespace {

using engine::Time;
using GamePlugins::PopupManager;
using sdk::FIRhelper;
using sdk::GameRes;
using sdk::Level_type;

constexpr float kWinDelay = 4, kLossDelay = 2;
// Half-open ranges.
constexpr int kRankedGoldFrom = 1500, kRankedGoldTo = 4500, kRankedGemsFrom = 15, kRankedGemsTo = 30;

std::vector<ResInfo> Reward(int gold, int gems) { return {{sdk::RES_type::GOLD, gold}, {sdk::RES_type::GEM, gems}}; }

// Ranked rewards are random, from 1500 to 4499 gold and 15 to 29 gems, so another call gives
// another reward: draw once and pass the result on. Campaign and tournament rewards depend on the
// selected level, so draw before the campaign moves on.
std::vector<ResInfo> DrawReward(GAME_TYPE mode) {
  if (mode == GAME_TYPE::REDUVAZ_AVOZA)
    return Reward(ConfigStats::GetGoldPassEndless(), ConfigStats::GetGemPassEndless());
  const bool isRanked = mode == GAME_TYPE::RANKING;
  const int number = CampaignData::selectedLevel;
  const int gold =
      isRanked ? engine::Random::Range(kRankedGoldFrom, kRankedGoldTo) : ConfigStats::GetGoldPassLevel(number);
  const int gems =
      isRanked ? engine::Random::Range(kRankedGemsFrom, kRankedGemsTo) : ConfigStats::GetGemPassLevel(number);
  return Reward(gold, gems);
}

void CountForQuests(DailyQuestType daily, WeeklyQuestType weekly) {
  QuestManager::AddDailyQuestProgress(daily, 1);
  QuestManager::AddWeeklyQuestProgress(weekly, 1);
}

void CountWinForQuests() {
  CountForQuests(DailyQuestType::COMPLETE_GAME, WeeklyQuestType::COMPLETE_GAME);
  CountForQuests(DailyQuestType::WIN_GAME, WeeklyQuestType::WIN_GAME);
}

// Adds a lost or abandoned attempt to totalTime only; the time field grows in AdvanceCampaign,
// with wins. Both stand still once the campaign is finished.
void CountUnwonPlayTime() {
  if (!CampaignData::isCampaignFinished) CampaignData::totalTime += Game::GetTimePlayLevel();
}

void AdvanceCampaign() {
  // Read before NextLevel, which may finish the campaign, so that the last level's own time and
  // event still count.
  const bool wasFinished = CampaignData::isCampaignFinished;
  if (!wasFinished) FIRhelper::logEvent("finish_level_" + std::to_string(CampaignData::level));
  CampaignData::NextLevel();
  if (!wasFinished) {
    CampaignData::time += Game::GetTimePlayLevel();
    CampaignData::totalTime += Game::GetTimePlayLevel();
  }
  FIRhelper::logEvent("level_campaign_completed");
  CampaignData::Save();
}

void AskForRating(int wonLevel) {
  const auto services = sdk::SDKManager::Instance();
  if (services && services->isShowRate(wonLevel)) services->showRate();
}

void ShowInterstitial(Level_type progress, const std::string& placement) {
  // Without an ads service the game simply goes on.
  if (const auto ads = sdk::AdsHelper::Instance())
    ads->showFull(false, GameRes::GetLevel(progress), false, false, placement, false, true);
}

}  // namespace

void Game::Win() {
  // The first call of Win or Lose sets hasEnded through Decide, so a later call of either changes
  // nothing and schedules no second result.
  if (hasEnded) return;
  CallLater("DelayedWin", kWinDelay, [this] { DelayedWin(); });
  Decide(*friendlyTeam);
  if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA) return;
  ReduvazAvozaData::Finish();
  // The night has been saved as survived in this frame, so its quest steps count in it, and its reward is owed from it.
  CountWinForQuests();
  CountForQuests(DailyQuestType::WIN_GAME_ENDLESS, WeeklyQuestType::WIN_GAME_ENDLESS);
  nightDebt = OwedRewards::Owe("win", DrawReward(GAME_TYPE::REDUVAZ_AVOZA));
}

void Game::PayNightDebt() {
  if (nightDebt == 0) return;
  // Paid before it is forgotten, because the amount is read from the ledger entry. Zero stands for
  // no debt, and the exchange leaves zero behind, so a second call pays nothing.
  DataManager::ReceiveGift("win", true, OwedRewards::Owed(nightDebt));
  OwedRewards::Forget(std::exchange(nightDebt, 0));
}

// Works as Win does, with a shorter delay. An endless run is reset at once rather than in
// DelayedLose, so leaving the screen during the delay cannot keep the lost run alive.
void Game::Lose() {
  if (hasEnded) return;
  CallLater("DelayedLose", kLossDelay, [this] { DelayedLose(); });
  Decide(*enemyTeam);
  if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA) return;
  // The run ends in this frame, and the game it was counts for the quests in it too.
  ReduvazAvozaData::StartNewReduvazAvozaCampaign();
  CountForQuests(DailyQuestType::COMPLETE_GAME, WeeklyQuestType::COMPLETE_GAME);
}

void Game::Decide(Team& winner) {
  hud->topBarGame->VisibeBtnPause(false);
  // From here on HandleKeys opens no pause popup and ScrollRectMove leaves the camera alone.
  winningTeam = &winner;
  StatueFall();
  hasEnded = true;
}

void Game::DelayedWin() {
  // Drawn before RecordWin, while selectedLevel is still the level that was won.
  const std::vector<ResInfo> reward = DrawReward(level->GetGameType());
  FIRhelper::logEvent("level_completed");
  if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA) CountWinForQuests();  // a night counted as it was decided
  IsGameCompleted = true;
  // Kept for AskForRating, which runs after RecordWin has advanced the campaign.
  const int wonLevel = CampaignData::selectedLevel;
  RecordWin();
  if (const auto popup = PopupManager::ShowPopup<PopupEndgame>({}, {}, false)) {
    OwedRewards::Forget(std::exchange(nightDebt, 0));  // the popup owes it from this frame on
    popup->ShowPopupWin(reward);
  }
  // Pays only when the popup could not be shown; otherwise the debt is already zero.
  PayNightDebt();
  if (level->GetGameType() == GAME_TYPE::CAMPAIGN) AskForRating(wonLevel);
}

void Game::RecordWin() {
  switch (level->GetGameType()) {
    case GAME_TYPE::CAMPAIGN:
      AdvanceCampaign();
      // Of the wins only a campaign win hides the HUD, while DelayedLose hides it in every mode.
      HideHud();
      break;
    case GAME_TYPE::RANKING:
      // Adds a difficulty modifier for the win; RecordLoss takes the last one off again, so ranked
      // battles follow the player's results.
      RankData::AddRandomRankingDiffModifier();
      RankData::ChangeRankPoint(true);
      RankData::Save();
      PvpManager::Instance()->OnWinGame();
      break;
    case GAME_TYPE::REDUVAZ_AVOZA:
      FIRhelper::logEvent("level_endless_completed");
      break;
    case GAME_TYPE::TOURNAMENT:
      TournamentData::ProgressToNextRound();
      break;
  }
}

void Game::DelayedLose() {
  IsGameCompleted = true;
  HideHud();
  // An endless loss was already counted in Lose, and counting it here would give the quests two
  // steps.
  if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA)
    CountForQuests(DailyQuestType::COMPLETE_GAME, WeeklyQuestType::COMPLETE_GAME);
  RecordLoss();
  if (const auto popup = PopupManager::ShowPopup<PopupEndgame>({}, {}, false)) popup->ShowPopupLose();
  // Stores, among other things, the play time that RecordLoss has just added. A ranked loss has
  // saved its own data there.
  if (level->GetGameType() != GAME_TYPE::RANKING) CampaignData::Save();
}

void Game::RecordLoss() {
  switch (level->GetGameType()) {
    case GAME_TYPE::CAMPAIGN:
      CountUnwonPlayTime();
      break;
    case GAME_TYPE::RANKING:
      RankData::RemoveLastRankingDiffModifier();
      RankData::ChangeRankPoint(false);
      RankData::Save();
      PvpManager::Instance()->OnLoseGame();
      break;
    case GAME_TYPE::TOURNAMENT:
      TournamentData::FinishTournament();
      break;
    case GAME_TYPE::REDUVAZ_AVOZA:
      // Nothing is left to record, since Lose has already started a new run.
      break;
  }
}

void Game::HideHud() {
  // Walks a copy of the child list, so the loop holds even if switching a child off alters the
  // list.
  for (engine::Object* child : std::vector(hud->object().children())) child->SetActive(false);
  tutorialMessage->SetActive(false);
}

void Game::Quit(bool isForce) {
  if (!level) return;
  // Read first, because showing another screen disables this one and OnDisable destroys the level.
  const GAME_TYPE mode = level->GetGameType();
  // The time scale is global, so a pause would otherwise follow the player into the menu.
  Time::SetScale(1);
  SoundManager::Instance().StopAllSound();
  // Without isForce the run is left as it stands and can be continued.
  if (mode == GAME_TYPE::REDUVAZ_AVOZA && isForce) {
    ReduvazAvozaData::Finish();
    ReduvazAvozaData::StartNewReduvazAvozaCampaign();
  }
  PopupManager::SequenceHidePopup();
  if (mode == GAME_TYPE::REDUVAZ_AVOZA) {
    MenuSeam::Get().ShowScreenEndless();
  } else if (mode == GAME_TYPE::TOURNAMENT) {
    MenuSeam::Get().ShowTournamentMenu();
  } else {
    MenuSeam::Get().ShowMainMenu();
  }
  const bool isLessonPending = ProfileManager::ThirdTutorialStep() == ProfileManager::kUpgradeLessonPending;
  // No ad comes between the player and a pending upgrade lesson.
  if (!isLessonPending) ShowInterstitial(Level_type::Normal, "back_menu");
}

void Game::Restart(bool showAd) {
  if (!level) return;
  const GAME_TYPE mode = level->GetGameType();
  // A decided round is already in the bracket, so it cannot be played again.
  if (mode == GAME_TYPE::TOURNAMENT && IsGameCompleted) return Quit(false);
  SoundManager::Instance().StopAllSound();
  Time::SetScale(1);
  if (mode == GAME_TYPE::CAMPAIGN) CountUnwonPlayTime();
  // The level takes the persona when it loads, so the copy kept by LoadLevel is put back before
  // the screen is shown again.
  if (mode == GAME_TYPE::TOURNAMENT) personalityToLoad = loadedPersonality;
  PopupManager::SequenceHidePopup();
  Show();
  // Only decides which progress number goes with the ad; tournaments report the endless one too.
  const bool isEndless = mode == GAME_TYPE::TOURNAMENT || mode == GAME_TYPE::REDUVAZ_AVOZA;
  if (showAd) ShowInterstitial(isEndless ? Level_type::Endless : Level_type::Normal, "start_level");
}

void Game::ShowUnlockOrQuit() {
  Time::SetScale(0);
  Quit(false);
}

// Unlike Quit, goes to the main menu from any mode and shows no ad.
void Game::MainMenu() {
  PopupManager::SequenceHidePopup();
  MenuSeam::Get().ShowMainMenu();
}

}  // namespace quillmar
