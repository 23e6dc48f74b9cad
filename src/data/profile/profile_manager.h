#pragma once

#include <string>
#include <string_view>

#include "data/profile/user_info.h"
#include "foundation/scene/singleton.h"
#include "platform/draw/sprite.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// The local player's identity and tutorial flags. Shortly after the start it uploads the profile to the game server.
class ProfileManager : public sdk::Singleton<ProfileManager> {
 public:
  static constexpr int SAVE_USER_INFO_DIFF_HOURS = 2;

  /// Makes the id and a temporary name where they are missing.
  static void InitiateUserProfile();
  /// Once per install: brings the level counter, the modes and the tutorials in line with the campaign record.
  static void MigrationLevelAndUnlockMode();
  /// Uploads unless that was tried in the last SAVE_USER_INFO_DIFF_HOURS.
  static void SaveProfile();

  /// The identity and progress; without the country, the rating and the roster.
  static UserInfo UserProfile();
  static std::string GetUserName();
  static engine::Sprite GetUserAvatar();
  static engine::Sprite GetUserFrame();
  static int GetCampaignLevel();
  /// "default" while the device has given none.
  static std::string GetCountryCode();

  // These raise the ProfileEvents. An unknown id is ignored.
  static void ChangeAvatar(int id);
  static void ChangeFrame(int id);
  static void ChangeName(std::string_view newName);

  // Stored values.
  static std::string Id();
  static void SetId(std::string_view value);
  static std::string Name();
  static void SetName(std::string_view value);
  static std::string TempName();
  static void SetTempName(std::string_view value);
  static int AvatarId();
  static void SetAvatarId(int value);
  static int FrameId();
  static void SetFrameId(int value);
  static int ChapterIndex();
  static void SetChapterIndex(int value);
  static int ChapterPoint();
  static void SetChapterPoint(int value);
  static bool IsCompletedFirstTutorial();
  static void SetCompletedFirstTutorial(bool value);
  static bool IsCompletedSecondTutorial();
  static void SetCompletedSecondTutorial(bool value);
  static bool IsCompletedThirdTutorial();
  static void SetCompletedThirdTutorial(bool value);
  /// The third tutorial is the upgrade lesson, which the first lost campaign battle makes pending.
  static constexpr int kUpgradeLessonAhead = 0, kUpgradeLessonPending = 1, kUpgradeLessonDone = 2;
  static int ThirdTutorialStep();
  static void SetThirdTutorialStep(int value);
  static engine::DateTime LastTimeSaveUserInfo();
  static void SetLastTimeSaveUserInfo(engine::DateTime value);
  static bool IsMigrationLevelAndUnlockMode();
  static void SetMigrationLevelAndUnlockMode(bool value);

  void OnWake() override;
  void OnStart() override;
};

}  // namespace quillmar
