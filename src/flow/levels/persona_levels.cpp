/*
 * Settles which persona the enemy plays and when it is merged into the level's set-up. A persona
 * waiting in `Game::personalityToLoad` goes first and is cleared as it is taken; failing that, a
 * ranking level draws one from the band that holds the player's points. The super death match
 * builds on the tournament level and adds gold at set times.
 */
#include "flow/levels/persona_levels.h"

#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "flow/game.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<FakeRankingLevel, TournamentLevel, SuperDeathMatchLevel>();

constexpr float kGiftMessageSeconds = 5;

template <class T>
const T& DrawFrom(const std::vector<T>& choices) {
  // The list must not be empty, since `at` then throws.
  return choices.at(engine::Random::Range(0, static_cast<int>(choices.size())));
}

// Leaves the slot empty, so a later battle does not meet the same persona again.
engine::Prefab TakeWaitingPersona() { return std::exchange(Game::personalityToLoad, {}).prefab; }

}  // namespace

void FakeRankingLevel::LoadLevel() {
  // Comes before the base load, so a drawn persona is merged before the statues are built from the
  // enemy's set-up.
  PickPersonality();
  Level::LoadLevel();
}

void FakeRankingLevel::PickPersonality() {
  const std::vector<RankEnemyData>& bands = RankData::GetData().rankDataConfig.rankDatas;
  playerRank = RankData::rankPoint;
  const auto band = std::ranges::find_if(bands, [this](const RankEnemyData& each) {
    // The lower end belongs to the band and the upper does not: with bands 0 to 100 and 100 to
    // 200, 100 points fall in the second. Points outside all bands draw no persona.
    return each.rankPointMin <= playerRank && playerRank < each.rankPointMax;
  });
  if (band == bands.end()) return;
  rankRangeMin = band->rankPointMin;
  rankRangeMax = band->rankPointMax;
  // A battle merges one persona only, and a waiting one goes first.
  if (!Game::personalityToLoad && !band->personalityList.empty())
    LoadPersonality(DrawFrom(band->personalityList).prefab);
}

void FakeRankingLevel::LoadBackground() {
  const StageGraphicData& stage = DrawFrom(stageGraphicDatas.data);
  // The base method reads these prefabs, so they are replaced before it is called.
  backgroundPrefab = stage.background;
  middlegroundPrefab = stage.middleground;
  foregroundPrefab = stage.foreground;
  Level::LoadBackground();
}

void FakeRankingLevel::Initialize() {
  // Takes the persona that `PickPersonality` left waiting.
  if (Game::personalityToLoad) LoadPersonality(TakeWaitingPersona());
}

void TournamentLevel::OnStart() {
  if (Game::personalityToLoad) {
    LoadPersonality(TakeWaitingPersona());
  } else if (personality) {
    // A persona that the level already holds is merged as it is, without making another instance.
    personality->Init(*this);
  }
}

void SuperDeathMatchLevel::GoldGift::Describe(engine::Fields& fields) {
  fields("friendlyAmount", friendlyAmount)("enemyAmount", enemyAmount)("time", time)("message", message);
}

void SuperDeathMatchLevel::Describe(engine::Fields& fields) {
  TournamentLevel::Describe(fields);
  fields("goldGifts", goldGifts);
}

void SuperDeathMatchLevel::UpdateLevel() {
  // The base update advances `spawnGroupTimer`, which times the gifts too, so pausing the spawn
  // groups also holds the gifts back.
  TournamentLevel::UpdateLevel();
  for (GoldGift& gift : goldGifts)
    if (!gift.hasGifted && static_cast<float>(gift.time) < spawnGroupTimer) Give(gift);
}

void SuperDeathMatchLevel::Give(GoldGift& gift) {
  game().friendlyTeam->gold += gift.friendlyAmount;
  game().enemyTeam->gold += gift.enemyAmount;
  // Marks the gift as given, or it would be added again on the next frame.
  gift.hasGifted = true;
  ShowTutorialMessage(gift.message);
  CallLater("DelayedHideMessage", kGiftMessageSeconds, [this] { HideTutorialMessage(); });
}

}  // namespace quillmar
