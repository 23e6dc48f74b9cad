/*
 * Drives the enemy's stance by a timetable in one kind of level and by a constant order to attack
 * in another, and sets how these levels end. Both run the base update first and then give their
 * own order, so theirs is the later one in a frame. Both test the player's statue before the
 * enemy's army, so a tie is a defeat.
 */
#include "flow/levels/campaign_levels.h"

#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "flow/game.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<VidevizeveCounterLevel, LastAmbushLevel, ArenaLevel>();

constexpr std::string_view kSunTag = "Sun";

}  // namespace

void VidevizeveCounterLevel::Describe(engine::Fields& fields) {
  Level::Describe(fields);
  fields("attackTimes", attackTimes)("defenseTimes", defenseTimes);
}

void VidevizeveCounterLevel::Initialize() {
  beginningOfTime = engine::Time::Now();
  timeElapsed = 0;
  wave = 0;
}

// Moves the start so that the clock agrees with the time already played. With 20 seconds played at
// clock 100 the start becomes 80, and damage stamped 95 counts as second 15.
void VidevizeveCounterLevel::OnStartGame() { beginningOfTime = engine::Time::Now() - timeElapsed; }

void VidevizeveCounterLevel::DestroyBackground() {
  Level::DestroyBackground();
  DestroyTagged(kSunTag);
}

void VidevizeveCounterLevel::UpdateLevel() {
  Level::UpdateLevel();
  if (!game().hasStarted) return;
  timeElapsed += engine::Time::Delta();
  // The shorter list ends the timetable; after it no more orders come from here.
  if (wave < attackTimes.size() && wave < defenseTimes.size()) UpdateWave();
}

void VidevizeveCounterLevel::UpdateWave() {
  Team& enemy = *game().enemyTeam;
  const float attackTime = attackTimes[wave];
  // Damage provokes the enemy only in the later half of its rest. If it fell back at 40 and
  // attacks at 60, a hit at 55 brings the attack forward and one at 45 does not. The first wave
  // counts its rest from 0.
  const float halfway = ((wave > 0 ? defenseTimes[wave - 1] : 0) + attackTime) / 2;
  const float lastHurt = enemy.lastTeamDamagedTime - beginningOfTime;
  if (halfway < lastHurt && lastHurt < attackTime) hasBeenAgroed = true;
  if (attackTime < timeElapsed || hasBeenAgroed) enemy.Attack();
  // The wave advances only when its time is up and the enemy is really attacking, so no wave is
  // passed over without an attack.
  if (defenseTimes[wave] >= timeElapsed || enemy.stance != Team::Stance::ATTACK) return;
  enemy.Defend();
  hasBeenAgroed = false;
  ++wave;
}

void VidevizeveCounterLevel::UpdateWinCondition() {
  if (game().friendlyStatue->IsDead()) return game().Lose();
  // An empty list counts as all come, so the level is then won as soon as the enemy has no
  // military units.
  const bool haveAllCome = std::ranges::all_of(enemyTeam.spawnGroups, &SpawnGroup::hasSpawned);
  if (haveAllCome && game().enemyTeam->militaryPopulation == 0) game().Win();
}

void LastAmbushLevel::DestroyBackground() {
  Level::DestroyBackground();
  DestroyTagged(kSunTag);
}

void LastAmbushLevel::UpdateLevel() {
  Level::UpdateLevel();
  if (Game::IsFullyInitialized) game().enemyTeam->Attack();
}

void LastAmbushLevel::UpdateWinCondition() {
  if (game().friendlyStatue->IsDead()) return game().Lose();
  // Only the last group in the list is tested, so the list's order matters; it should be the one
  // that comes last.
  const bool hasLastCome = enemyTeam.spawnGroups.empty() || enemyTeam.spawnGroups.back().hasSpawned;
  if (hasLastCome && game().enemyTeam->militaryPopulation == 0) game().Win();
}

}  // namespace quillmar
