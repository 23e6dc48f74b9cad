/*
 * Gives the enemy side a personality from a prefab and checks how it shapes the team, casts,
 * drives single units and speaks. Meet is the way in: it creates the persona, makes it the level's
 * personality and initialises it, which changes the enemy team's settings. What the persona says
 * is read back from the labels and the portrait of the message bubble in the HUD.
 */
#include "battle/teams/personality.h"

#include "battle/battle_test.h"
#include "battle/structures/statue.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using enum UnitType;
using testing::Contains;

class PersonalityTest : public BattleTest {
 protected:
  // Init adds to some of the enemy team's settings and replaces others, so a test that wants its
  // own starting values must set them before this call.
  Personality& Meet(const std::string& name) {
    auto& persona = engine::Prefab::Load("Personalities/" + name).Instantiate<Personality>(&level().object());
    level().personality = &persona;
    persona.Init(level());
    return persona;
  }
  engine::Object& Bubble() const { return *field.hud->personalityMessage; }
  std::string Words() const { return Said("words"); }
  // The label is the name of a child object of the bubble and must exist with a text on it.
  std::string Said(std::string_view label) const { return Bubble().Find(label)->Get<engine::Text>()->text(); }
  std::string Portrait() const { return Bubble().Find("portrait")->Get<engine::Image>()->sprite.path(); }
};

TEST_F(PersonalityTest, TheRosterFillsABracket) {
  std::map<Personality::Tier, int> contenders;
  int fillers = 0;
  for (const engine::Prefab prefab : engine::Prefab::LoadAll("Personalities")) {
    SCOPED_TRACE(prefab.path());
    const Personality& persona = *prefab.Get<Personality>();
    EXPECT_TRUE(persona.statue.Has<Statue>());
    // One comparison covers three delays, since a single zero makes the whole product 0.
    EXPECT_GT(persona.timeDelayUnitsBuild * persona.timeDelayUnitsDecision * persona.timeDelayUnitsDecisionStart, 0);
    if (persona.type == Personality::Type::PLAYER) continue;
    EXPECT_FALSE(persona.aiWon.empty());
    // Fillers are told apart by the name of their type, and the rest are counted by tier. The
    // minimums below come to 7 + 2 + 4 + 2 = 15 opponents, which with the player makes 16.
    ++(engine::EnumName(persona.type).starts_with("FILLER") ? fillers : contenders[persona.tier]);
  }
  EXPECT_GE(fillers, 7);
  EXPECT_GE(contenders[Personality::Tier::TOP], 2);
  EXPECT_GE(contenders[Personality::Tier::MID], 4);
  EXPECT_GE(contenders[Personality::Tier::BOTTOM], 2);
}

TEST_F(PersonalityTest, ItAddsToTheSetUpAndReplacesThePace) {
  TeamVariables& side = level().enemyTeam;
  side.statueHealth = 1000;
  side.startingUnits = {GIANT};
  side.buildTargets = {{VURUD, 9}};
  const Personality& persona = Meet("Biker");
  EXPECT_EQ(side.statueHealth, 1000 + persona.statueHealth);
  EXPECT_THAT(side.startingUnits, testing::ElementsAre(GIANT, VIDEVIZEVE, VIDEVIZEVE));
  // The target of 9 set above is gone because build targets are replaced, whereas starting units
  // are appended: one GIANT, then two VIDEVIZEVE.
  EXPECT_EQ(LevelRules::GetTeamAiBuildTargetForUnit(enemies(), VURUD), 0);
  EXPECT_EQ(side.spawnGroups.size(), persona.spawnGroups.size());
  EXPECT_EQ(side.timeDelayUnitsBuild, persona.timeDelayUnitsBuild);
  EXPECT_EQ(persona.timeBetweenUnitSelections, 110);
}

TEST_F(PersonalityTest, ItTauntsAfterTheTutorialMessageAndCastsItsSpell) {
  // A visible tutorial message holds the taunt back, so the bubble may open only after it has been
  // hidden.
  field.tutorialMessage = &engine::Object::Create("Message");
  Personality& persona = Meet("Grandma");
  // The shorter wait makes room for two casts in the 19 seconds up to the count of VURUD. Finding
  // just one shows that the running spell blocks the next.
  persona.specialAbilities.at(0).timeToWaitBetweenCasts = 8;
  RunFor(1);
  EXPECT_FALSE(Bubble().activeSelf());
  field.tutorialMessage->SetActive(false);
  RunFor(1);
  // The line is picked from a list, so the test accepts any entry and does not rely on the order.
  EXPECT_THAT(persona.startOfBattle, Contains(Words()));
  EXPECT_EQ(Said("speaker"), persona.name);
  EXPECT_EQ(Portrait(), persona.smallProfilePicture.path());
  RunFor(5);
  EXPECT_FALSE(Bubble().activeSelf());

  RunFor(12);
  EXPECT_EQ(enemies().NumberOfUnitsOfType(VURUD), 1) << "no second cast while the spell runs";
  EXPECT_THAT(persona.whenUsingGlobalSpells, Contains(Words()));
  field.friendlyStatue->health = 100;
  // The low health of the player's statue must bring up the new line within a tenth of a second,
  // in place of the one about the spell.
  RunFor(0.1f);
  EXPECT_THAT(persona.aiHasAdvantage, Contains(Words()));
}

TEST_F(PersonalityTest, ItDrivesAFighterButOnlyMinersBehindABarricade) {
  Unit& sword = field.Spawn(enemies(), VIDEVIZEVE, 15);
  const Unit& miner = field.Spawn(enemies(), MINER, 16);
  Meet("Pro");
  EXPECT_TRUE(RunUntil([&] { return enemies().UnitSelected() == &sword; }, 6));
  EXPECT_TRUE(RunUntil([&] { return field.enemyStar->activeSelf(); }, 0.1f));
  // At half health the persona lets go of its fighter at once.
  sword.health = sword.maxHealth / 2;
  RunFor(0.1f);
  EXPECT_EQ(enemies().UnitSelected(), nullptr);
  field.InitBarricade(-1);
  // The fighter is still alive, so picking the miner shows that the barricade changed the choice.
  EXPECT_TRUE(RunUntil([&] { return enemies().UnitSelected() == &miner; }, 11));
}

TEST_F(PersonalityTest, ItSpeaksUnderTheFaceItWasIntroducedWith) {
  const Personality& persona = Meet("Grandma");
  const engine::Sprite face = engine::Sprite::Load("Tournament/Profiles/Tromblek");
  // The introduced name and face take precedence over the persona's own, which the bubble shows
  // when nobody has been introduced.
  Bubble().Get<PersonalityMessage>()->Introduce("Wren", face);
  Personality::Say(persona.aiHasAdvantage);
  EXPECT_EQ(Said("speaker"), "Wren");
  EXPECT_EQ(Portrait(), face.path());
  EXPECT_EQ(Words(), persona.aiHasAdvantage.at(0));
}

}  // namespace
}  // namespace quillmar
