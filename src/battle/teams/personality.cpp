/*
 * Plays the opponent behind the enemy side. `Init` merges its set-up into the level's enemy record
 * and starts the timers. While a started battle runs undecided, each frame then handles the unit
 * it drives, its taunts and its spells, in that order. Lines to speak go through `Say` to the
 * HUD's `PersonalityMessage`, which restarts its bubble for each one and counts down to hiding it.
 */
#include "battle/teams/personality.h"

#include "battle/pools/asset_cache.h"
#include "battle/seam/battle_hud.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/spells/spell.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Time;

const bool kRegistered = engine::Register<Personality, PersonalityMessage>();

constexpr float kSlowestSelectionGap = 200, kGapSavedPerSkill = 30;
constexpr float kNearTheFront = 7;
constexpr float kLowStatueShare = 0.4f;
constexpr float kBubbleSeconds = 5;

// Needs a current battlefield; `OnFrame` tests for one before it gets here.
Team& OwnSide() { return *Battlefield::current->enemyTeam; }

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// A missing statue never counts as low. With a maximum of 1000, low means under 400.
bool IsLow(const Statue* statue) { return statue && statue->health < statue->maxHealth * kLowStatueShare; }

// The flag is set through the reference even if `Say` has nothing to show, so each chance comes
// once.
void SayOnce(bool& hasSaid, bool isDue, const Personality::Sayings& sayings) {
  if (hasSaid || !isDue) return;
  hasSaid = true;
  Personality::Say(sayings);
}

}  // namespace

void Personality::Init(LevelRules& level) {
  engine::LogInfo("Init the personality");
  TeamVariables& side = level.enemyTeam;
  // Health and gold are added and some lists appended, so a second call on the same level would
  // add them twice.
  side.statueHealth += statueHealth;
  side.startingGold += startingGold;
  side.aiAttackMilitaryPopulationTarget = aiAttackMilitaryPopulationTarget;
  Append(side.startingUnits, startingUnits);
  side.customUnits = customUnits;
  side.buildTargets = buildTargets;
  Append(side.spawnGroups, spawnGroups);
  Append(level.desperationSpawnGroup.units, desperationSpawnGroup.units);
  side.timeDelayUnitsBuild = timeDelayUnitsBuild;
  side.timeDelayUnitsDecision = timeDelayUnitsDecision;
  side.timeDelayUnitsDecisionStart = timeDelayUnitsDecisionStart;
  // Starting the clocks now makes the first cast of each spell wait its full interval too.
  for (SpecialAbilityConfig& ability : specialAbilities) ability.lastCastTime = Time::Now();
  InitTimeBetweenUnitSelections();
}

void Personality::InitTimeBetweenUnitSelections() {
  // A higher skill value shortens the gap: 0 gives 200 seconds, 2 gives 140.
  timeBetweenUnitSelections = kSlowestSelectionGap - kGapSavedPerSkill * static_cast<float>(userControlSkill);
}

void Personality::OnFrame() {
  const Battlefield* battle = Battlefield::current;
  if (Time::Scale() == 0 || !battle || !battle->hasStarted || battle->winningTeam) return;
  UpdateUserControl();
  UpdateTaunts();
  CastSpells(OwnSide());
}

void Personality::UpdateTaunts() {
  const Battlefield& battle = *Battlefield::current;
  SayOnce(hasSaidStartOfBattle, !battle.IsTutorialMessageShowing(), startOfBattle);
  SayOnce(hasSaidAiWinning, IsLow(battle.friendlyTeam->statue), aiHasAdvantage);
  SayOnce(hasSaidAiLosing, IsLow(battle.enemyTeam->statue), aiHasJustLostAFairBitOfStatueHealth);
}

void Personality::CastSpells(Team& side) {
  for (SpecialAbilityConfig& ability : specialAbilities) {
    if (Time::Now() - ability.lastCastTime <= ability.timeToWaitBetweenCasts) continue;
    if (side.IsSpellActive(ability.spell)) continue;
    const Spell* kind = AssetCache::GetSpellPrefab(ability.spell);
    // A refusal leaves `lastCastTime` alone, so the spell is asked about again on the next frame
    // and not after another full wait.
    if (!kind || !kind->AiShouldCast(side)) continue;
    AssetCache::GetSpellInstance(ability.spell).Init(&side);
    ability.lastCastTime = Time::Now();
    Say(whenUsingGlobalSpells);
  }
}

bool Personality::IsInPassiveMode() { return !Battlefield::current->barricades.empty(); }

