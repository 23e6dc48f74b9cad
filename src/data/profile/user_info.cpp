/*
 * Derives a player's stars from the chapter position on each call and names the fields under which
 * a player's record is read and written; the stars and the nominal power are not among them.
 */
#include "data/profile/user_info.h"

#include "data/ranked/chapter_manager.h"

namespace quillmar {

int UserInfo::Star() const { return ChapterManager::GetStars(chapterIndex, chapterPoint); }

int UserInfo::Power() const {
  constexpr int kNominalPower = 99999;
  return kNominalPower;
}

void UserInfo::Describe(engine::Fields& fields) {
  fields("userId", userId)("name", name)("avatarId", avatarId)("frameId", frameId);
  fields("country", country)("platform", platform)("tournamentScore", tournamentScore);
  fields("teamPower", teamPower)("teamInfo", teamInfo)("campaignLevel", campaignLevel);
  fields("chapterIndex", chapterIndex)("chapterPoint", chapterPoint)("is_bot", is_bot)("Team", Team);
}

}  // namespace quillmar
