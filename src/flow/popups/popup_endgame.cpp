/*
 * Runs the screen that closes a battle. ShowPopupWin keeps the reward twice, in resCache for
 * display and doubling and in owed for the first payment. The timer, the leaving buttons,
 * disabling and quitting all lead to GrantOwedReward, so whichever comes first pays and the rest
 * find owed empty. ShowPopupLose picks the buttons by mode and may pay a consolation. The leaving
 * buttons pass through BeginLeaving before they quit the game or open menus.
 */
#include "flow/popups/popup_endgame.h"

#include <algorithm>

#include "ads/rewarded_ad.h"
#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/economy/energy_manager.h"
#include "data/economy/owed_rewards.h"
#include "data/profile/profile_manager.h"
#include "flow/game.h"
#include "flow/menu_seam.h"
#include "platform/core/random.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "services/analytics/fir_helper.h"
#include "widgets/game_res_animation.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

using sdk::GameRes;
using sdk::RES_type;

const bool kRegistered = engine::Register<PopupEndgame>();

constexpr float kGrantDelay = 0.5f;
constexpr int kLeastRandomGold = 1500, kRandomGoldLimit = 3000;
constexpr int kLeastRandomGems = 5, kRandomGemLimit = 30;
constexpr int kConsolationGold = 1000, kConsolationGems = 10;

void PlayMusic(std::string_view name) { SoundManager::Instance().PlayMusicBg(name, true); }

// Ranked battles give the ad call -1 in place of a level; campaign and tournament both give the
// normal level.
int LevelForAds() {
  if (Game::GameType == GAME_TYPE::RANKING) return -1;
  return GameRes::GetLevel(Game::GameType == GAME_TYPE::REDUVAZ_AVOZA ? sdk::Level_type::Endless
                                                                      : sdk::Level_type::Normal);
}

void OfferForAd(const engine::Tracked& owner, const std::string& placement, engine::Action reward) {
  SoundManager::PlayClickButton();
  WatchAdFor(owner, LevelForAds(), placement, std::move(reward));
}

}  // namespace

void PopupEndgame::OnStart() {
  const auto bind = [this](engine::Button* button, void (PopupEndgame::*handler)()) {
    button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
  };
  bind(btnBonusReward, &PopupEndgame::OnClickRewardBonus);
  bind(btnWinNextBattle, &PopupEndgame::OnClickNextBattle);
  bind(btnWinBackToMenu, &PopupEndgame::OnClickBackToMenu);
  bind(btnRetryLv, &PopupEndgame::OnClickRetry);
  bind(btnUpgrade, &PopupEndgame::OnClickUpgrade);
  bind(btnLoseBackToMenu, &PopupEndgame::OnClickBackToMenu);
  bind(btnLoseNextBattle, &PopupEndgame::OnClickNextBattle);
  bind(btnRandomReward, &PopupEndgame::OnClickGetRandomReward);
}

void PopupEndgame::OnDisable() { GrantOwedReward(); }

void PopupEndgame::ShowLayout(bool hasWon) {
  PlayMusic(hasWon ? "EffGameWin" : "EffGameLose");
  layoutWin->SetActive(hasWon);
  layoutLose->SetActive(!hasWon);
}

void PopupEndgame::ShowPopupWin(std::vector<ResInfo> rewards) {
  // A former win may still be unpaid, and the assignments below would overwrite its reward and its
  // id.
  GrantOwedReward();
  isRequiredOpenSelectMode = UnlockFeatureIfDue();
  ShowLayout(true);
  for (ResInfo& reward : rewards) {
    if (reward.typeGift == RES_type::GOLD) reward.iconGift = spGold;
    if (reward.typeGift == RES_type::GEM) reward.iconGift = spGem;
  }
  // resCache takes over the list and owed gets a copy, so doubling the shown values later can't
  // change what is owed.
  owed = resCache = std::move(rewards);
  owedId = OwedRewards::Owe("win", owed);  // the frame that records the win
  // With an empty list or only zero values there is nothing to double, so the offer is closed.
  btnBonusReward->SetUsable(std::ranges::any_of(resCache, [](const ResInfo& reward) { return reward.value > 0; }));
  layoutListGift->UpdateListRes(resCache);
  // The real clock lets the grant come after half a second even if the time scale is 0.
  CallLater(
      "GrantOwedReward", kGrantDelay, [this] { GrantOwedReward(); }, engine::Clock::kReal);
}

