/*
 * Keeps the local player's identity, progress and tutorial flags in the preferences, one key for
 * each value, behind static accessors. Waking loads the pictures, fills in a missing id and name,
 * runs the one-time migration and resets a pending upgrade lesson, in that order. Starting
 * schedules a single upload, which joins the stored values with the rating and roster of other
 * managers. The Change methods store a value and then raise its event, while the plain setters
 * raise nothing.
 */
#include "data/profile/profile_manager.h"

#include "data/campaign/campaign_data.h"
#include "data/campaign/unlock_feature_data.h"
#include "data/menu_seam.h"
#include "data/profile/profile_data.h"
#include "data/ranked/pvp_manager.h"
#include "data/server/game_server.h"
#include "data/storage/stored.h"
#include "data/units/team_manager.h"
#include "foundation/seam.h"
#include "platform/core/random.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ProfileManager>();

using engine::wall_clock::UtcNow;

constexpr float kUploadDelaySeconds = 3;
constexpr int kTempNameNumbers = 999;
/// An older save that is past this level has no need of the tutorials.
constexpr int kLastTutorialLevel = 2;

constexpr std::string_view kIdKey = "u_id";
constexpr std::string_view kNameKey = "u_name";
constexpr std::string_view kTempNameKey = "u_temp_name";
constexpr std::string_view kAvatarIdKey = "u_avatar_id";
constexpr std::string_view kFrameIdKey = "u_avatar_frame_id";
constexpr std::string_view kChapterIndexKey = "u_chapter_index";
constexpr std::string_view kChapterPointKey = "u_chapter_point";
constexpr std::string_view kCompletedFirstTutorialKey = "completed_first_tutorial";
constexpr std::string_view kCompletedSecondTutorialKey = "completed_second_tutorial";
constexpr std::string_view kCompletedThirdTutorialKey = "completed_third_tutorial";
constexpr std::string_view kThirdTutorialStepKey = "third_tutorial_step";
constexpr std::string_view kLastTimeSaveUserInfoKey = "last_time_save_user_info";
constexpr std::string_view kMigrationLevelAndUnlockModeKey = "is_migration_level_and_unlock_mode";

/// A random (version 4) GUID.
std::string NewGuid() {
  // Each x becomes any hex digit and y one of 8, 9, a or b, while the fixed 4 marks the version. A
  // drawn hex digit is never y, so the second test cannot hit a place just filled in.
  constexpr std::string_view kHex = "0123456789abcdef", kVariants = "89ab";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = engine::Random::Pick(kHex);
    if (digit == 'y') digit = engine::Random::Pick(kVariants);
  }
  return guid;
}

const bool kDeclared = stored::DeclareTime(std::string(kLastTimeSaveUserInfoKey));
// The upgrade lesson's step is declared as 0 through 2, and the chosen name may be empty because
// GetUserName then falls back to the temporary one.
const bool kFormsDeclared =
    engine::prefs::DeclareEach({kCompletedFirstTutorialKey, kCompletedSecondTutorialKey, kCompletedThirdTutorialKey,
                                kMigrationLevelAndUnlockModeKey},
                               engine::prefs::Flag()) &&
    engine::prefs::DeclareEach({kAvatarIdKey, kFrameIdKey, kChapterIndexKey, kChapterPointKey},
                               engine::prefs::Count()) &&
    engine::prefs::Declare(
        std::string(kThirdTutorialStepKey),
        engine::prefs::WholeNumberIn(ProfileManager::kUpgradeLessonAhead, ProfileManager::kUpgradeLessonDone)) &&
    engine::prefs::Declare(std::string(kNameKey), engine::prefs::AnyText()) &&
    // Made once, and never empty again: an empty id would make another player of them, and an empty temporary name
    // draws another.
    engine::prefs::DeclareEach({kIdKey, kTempNameKey},
                               engine::prefs::Text([](std::string_view text) { return !text.empty(); }));
}  // namespace

