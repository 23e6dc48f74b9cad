/*
 * Runs the home screen: start-up loading, the daily reset, the badges, the music and the way into
 * a first battle. OnStart does the reset before it refreshes the badges, so they reflect the new
 * day's state. The same refresh runs again when the screen regains control. State lives in
 * DataManager, ProfileManager and QuestManager, and the screen itself holds only references to its
 * objects.
 */
#include "menus/home/main_menu.h"

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/profile/profile_manager.h"
#include "data/quests/quest_manager.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/prefs/player_prefs_util.h"
#include "menus/chapters/popup_select_chapter.h"
#include "menus/home/main_bars.h"
#include "menus/profile/popup_profile.h"
#include "menus/rewards/popup_daily_gift.h"
#include "menus/road/popup_change_screen.h"
#include "menus/save_slot.h"
#include "platform/ui/button.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<MainMenu>();

void StartFirstBattle() {
  // The campaign slot is loaded before the cover goes up, so the battle behind it has its save.
  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  // The battle starts when its intro scroll closes, as every other does.
  PopupChangeScreen::CoverBattleStart(PopupManager::HideAllPopups);
}

void OpenChapters() {
  SoundManager::PlayClickButton();
  PopupManager::ShowPopup<PopupSelectChapter>({}, {}, false)->Initialize();
}

}  // namespace

void MainMenu::OnStart() {
  BaseScreen::OnStart();
  ShopData::Load();
  SoundManager::Init();
  // Puts time back to normal speed, whatever scale was in force before the menu started.
  engine::Time::SetScale(1);
  if (DataManager::IsNewDay()) BeginNewDay();
  UpdateNotification();
  btnProfile->onClick.Subscribe(this, OpenProfile);
  // Left until last, so the menu is fully set up before the battle intro covers it.
  if (!ProfileManager::IsCompletedFirstTutorial()) StartFirstBattle();
}

// Runs only when IsNewDay reports a new day. The gift claim, ad spins and daily quests are reset
// before FirstLoginInDay may offer the gift, so the popup opens on an unclaimed gift.
void MainMenu::BeginNewDay() {
  if (DataManager::CheckNextWeek()) QuestManager::Instance()->ResetAllWeeklyQuestProgress();
  DataManager::SetNewDay();
  DataManager::SetDailyGiftClaim(false);
  DataManager::SetCountAdsSpinInDay(DataManager::kAdsSpinsPerDay);
  QuestManager::Instance()->ResetDailyAllQuestProgress();
  FirstLoginInDay();
}

void MainMenu::FirstLoginInDay() {
  // While the first-login flag is set, this call only clears it and offers nothing; the gift can
  // come up on a later new day.
  if (DataManager::firstLogin()) return DataManager::SetFirstLogin(false);
  if (!AreGiftDaysLeft() || !ProfileManager::IsCompletedFirstTutorial()) return;
  PopupManager::ShowPopup<PopupDailyGift>({}, {}, false);
  sdk::FIRhelper::logEvent("click_dailygift_button");
  notiDailyGift->SetActive(false);
}

void MainMenu::UpdateNotification() {
  const auto* quests = engine::Scene::Find<QuestManager>();
  // Without a QuestManager in the scene, all three badges keep their present state, not just the
  // quest one.
  if (!quests) return;
  notiDailyGift->SetActive(AreGiftDaysLeft() && !DataManager::isDailyGiftClaim());
  // Either a free spin or at least one ticket lights the badge.
  notiSpin->SetActive(DataManager::IsFreeSpin() || sdk::GameRes::getRes(sdk::RES_type::SPIN_TICKET) > 0);
  notiDailyQuest->SetActive(quests->HasQuestActive());
}

void MainMenu::OnShowFinish() {
  BaseScreen::OnShowFinish();
  if (SoundManager::instance && sdk::PlayerPrefsUtil::MusicEnable())
    SoundManager::instance->PlayMusicBg("MusicHome", true);
}

void MainMenu::onEnableControl() {
  BaseScreen::onEnableControl();
  UpdateNotification();
}

void MainMenu::OpenProfile() {
  SoundManager::PlayClickButton();
  sdk::FIRhelper::logEvent("open_profile");
  PopupManager::ShowPopup<PopupProfile>({}, {}, false)->Initialize();
}

void MainMenu::Describe(engine::Fields& fields) {
  BaseScreen::Describe(fields);
  fields("notiDailyGift", notiDailyGift)("notiSpin", notiSpin)("notiDailyQuest", notiDailyQuest);
  fields("btnProfile", btnProfile)("tournamentQuestion", tournamentQuestion);
}

// Lets other objects trigger these two actions by message name, so the strings must match those
// the senders use.
void MainMenu::Listen(engine::Messages& messages) {
  messages("OpenChapters", OpenChapters)("AskForTournament", [this] {
    SoundManager::PlayClickButton();
    tournamentQuestion->SetActive(true);
  });
}

}  // namespace quillmar