// Opens at most one feature per win, the first match in list order. The level must equal
// unlockLevel + 1, so a feature with unlockLevel 4 opens when the normal level reads 5, and
// neither at 4 nor at 6.
bool PopupEndgame::UnlockFeatureIfDue() {
  for (const auto& feature : UnlockFeatureData::Instance().features) {
    if (feature.isUnlocked() || feature.unlockLevel + 1 != GameRes::GetLevel(sdk::Level_type::Normal)) continue;
    feature.SetUnlocked(true);
    MenuSeam::Get().OpenUnlockFeature(feature);
    return true;
  }
  return false;
}

// std::exchange empties owed before ReceiveGift runs, so a second call, even from within it, pays
// nothing. The stored record is dropped after the gift, so a break between the two leaves the debt
// on record instead of losing it.
void PopupEndgame::GrantOwedReward() {
  if (owed.empty()) return;
  DataManager::ReceiveGift("win", true, std::exchange(owed, {}));
  OwedRewards::Forget(std::exchange(owedId, 0));
}

void PopupEndgame::OnClickRewardBonus() {
  OfferForAd(*this, "x2_win", [this] { DoubleReward(); });
}

// Pays the base reward a second time, since GrantOwedReward pays the first: 100 gold is paid twice
// and the list then shows 200. The gift must come before the doubling, or this call would pay 200
// and the total would be 300. Locking the button makes a repeated callback return at the top.
void PopupEndgame::DoubleReward() {
  if (!btnBonusReward->usable()) return;
  sdk::FIRhelper::logEvent("end_game_bonus");
  PlayPlainSound("bonus");
  DataManager::ReceiveGift("win", true, resCache);
  for (ResInfo& reward : resCache) reward.value *= 2;
  btnBonusReward->SetUsable(false);
  layoutListGift->UpdateListRes(resCache);
  FlyIconsFrom(*btnBonusReward);
}

void PopupEndgame::OnClickGetRandomReward() {
  OfferForAd(*this, "end_game_random_reward", [this] { GrantRandomReward(); });
}

void PopupEndgame::GrantRandomReward() {
  sdk::FIRhelper::logEvent("end_game_random_reward");
  PlayPlainSound("bonus");
  std::vector<ResInfo> drawn{{spGold, RES_type::GOLD, engine::Random::Range(kLeastRandomGold, kRandomGoldLimit)},
                             {spGem, RES_type::GEM, engine::Random::Range(kLeastRandomGems, kRandomGemLimit)}};
  // The reward popup says what was drawn and pays it when it is claimed, or at the latest when it goes.
  DataManager::ReceiveGiftWithPopup(
      false, "end_game_random_reward",
      [self = engine::Ref<PopupEndgame>(this)] {
        // The popup may be gone by the time this is called, so the action holds a Ref and checks
        // it.
        if (self) self->FlyIconsFrom(*self->btnRandomReward);
      },
      true, std::move(drawn));
}

void PopupEndgame::FlyIconsFrom(const engine::Button& button) {
  gameResAnimation->PlayAnimation(button.object(), {RES_type::GOLD, RES_type::GEM});
}