void ProfileManager::OnWake() {
  Singleton::OnWake();
  ProfileData::Initiate();
  InitiateUserProfile();
  MigrationLevelAndUnlockMode();
  // A lesson still pending from an earlier run goes back to its beginning. This comes after the
  // migration, which may have just marked the third tutorial as completed.
  if (ThirdTutorialStep() == kUpgradeLessonPending) {
    SetCompletedThirdTutorial(false);
    SetThirdTutorialStep(kUpgradeLessonAhead);
  }
}

void ProfileManager::OnStart() { CallLater("SaveProfile", kUploadDelaySeconds, SaveProfile); }

void ProfileManager::InitiateUserProfile() {
  // GetUserName is empty just when both names are, so a chosen name also prevents this. The number
  // can repeat between players; the id tells them apart.
  if (GetUserName().empty()) SetTempName("ANONYMOUS" + std::to_string(engine::Random::Range(0, kTempNameNumbers)));
  if (Id().empty()) SetId(NewGuid());
}

void ProfileManager::MigrationLevelAndUnlockMode() {
  if (IsMigrationLevelAndUnlockMode()) return;
  CampaignData::SetSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  CampaignData::Load();
  const int level = CampaignData::level;
  if (level != GetCampaignLevel()) sdk::GameRes::SetLevel(sdk::Level_type::Normal, level);
  // The comparison is strict: at level 5 a feature with unlockLevel 4 is opened here and one with
  // 5 is not.
  for (const auto& feature : UnlockFeatureData::Instance().features)
    if (feature.unlockLevel < level) feature.SetUnlocked(true);
  // Applies from level 3 on. A completed third tutorial leaves the first two flags as they are.
  if (level > kLastTutorialLevel && !IsCompletedThirdTutorial()) {
    SetCompletedFirstTutorial(true);
    SetCompletedSecondTutorial(true);
    SetCompletedThirdTutorial(true);
  }
  // Stored last, so a run cut short before this repeats the migration; its steps write the same
  // results when done twice.
  SetMigrationLevelAndUnlockMode(true);
}

void ProfileManager::SaveProfile() {
  // At exactly 2 hours it still waits, and so it does when the clock was set back, since the
  // difference is then negative.
  if ((UtcNow() - LastTimeSaveUserInfo()).TotalHours() <= SAVE_USER_INFO_DIFF_HOURS) return;
  UserInfo profile = UserProfile();
  profile.country = GetCountryCode();
  profile.tournamentScore = PvpManager::Elo();
  profile.teamPower = TeamManager::Instance()->TeamPower;
  profile.teamInfo = TeamManager::GetTeamInfo("0");
  profile.platform = "ANDROID";
  // The time is stamped when the callback runs, not when the request leaves, and whatever the
  // callback is given. A run that ends before that keeps the old time, so the next start tries
  // again.
  Myapi::SaveUserInfo::Instance().SaveInfo(profile, [](const UserInfo*) { SetLastTimeSaveUserInfo(UtcNow()); });
}

UserInfo ProfileManager::UserProfile() {
  UserInfo profile;
  profile.userId = Id();
  profile.name = GetUserName();
  profile.avatarId = AvatarId();
  profile.frameId = FrameId();
  profile.chapterIndex = ChapterIndex();
  profile.chapterPoint = ChapterPoint();
  profile.campaignLevel = GetCampaignLevel();
  return profile;
}

std::string ProfileManager::GetUserName() { return Name().empty() ? TempName() : Name(); }
engine::Sprite ProfileManager::GetUserAvatar() { return ProfileData::GetAvatar(AvatarId()); }
engine::Sprite ProfileManager::GetUserFrame() { return ProfileData::GetFrame(FrameId()); }
// Lives in GameRes rather than under a key of this class; the migration copies the campaign
// record's level into it.
int ProfileManager::GetCampaignLevel() { return sdk::GameRes::GetLevel(sdk::Level_type::Normal); }

std::string ProfileManager::GetCountryCode() {
  const std::string code = sdk::Seam::Get().deviceCodes().countryCode;
  return code.empty() ? "default" : code;
}

// With 8 avatars, 0 through 7 pass. The id is stored before the event, so GetUserAvatar already
// gives the new picture. Choosing the current avatar again raises the event again.
void ProfileManager::ChangeAvatar(int id) {
  if (id < 0 || id >= ProfileData::TotalAvatars()) return;
  SetAvatarId(id);
  ProfileEvents::OnChangeAvatar.Raise(GetUserAvatar());
}

