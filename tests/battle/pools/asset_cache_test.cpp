/*
 * Exercises the shared pool from which battles take effects, spells and other objects. An object
 * returns to the pool by being hidden, and a later request hands out a hidden one before it makes
 * another. Most tests find the cache already loaded by their fixture, while the last one goes
 * without it because it watches the loading itself.
 */
#include "battle/pools/asset_cache.h"

#include "battle/battle_test.h"
#include "battle/effects/arrow.h"
#include "battle/spells/spell.h"

namespace quillmar {
namespace {

using engine::Object;
using AssetCacheTest = BattleTest;

TEST_F(AssetCacheTest, APoolGrowsReusesAndDropsTheDestroyed) {
  Object &first = AssetCache::GetEffect("DirtRise"), &second = AssetCache::GetEffect("DirtRise");
  EXPECT_NE(&first, &second);
  second.SetActive(false);
  // The destroyed object came first in the pool, so the next request has to pass over it and
  // return the hidden one.
  first.Destroy();
  EXPECT_EQ(&AssetCache::GetEffect("DirtRise"), &second);
  EXPECT_THROW(AssetCache::GetEffect("Fireworks"), std::out_of_range);
  EXPECT_THROW(AssetCache::GetSpellInstance(ShopData::Item::BASIC_LOOT_BOX), std::out_of_range);
  EXPECT_THROW(AssetCache::GetGameObject("Moat"), engine::ContentError);
  // Asking for an unknown prefab gives null, whereas the requests for instances above throw, so
  // callers of this one must check the result.
  EXPECT_EQ(AssetCache::GetEffectPrefab("Fireworks"), nullptr);
}

TEST_F(AssetCacheTest, AnEffectHiddenWithItsCarrierIsVisibleWhenTakenAgain) {
  Object& carrier = Object::Create("Carrier");
  carrier.SetLocalScale(3);
  Object& ring = AssetCache::GetEffect("UnitSelect");
  ring.SetParent(&carrier);
  // Hiding the carrier leaves the ring's own flag on, so the pool has to go by visibility in the
  // scene. Taking the ring again must also free it from the carrier, or it would stay hidden and
  // three times too large.
  carrier.SetActive(false);
  EXPECT_EQ(&AssetCache::GetEffect("UnitSelect"), &ring);
  EXPECT_TRUE(ring.activeInScene());
  EXPECT_EQ(ring.worldScale().x, 1);
}

TEST_F(AssetCacheTest, EveryEffectThatNothingElseEndsReturnsByItself) {
  // These effects, like the arrows skipped below, last until other code hides them, so waiting
  // would prove nothing about them.
  const std::vector<std::string> endedByOthers{"ArrowFlame", "ConversionChannel", "Lightning", "StatueDeath"};
  std::vector<const Object*> taken;
  for (const engine::Prefab prefab : engine::Prefab::LoadAll("Effects")) {
    if (prefab.Has<Arrow>() || std::ranges::count(endedByOthers, prefab.name()) > 0) continue;
    taken.push_back(&AssetCache::GetEffect(prefab.name()));
  }
  RunFor(4.1f);
  for (const Object* effect : taken) EXPECT_FALSE(effect->activeSelf()) << effect->name();
}

TEST_F(AssetCacheTest, TheEndOfABattleLeavesNothingBehind) {
  field.AddMines(friends());
  field.InitBarricade(-1);
  AssetCache::GetSpellInstance(ShopData::Item::THE_ELITE).Init(&friends());
  AssetCache::GetSpellInstance(ShopData::Item::RARERODE_RAIN).Init(&enemies());
  RunFor(6);
  field.ClearField();
  for (const Object* each : AssetCache::root->children()) EXPECT_FALSE(each->activeSelf()) << each->name();
  field.Restart();
  // Delayed work left over from the cleared battle would show up in these seconds as a new
  // barricade or a running spell.
  RunFor(7);
  EXPECT_TRUE(field.barricades.empty());
  EXPECT_TRUE(enemies().spells.empty());
}

TEST(AssetCacheLoading, ItLoadsOnceAndWaitsWhileTimeStandsStill) {
  const testing_support::LogCapture log;
  AssetCache::Init();
  engine::Scene::RunFor(0.3f);
  // The second call comes while loading is still under way and must neither start it afresh nor
  // log an error.
  AssetCache::Init();
  engine::Time::SetScale(0);
  // Loading advances with game time, so three seconds at scale 0 do not finish it.
  engine::Scene::RunFor(3);
  EXPECT_FALSE(AssetCache::didInit);
  engine::Time::SetScale(1);
  engine::Scene::RunFor(3);
  EXPECT_TRUE(AssetCache::didInit);
  EXPECT_NE(AssetCache::GetUnitPrefab(UnitType::ARCHER), nullptr);
  EXPECT_THAT(log.errors, testing::IsEmpty());
  AssetCache::Instance->SetEnabled(false);
  EXPECT_FALSE(AssetCache::didInit);
}

}  // namespace
}  // namespace quillmar