// Next battle is offered only in ranked mode and retry only in the two modes that OnClickRetry
// handles; a tournament loss gets neither.
void PopupEndgame::ShowPopupLose() {
  isRequiredOpenSelectMode = false;
  ShowLayout(false);
  const GAME_TYPE mode = Game::GameType;
  btnLoseNextBattle->object().SetActive(mode == GAME_TYPE::RANKING);
  btnRetryLv->object().SetActive(mode == GAME_TYPE::CAMPAIGN || mode == GAME_TYPE::REDUVAZ_AVOZA);
  if (mode == GAME_TYPE::CAMPAIGN && ProfileManager::ThirdTutorialStep() == ProfileManager::kUpgradeLessonAhead)
    ConsoleFirstLoss();
}

// Paid at once rather than recorded as owed. Moving the tutorial step on from kUpgradeLessonAhead
// keeps the next loss from paying it again.
void PopupEndgame::ConsoleFirstLoss() {
  const ResInfo consolation[]{{RES_type::GOLD, kConsolationGold}, {RES_type::GEM, kConsolationGems}};
  DataManager::ReceiveGift("win", true, consolation);
  btnUpgrade->object().SetActive(true);
  if (auto* attention = btnUpgrade->object().Get<engine::Animation>()) attention->SetEnabled(false);
  MenuSeam::Get().PointAt(btnUpgrade->object());
  ProfileManager::SetThirdTutorialStep(ProfileManager::kUpgradeLessonPending);
}

// Also undoes the PointAt of ConsoleFirstLoss, whichever button the player leaves by.
void PopupEndgame::BeginLeaving() {
  SoundManager::PlayClickButton();
  GrantOwedReward();
  MenuSeam::Get().StopPointing();
}

void PopupEndgame::OnClickBackToMenu() {
  BeginLeaving();
  ProfileManager::SetCompletedFirstTutorial(true);
  PlayMusic("MusicHome");
  Game::instance->Quit(false);
}

void PopupEndgame::OnClickNextBattle() {
  if (!ProfileManager::IsCompletedFirstTutorial()) return OnClickBackToMenu();
  BeginLeaving();
  // Read before Quit, so the choice below rests on the battle just ended, whatever Quit does to
  // the game type.
  const GAME_TYPE mode = Game::GameType;
  Game::instance->Quit(false);
  if (mode == GAME_TYPE::RANKING) {
    EnergyManager::Instance()->TryToUseEnergy(EnergyManager::kRankedBattleCost,
                                              [] { MenuSeam::Get().OpenMatchMaking(); });
  } else if (mode == GAME_TYPE::CAMPAIGN) {
    isRequiredOpenSelectMode ? MenuSeam::Get().OpenSelectMode() : MenuSeam::Get().OpenSelectLevel();
  }
}

// Doesn't call Quit. The time scale is set to 1 here so that what follows doesn't inherit a
// stopped or slowed clock.
void PopupEndgame::OnClickRetry() {
  BeginLeaving();
  PlayMusic("MusicHome");
  if (Game::GameType == GAME_TYPE::CAMPAIGN) {
    MenuSeam::Get().ShowMainMenu();
    MenuSeam::Get().OpenSelectLevel();
  } else if (Game::GameType == GAME_TYPE::REDUVAZ_AVOZA) {
    Hide();
    MenuSeam::Get().ShowScreenEndless();
  }
  engine::Time::SetScale(1);
}

void PopupEndgame::OnClickUpgrade() {
  BeginLeaving();
  PlayMusic("MusicHome");
  Game::instance->Quit(false);
  MenuSeam::Get().OpenUpgrade();
}

void PopupEndgame::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("layoutWin", layoutWin)("btnBonusReward", btnBonusReward)("btnRandomReward", btnRandomReward);
  fields("btnWinNextBattle", btnWinNextBattle)("btnWinBackToMenu", btnWinBackToMenu);
  fields("layoutLose", layoutLose)("btnRetryLv", btnRetryLv)("btnUpgrade", btnUpgrade);
  fields("btnLoseBackToMenu", btnLoseBackToMenu)("btnLoseNextBattle", btnLoseNextBattle);
  fields("layoutListGift", layoutListGift)("gameResAnimation", gameResAnimation)("spGold", spGold)("spGem", spGem);
}

}  // namespace quillmar
