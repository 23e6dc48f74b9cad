/*
 * Carries a ranked battle from start to settlement: StartGame notes the time and moves the
 * matchmaking cursor on, and the win or loss call works out both rating changes, uploads the match
 * and then updates the stored rating and counts. Opponent must be set before a battle is settled,
 * and StartGame must have run for it, or the uploaded duration is measured from an older start.
 */
#include "data/ranked/pvp_manager.h"

#include <cmath>

#include "data/profile/profile_manager.h"
#include "data/ranked/match_making_manager.h"
#include "data/server/game_server.h"
#include "data/units/team_manager.h"
#include "platform/core/saturating.h"
#include "platform/storage/prefs.h"
#include "platform/text/wall_clock.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PvpManager>();

constexpr int kStartingElo = 1000;
/// A lead in power of this much makes a win ten times as likely.
constexpr float kPowerPerTenfold = 400;

constexpr std::string_view kEloKey = "pvp_elo";
constexpr std::string_view kPvPTotalMatchesKey = "pvp_total_matches";
constexpr std::string_view kPvPTotalWinMatchesKey = "pvp_total_win_matches";
const bool kFormsDeclared =
    engine::prefs::Declare(std::string(kEloKey), engine::prefs::WholeNumber()) &&
    engine::prefs::DeclareEach({kPvPTotalMatchesKey, kPvPTotalWinMatchesKey}, engine::prefs::Count());

}  // namespace

void PvpManager::StartGame() {
  sdk::FIRhelper::logEvent("pvp_start_pvp_game");
  currentGameStartTime = engine::wall_clock::UtcNow();
  MatchMakingManager::SetOpponentIndex(MatchMakingManager::OpponentIndex() + 1);
}

void PvpManager::OnWinGame() { Settle(true); }

void PvpManager::OnLoseGame() { Settle(false); }

void PvpManager::Settle(bool isWin) {
  sdk::FIRhelper::logEvent("finish_pvp_game");
  const auto power = static_cast<float>(TeamManager::Instance()->TeamPower);
  // Throws std::bad_optional_access when no opponent is set, before anything is uploaded or
  // stored.
  const auto opponentPower = static_cast<float>(Opponent.value().teamPower);
  const int change = GetDiffScore(power, opponentPower, isWin);
  // The opponent's change is the same formula seen from the other side, with the powers swapped
  // and the outcome reversed.
  SaveMatch(change, GetDiffScore(opponentPower, power, !isWin));
  SetElo(engine::SaturatedSum(Elo(), change));
  SetPvPTotalMatches(engine::SaturatedSum(PvPTotalMatches(), 1));
  if (isWin) SetPvPTotalWinMatches(engine::SaturatedSum(PvPTotalWinMatches(), 1));
}

void PvpManager::SaveMatch(int userDiffScore, int opponentDiffScore) const {
  const UserInfo& opponent = Opponent.value();
  const engine::DateTime now = engine::wall_clock::UtcNow();
  SaveMatchAPIRequest request;
  request.attackerId = ProfileManager::Id();
  request.attackerDiffScore = userDiffScore;
  request.defenderId = opponent.userId;
  request.defenderDiffScore = opponent.is_bot == UserInfo::InfoType::Bot ? 0 : opponentDiffScore;
  // The sign is enough to tell the winner: a win is worth 20, while a loss gives 0 or less.
  request.winnerId = userDiffScore > 0 ? request.attackerId : request.defenderId;
  request.gameDuration = static_cast<float>((now - currentGameStartTime).TotalSeconds());
  request.attackDate = now.UnixMilliseconds();
  SaveMatchAPI::Instance().SaveMatch(request);
}

int PvpManager::GetDiffScore(float power, float otherPower, bool isWin) {
  if (isWin) return K;
  // Equal powers give -20 / 2 = -10. A loser who is 400 stronger gets -20 / 1.1, cut toward zero
  // to -18; one 400 weaker gets -20 / 11, cut to -1; and one 1000 weaker loses nothing.
  return static_cast<int>(-K / (std::pow(10.f, (otherPower - power) / kPowerPerTenfold) + 1));
}

int PvpManager::Elo() { return engine::prefs::GetInt(kEloKey, kStartingElo); }
void PvpManager::SetElo(int value) { engine::prefs::SetInt(kEloKey, value); }

int PvpManager::PvPTotalMatches() { return engine::prefs::GetInt(kPvPTotalMatchesKey); }
void PvpManager::SetPvPTotalMatches(int value) { engine::prefs::SetInt(kPvPTotalMatchesKey, value); }

int PvpManager::PvPTotalWinMatches() { return engine::prefs::GetInt(kPvPTotalWinMatchesKey); }
void PvpManager::SetPvPTotalWinMatches(int value) { engine::prefs::SetInt(kPvPTotalWinMatchesKey, value); }

}  // namespace quillmar