void ProfileManager::ChangeFrame(int id) {
  if (id < 0 || id >= ProfileData::TotalFrames()) return;
  SetFrameId(id);
  ProfileEvents::OnChangeFrame.Raise(GetUserFrame());
}

// Compares with the chosen name, not the shown one, so entering the temporary name still stores it
// as chosen. An empty name clears the choice, and listeners then receive the temporary name.
void ProfileManager::ChangeName(std::string_view newName) {
  if (newName == Name()) return;
  SetName(newName);
  ProfileEvents::OnChangeName.Raise(GetUserName());
}

std::string ProfileManager::Id() { return engine::prefs::GetString(kIdKey); }
void ProfileManager::SetId(std::string_view value) { engine::prefs::SetString(kIdKey, value); }

std::string ProfileManager::Name() { return engine::prefs::GetString(kNameKey); }
void ProfileManager::SetName(std::string_view value) { engine::prefs::SetString(kNameKey, value); }

std::string ProfileManager::TempName() { return engine::prefs::GetString(kTempNameKey); }
void ProfileManager::SetTempName(std::string_view value) { engine::prefs::SetString(kTempNameKey, value); }

int ProfileManager::AvatarId() { return engine::prefs::GetInt(kAvatarIdKey); }
// Neither checks the range nor raises an event; ChangeAvatar does both. GetAvatar shows the first
// picture for an id outside the list.
void ProfileManager::SetAvatarId(int value) { engine::prefs::SetInt(kAvatarIdKey, value); }

int ProfileManager::FrameId() { return engine::prefs::GetInt(kFrameIdKey); }
void ProfileManager::SetFrameId(int value) { engine::prefs::SetInt(kFrameIdKey, value); }

// Read together with ChapterPoint: UserInfo::Star derives the stars from the pair.
int ProfileManager::ChapterIndex() { return engine::prefs::GetInt(kChapterIndexKey); }
void ProfileManager::SetChapterIndex(int value) { engine::prefs::SetInt(kChapterIndexKey, value); }

int ProfileManager::ChapterPoint() { return engine::prefs::GetInt(kChapterPointKey); }
void ProfileManager::SetChapterPoint(int value) { engine::prefs::SetInt(kChapterPointKey, value); }

bool ProfileManager::IsCompletedFirstTutorial() { return stored::GetFlag(kCompletedFirstTutorialKey); }
void ProfileManager::SetCompletedFirstTutorial(bool value) { stored::SetFlag(kCompletedFirstTutorialKey, value); }

bool ProfileManager::IsCompletedSecondTutorial() { return stored::GetFlag(kCompletedSecondTutorialKey); }
void ProfileManager::SetCompletedSecondTutorial(bool value) { stored::SetFlag(kCompletedSecondTutorialKey, value); }

bool ProfileManager::IsCompletedThirdTutorial() { return stored::GetFlag(kCompletedThirdTutorialKey); }
void ProfileManager::SetCompletedThirdTutorial(bool value) { stored::SetFlag(kCompletedThirdTutorialKey, value); }

int ProfileManager::ThirdTutorialStep() { return engine::prefs::GetInt(kThirdTutorialStepKey); }
void ProfileManager::SetThirdTutorialStep(int value) { engine::prefs::SetInt(kThirdTutorialStepKey, value); }

engine::DateTime ProfileManager::LastTimeSaveUserInfo() { return stored::GetTime(kLastTimeSaveUserInfoKey); }
void ProfileManager::SetLastTimeSaveUserInfo(engine::DateTime value) {
  stored::SetTime(kLastTimeSaveUserInfoKey, value);
}

bool ProfileManager::IsMigrationLevelAndUnlockMode() { return stored::GetFlag(kMigrationLevelAndUnlockModeKey); }
void ProfileManager::SetMigrationLevelAndUnlockMode(bool value) {
  stored::SetFlag(kMigrationLevelAndUnlockModeKey, value);
}

}  // namespace quillmar
