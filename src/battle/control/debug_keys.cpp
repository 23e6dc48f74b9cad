/*
 * Gives developers keys that spawn enemy units, add gold, set the enemy's stance, wipe out either
 * army or win the battle. It does nothing unless the developer setting is on, and with it on a
 * battlefield must be current.
 */
#include "battle/control/debug_keys.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

namespace quillmar {
namespace {

using engine::Input;
using engine::Key;

constexpr int kGiftOfGold = 1000;
constexpr std::pair<Key, UnitType> kSpawnKeys[] = {
    {Key::kDigit1, UnitType::MINER},    {Key::kDigit2, UnitType::VIDEVIZEVE}, {Key::kDigit3, UnitType::ARCHER},
    {Key::kDigit4, UnitType::DUZUDIVA}, {Key::kDigit5, UnitType::ZADAZODO},   {Key::kDigit6, UnitType::GIANT},
    {Key::kDigit7, UnitType::ZOMBIE}};

void KillArmy(const Team& team) {
  // Loops over a copy, so that a kill may change `team.units` without breaking the iteration.
  // Structures are spared, so the statue stays.
  for (Unit* unit : std::vector(team.units))
    if (!unit->IsStructure()) unit->Kill(false, -team.direction, false);
}

}  // namespace

void PollDebugKeys() {
  if (!engine::settings::Developer()) return;
  Battlefield& battle = *Battlefield::current;
  Team& enemy = *battle.enemyTeam;
  // Spawned units join the enemy, while the gold below goes to the friendly team.
  for (const auto& [key, type] : kSpawnKeys)
    if (Input::KeyPressed(key)) enemy.BuildUnit(type, true);
  if (Input::KeyPressed(Key::kG)) battle.friendlyTeam->gold += kGiftOfGold;
  if (Input::KeyPressed(Key::kZ)) enemy.Garrison();
  if (Input::KeyPressed(Key::kX)) enemy.Defend();
  if (Input::KeyPressed(Key::kB)) enemy.Attack();
  if (Input::KeyPressed(Key::kJ)) KillArmy(*battle.friendlyTeam);
  if (Input::KeyPressed(Key::kK)) KillArmy(enemy);
  if (Input::KeyPressed(Key::kP)) battle.Win();
}

}  // namespace quillmar
