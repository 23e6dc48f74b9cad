#include "data/data_manager.h"
#include "data/data_test.h"
#include "data/menu_seam.h"
#include "data/units/team_manager.h"

namespace quillmar {
namespace {

using enum UnitType;
using enum EquipmentType;
using Row = UnitData::UnitStarts;

TEST(UnitStats, GrowByTheRuleOfTheirKind) {
  const struct {
    UnitType kind;
    int level, health, damage, push;
    float passive;
  } cases[] = {
      {VIDEVIZEVE, 1, 1000, 100, 50, 10}, {VIDEVIZEVE, 2, 1025, 100, 50, 10},    {VIDEVIZEVE, 25, 1600, 196, 65, 11.5f},
      {ARCHER, 8, 1175, 124, 55, 10.07f}, {DUZUDIVA, 16, 1300, 160, 60, 10.16f}, {ZADAZODO, 16, 1375, 125, 60, 12},
      {GIANT, 25, 1360, 196, 65, 10.3f},  {MINER, 4, 1075, 112, 55, 10},         {STATUE, 25, 1600, 124, 65, 22},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", engine::EnumName(each.kind), each.level));
    const Row row{each.kind, 1000, 100, 50, 1, 10, 0};
    row.SetLevel(each.level);
    EXPECT_EQ(row.GetHealth(), each.health);
    EXPECT_EQ(row.GetDamage(), each.damage);
    EXPECT_EQ(row.GetAttackPushPower(), each.push);
    EXPECT_FLOAT_EQ(row.GetPassivePower(each.kind), each.passive);
  }
  EXPECT_EQ(prefs::GetInt("level_unit_statue"), 25);
}

TEST(UnitStats, AKindNeedsExactlyOneRow) {
  const UnitData table{{Row{ARCHER}, Row{ARCHER}}};
  EXPECT_THROW(table.GetUnitStart(ARCHER), std::logic_error);
  EXPECT_THROW(table.GetUnitStart(GIANT), std::logic_error);
}

TEST(TeamPower, SharesTheBasePowerAmongTheStatsAndCountsBuffs) {
  const Row row{MINER, 200, 5, 5, 1, 0, 403};  // no passive, so four shares of 100
  SkinData skins;
  const SkinInfo buffed{{{BuffType::HEALTH, 100}, {BuffType::ATTACK_IMPACT, 0.5f}}, {}, 0, {}};
  skins.skinStatList.push_back({MINER, {}, {{HEAD, {}, {SkinInfo(), buffed}}}});
  const auto power = [&](int level, int skin) {
    return TeamManager::GetUnitPower({MINER, {{HEAD, {0}, skin, {}}}, level}, row, skins);
  };
  EXPECT_EQ(power(1, 0), 400);
  EXPECT_EQ(power(3, 0), 405);
  EXPECT_EQ(power(1, 1), 500);
  EXPECT_EQ(power(1, 2), 400);
  EXPECT_EQ(power(1, -1), 400);
}

using Rosters = DataTest;

TEST_F(Rosters, EveryKindHasStatsAndEverySkinIsOnItsSkeleton) {
  Start();
  const DataManager& data = *DataManager::Instance();
  for (const UnitType kind : engine::EnumValues<UnitType>()) EXPECT_GT(data.unitData.GetUnitStart(kind).maxHealth, 0);
  for (const UnitType kind : TeamManager::DefaultUnits) EXPECT_TRUE(data.unitIconData.Find(kind));
  for (const UnitType kind : TeamManager::UnitHasSkins) {
    const SkinStat& row = *data.skinData.GetSkinStat(kind);
    ASSERT_TRUE(row.skeletonDataAsset);
    int position = 0;
    for (const EquipmentInfo& slot : row.equipmentInfoList) {
      EXPECT_EQ(static_cast<int>(slot.equipmentType), position++);
      for (const SkinInfo& skin : slot.skinInfoList)
        EXPECT_TRUE(row.skeletonDataAsset->FindSkin(engine::Name(skin.skinName))) << skin.skinName;
    }
  }
}

TEST_F(Rosters, AStoredOneGainsWhatItLacksAndTakesTheStoredLevels) {
  prefs::SetInt("level_unit_archer", 7);
  prefs::SetString(
      "u_units_data",
      R"([{"unitType":2,"equipments":[)"
      R"({"equipmentType":0,"unlockedIndexes":[0,2],"equipmentIndex":2,"skinName":"Head/2"}],"level":1}])");
  Start();
  const Roster& team = TeamManager::Instance()->Team;
  ASSERT_EQ(team.size(), 7u);
  EXPECT_THAT(team[0].GetSkinNames(), ElementsAre("Head/2", "Left_hand/0", "Right_hand/0"));
  EXPECT_EQ(team[0].totalSkins, 4);
  EXPECT_THAT(team[1].GetSkinNames(), IsEmpty());
  EXPECT_THAT(team[2].GetSkinNames(), ElementsAre("Head/0", "Left_hand/0", ""));
  EXPECT_THAT(
      TeamManager::GetTeamInfo(),
      testing::HasSubstr(
          R"("equipmentIndex":0,"skinName":"Right_hand/0"}],"level":7},{"unitType":7,"equipments":[],"level":1})"));
}

TEST_F(Rosters, ASkinIsSavedAtOnceAndCountedAtTheNextRefresh) {
  Start();
  auto team = TeamManager::Instance();
  const int before = team->TeamPower;
  team->EquipEquipment(GIANT, HEAD, 2);
  EXPECT_FALSE(team->requireRefresh);
  team->UnlockEquipment(GIANT, HEAD, 2);
  team->EquipEquipment(GIANT, HEAD, 2);
  EXPECT_EQ(team->TeamPower, before);

  Start();
  team = TeamManager::Instance();
  EXPECT_TRUE(team->IsEquipmentEquipped(GIANT, HEAD, 2));
  EXPECT_GT(team->TeamPower, before);

  std::vector<int> announced;
  const engine::Tracked listener;
  ProfileEvents::OnChangeTeamPower.Subscribe(&listener, [&](int power) { announced.push_back(power); });
  team->EquipEquipment(GIANT, HEAD, 0);
  team->UpdateTeamInfo();
  team->UpdateTeamInfo();
  EXPECT_THAT(announced, ElementsAre(before));
}

TEST_F(Rosters, TheStoredFormRefusesWhatTheGameNeverWrites) {
  Start();
  const std::string written = TeamManager::GetTeamInfo();
  EXPECT_TRUE(prefs::Reads("u_units_data", written));
  EXPECT_TRUE(prefs::Reads("u_units_data", std::string(R"([{"unitType":2,"equipments":[],"level":1}])")));
  for (const char* damaged : {"[]", "{}", R"([{"level":-7,"unitType":99,"equipments":[{"equipmentIndex":-3}]},{}])",
                              R"([{"unitType":2},{"unitType":2}])"})
    EXPECT_FALSE(prefs::Reads("u_units_data", std::string(damaged))) << damaged;
}

TEST_F(Rosters, AnOpponentsIsMadeSafeOrMadeUp) {
  prefs::SetInt("level_unit_giant", 10);
  Start();
  const auto manager = TeamManager::Instance();
  Roster odd = manager->GetTeam(
      R"([{"unitType":99},{"unitType":-1},{"unitType":15,"level":2000000000},{"unitType":5,"level":3,)"
      R"("equipments":[{"equipmentType":0,"equipmentIndex":-4},{"equipmentType":9}]},{"unitType":5}])");
  ASSERT_EQ(odd.size(), 8u);
  EXPECT_EQ(odd[1].level, 10);
  EXPECT_GT(TeamManager::GetTeamPower(odd), manager->TeamPower);

  for (const char* text : {"", "0", "[]", "{\"a\":", "[{\"unitType\":\"dragon\"}]", "[7]"}) {
    const Roster made = manager->GetTeam(text);
    ASSERT_EQ(made.size(), 7u) << text;
    EXPECT_THAT(made.front().level, testing::AnyOf(1, 2));
    EXPECT_THAT(made.back().level, testing::AllOf(testing::Ge(6), testing::Le(11)));
  }
}

}  // namespace
}  // namespace quillmar