void Personality::UpdateUserControl() {
  Team& side = OwnSide();
  if (const Unit* unit = side.unitSelected) {
    const bool isHurt = unit->health / unit->maxHealth < unit->healthPercentageToSkirmishUntil;
    // A dead unit is let go at once. One below its own skirmish share of health is let go too,
    // unless the side is attacking.
    if (unit->IsDead() || (isHurt && side.stance != Team::Stance::ATTACK)) side.SetUnitSelected(nullptr);
  }
  const float halfGap = timeBetweenUnitSelections / 2;
  const bool isPassive = IsInPassiveMode();
  // `exchange` stores the new mode and returns the old one, so this runs only on a change. The
  // minimum can bring the next pick forward, to within half a gap, but never delays it.
  if (std::exchange(wasInPassiveMode, isPassive) != isPassive) {
    const float sooner = Time::Now() + halfGap * engine::Random::Value();
    timeOfNextUserControlAction = std::min(timeOfNextUserControlAction, sooner);
  }
  if (side.units.empty() || Time::Now() <= timeOfNextUserControlAction) return;
  if (isPassive) {
    // Returning without a new time leaves the pick due, so it comes as soon as the barricades are
    // gone.
    if (userControlSkill < UserControlSkill::USES_IT_BUT_NOT_WELL) return;
    PickAMinerToControl();
  } else {
    PickAnAttackingUnitToControl();
  }
  // With a gap of 140 and a random value from 0 to 1, the wait is 70 to 210 seconds. It is renewed
  // even if no unit was eligible.
  timeOfNextUserControlAction = Time::Now() + halfGap + timeBetweenUnitSelections * engine::Random::Value();
}

void Personality::PickAMinerToControl() {
  for (Unit* unit : OwnSide().units)
    if (unit->type == UnitType::MINER) listOfEligableUnits.push_back(unit);
  SelectAnEligibleUnit();
}

void Personality::PickAnAttackingUnitToControl() {
  const Unit* front = OwnSide().mostForwardUnit;
  // `Team::UpdateUnits` clears the most forward unit at each step, so it can be null.
  if (!front) return;
  for (Unit* unit : OwnSide().units) {
    const bool isNear = std::abs(unit->position().x - front->position().x) < kNearTheFront;
    if (unit->IsMilitaryUnit() && isNear) listOfEligableUnits.push_back(unit);
  }
  SelectAnEligibleUnit();
}

void Personality::SelectAnEligibleUnit() {
  // With no candidate the earlier selection stays. The list is a member, so it must be emptied for
  // the next pick.
  if (!listOfEligableUnits.empty()) OwnSide().SetUnitSelected(engine::Random::Pick(listOfEligableUnits));
  listOfEligableUnits.clear();
}

void Personality::Say(const Sayings& sayings) {
  if (sayings.empty() || !BattleHud::current || !BattleHud::current->personalityMessage) return;
  engine::Guarded("Personality saying messed up", [&] {
    BattleHud::current->personalityMessage->Get<PersonalityMessage>()->Say(engine::Random::Pick(sayings));
  });
}

void Personality::SpecialAbilityConfig::Describe(engine::Fields& fields) {
  fields("spell", spell)("timeToWaitBetweenCasts", timeToWaitBetweenCasts);
}

void Personality::Describe(engine::Fields& fields) {
  PersonalityRecord::Describe(fields);
  fields("statueHealth", statueHealth)("startingGold", startingGold)("startingUnits", startingUnits);
  fields("aiAttackMilitaryPopulationTarget", aiAttackMilitaryPopulationTarget);
  fields("customUnits", customUnits)("buildTargets", buildTargets);
  fields("spawnGroups", spawnGroups)("desperationSpawnGroup", desperationSpawnGroup);
  fields("timeDelayUnitsBuild", timeDelayUnitsBuild)("timeDelayUnitsDecision", timeDelayUnitsDecision);
  fields("timeDelayUnitsDecisionStart", timeDelayUnitsDecisionStart)("specialAbilities", specialAbilities);
  fields("startOfBattle", startOfBattle)("whenUsingGlobalSpells", whenUsingGlobalSpells);
  fields("aiHasAdvantage", aiHasAdvantage)("aiHasJustLostAFairBitOfStatueHealth", aiHasJustLostAFairBitOfStatueHealth);
  fields("aiWon", aiWon)("aiLost", aiLost);
}

// The flag stops `ShowSpeaker` from putting the level's persona back. The new name and picture
// appear when the bubble is next enabled.
void PersonalityMessage::Introduce(std::string name, engine::Sprite picture) {
  speakerName = std::move(name);
  speakerPortrait = std::move(picture);
  isIntroduced = true;
}

void PersonalityMessage::Say(const std::string& saying) {
  // Switching off and on again makes `OnEnable` run even for a bubble already showing, which
  // refreshes the speaker and restarts the countdown.
  object().SetActive(false);
  object().SetActive(true);
  words->SetText(saying);
}

void PersonalityMessage::Describe(engine::Fields& fields) {
  fields("portrait", portrait)("speaker", speaker)("words", words)("contents", contents);
}

void PersonalityMessage::OnEnable() {
  ShowSpeaker();
  t = 0;
}

void PersonalityMessage::ShowSpeaker() {
  const Personality* persona = LevelRules::current ? LevelRules::current->personality : nullptr;
  if (!isIntroduced && persona) {
    speakerName = persona->name;
    speakerPortrait = persona->smallProfilePicture;
  }
  speaker->SetText(speakerName);
  portrait->sprite = speakerPortrait;
}

void PersonalityMessage::OnFrame() {
  const bool isWaiting = Battlefield::current && Battlefield::current->IsTutorialMessageShowing();
  // Only the contents are hidden, not the object itself, so this method keeps running and can
  // bring them back. The countdown stands still meanwhile.
  contents->SetActive(!isWaiting);
  if (!isWaiting) t += Time::Delta();
  if (t > kBubbleSeconds) object().SetActive(false);
}

}  // namespace quillmar
