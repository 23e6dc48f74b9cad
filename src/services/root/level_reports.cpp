// SDKManager's reports of levels begun and ended.

#include "platform/storage/prefs.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared =
    engine::prefs::DeclareEach({"mem_dif_play_4_log", "mem_lv_play_4_log"}, engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_mode_play_4_log"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;
using Myapi::LevelPassStatus;

/// A shorter play cannot change the ads' special conditions.
constexpr float kNotablePlaySeconds = 10;

void LogLevelEvent(const std::string& mode, int level, std::string_view word) {
  // Mode "hard", level 7 and "win" give level_hard_007_win; without a mode the name is
  // level_007_win.
  FIRhelper::logEvent(engine::Format("level_{0}{1:000}_{2}", mode.empty() ? mode : mode + "_", level, word));
}

// A repeated win or loss yields the plain word too, so the plain event counts first and repeated
// results together.
std::vector<std::string_view> ResultWords(LevelPassStatus state) {
  switch (state) {
    case LevelPassStatus::Win:
      return {"win"};
    case LevelPassStatus::WinAgain:
      return {"win", "winagain"};
    case LevelPassStatus::Lose:
      return {"lose"};
    case LevelPassStatus::LoseAgain:
      return {"lose", "loseagain"};
    case LevelPassStatus::Skip:
      return {"skip"};
    default:
      return {"endother"};
  }
}

}  // namespace

// Keeps the level, mode and difficulty in the preferences, where onEndGame finds them even after
// the game was closed and started again.
void SDKManager::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                            Myapi::TypeDif type) {
  duarationPlayLv = 0;
  // 1 stands for a level in progress. Beginning another one is logged as an error, yet the new
  // level still takes over.
  if (std::exchange(statusCheckFollowPlay, 1) != 0)
    engine::LogError("vormsdk: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
  prefs::SetInt("mem_status_play", 1);
  prefs::SetInt("mem_lv_play_4_log", lv);
  prefs::SetString("mem_mode_play_4_log", mode);
  prefs::SetInt("mem_dif_play_4_log", static_cast<int>(type));
  LogLevelEvent(mode, lv, "play");
  // Sent in addition to "play", not in its place.
  if (statusplay == LevelPassStatus::PlayRe) LogLevelEvent(mode, lv, "playre");
  if (statusplay == LevelPassStatus::PlayAgain) LogLevelEvent(mode, lv, "playagain");
  Myapi::LogEventApi::Instance().logLevel(lv, mode, type, statusplay, 0, where);
}

// Closes the level stored by onPlayGame. SDKManager::OnStart also calls it for a level that the
// previous run left open.
void SDKManager::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
  if (std::exchange(statusCheckFollowPlay, 0) != 1)
    engine::LogError("vormsdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
  const int level = prefs::GetInt("mem_lv_play_4_log", 1);
  const std::string mode = prefs::GetString("mem_mode_play_4_log");
  const auto difficulty = static_cast<Myapi::TypeDif>(prefs::GetInt("mem_dif_play_4_log", 1));
  // The fraction is dropped: 59.9 seconds are reported, and added to the total, as 59.
  const int seconds = static_cast<int>(duarationPlayLv);
  totalTimePlayGame += seconds;
  // Stored as 0 so that the next start does not end this level a second time.
  prefs::SetInt("mem_status_play", 0);
  prefs::SetInt("mem_tot_tim_gpla", totalTimePlayGame);
  for (const std::string_view word : ResultWords(stateEnd)) LogLevelEvent(mode, level, word);
  Myapi::LogEventApi::Instance().logLevel(level, mode, difficulty, stateEnd, seconds, where);
  // Compares the unrounded time, so 10.5 seconds count although 10 were reported.
  if (duarationPlayLv > kNotablePlaySeconds && AdsSeam::current) AdsSeam::current->checkChangeSpecialCon();
}

}  // namespace vormeg::sdk
