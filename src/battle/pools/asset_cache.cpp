/*
 * Loads the templates a few at a time and hands out battle objects from one pool per unit kind,
 * effect name or resource path. `Init` starts the loading routine, which fills units, then
 * effects, then spells, and sets `didInit` as its last step. The pools are shared by the static
 * methods and hang their objects under `root`, so the cache's object must be awake first.
 * Disabling it drops the pools, and a later `Init` loads them again.
 */
#include "battle/pools/asset_cache.h"

#include <map>
#include <unordered_map>

#include "battle/pools/object_pool.h"
#include "battle/seam/level_rules.h"
#include "battle/spells/spell.h"
#include "battle/units/unit.h"
#include "platform/core/log.h"

namespace quillmar {
namespace {

using engine::Object;
using engine::Prefab;

const bool kRegistered = engine::Register<AssetCache>();

/// The wait between two batches of loading, which lets the screen draw.
constexpr float delayInit = 0.05f;
constexpr std::size_t kUnitBatches = 5, kEffectBatches = 10;
constexpr int kUnitsPerPool = 2;

/// A spell's template, with its authored values at hand.
struct SpellTemplate {
  Prefab prefab;
  Spell* spell;
};

std::map<UnitType, Prefab> unitPrefabs;
std::map<UnitType, ObjectPool> units;
std::unordered_map<engine::Name, Prefab> effectPrefabs;
std::unordered_map<engine::Name, ObjectPool> effects;
/// Made on demand, by resource path.
std::map<std::string, ObjectPool> other;
std::vector<SpellTemplate> spells;

void DropUnitsAndEffects() {
  unitPrefabs.clear();
  units.clear();
  effectPrefabs.clear();
  effects.clear();
}

void AddUnit(Prefab prefab) {
  const Unit* unit = prefab.Get<Unit>();
  // A template without a `Unit` at its root is passed over.
  if (!unit) return;
  unitPrefabs[unit->prefabType] = prefab;
  // `try_emplace` leaves an existing pool alone, so of two templates of one kind the first keeps
  // the pool and the second is reported.
  if (!units.try_emplace(unit->prefabType, prefab, AssetCache::root, kUnitsPerPool).second)
    engine::ReportContentError(prefab.path() + ": a second template of its kind");
}

void AddEffect(Prefab prefab) {
  effectPrefabs[prefab.name()] = prefab;
  if (!effects.try_emplace(prefab.name(), prefab, AssetCache::root, 1).second)
    engine::ReportContentError(prefab.path() + ": a second effect of its name");
}

engine::Routine LoadInBatches(const char* folder, std::size_t batches, void (*add)(Prefab)) {
  const std::vector<Prefab> templates = Prefab::LoadAll(folder);
  co_await engine::Seconds(delayInit);
  // The division rounds down, so a remainder makes an extra batch: 23 templates in 5 batches give
  // a size of 4 and waits before templates 0, 4, 8, 12, 16 and 20.
  const std::size_t batchSize = templates.size() / batches;
  for (std::size_t i = 0; i < templates.size(); ++i) {
    // With fewer templates than batches the size is 0. Testing that first avoids a remainder by
    // zero, and there is a single wait before the first template.
    if (batchSize > 0 ? i % batchSize == 0 : i == 0) co_await engine::Seconds(delayInit);
    add(templates[i]);
  }
  co_await engine::Seconds(delayInit);
}

const SpellTemplate* FindSpell(ShopData::Item item) {
  const auto found = std::ranges::find(spells, item, [](const SpellTemplate& each) { return each.spell->item; });
  return found == spells.end() ? nullptr : &*found;
}

template <class Map>
Object* PrototypeOf(const Map& prefabs, const typename Map::key_type& key) {
  // A lookup with `find` adds no entry for an unknown key, and the caller gets null instead of an
  // exception.
  const auto found = prefabs.find(key);
  return found == prefabs.end() ? nullptr : &found->second.Prototype();
}

}  // namespace

void AssetCache::Init(bool /*lightInitForShop*/) {
  if (!Instance) Object::Create("AssetCache").Add<AssetCache>();
  // `OnWake` sets `Instance`, so it must have run for a newly made object by this line.
  if (didInit || Instance->loading.IsRunning()) return;
  engine::LogInfo("Init the asset cache");
  // Clears what a load that never reached its end may have left, so its templates are not reported
  // as duplicates.
  DropUnitsAndEffects();
  Instance->loading = Instance->StartRoutine(Instance->LoadASync());
}

engine::Routine AssetCache::LoadASync() {
  co_await LoadInBatches("Units", kUnitBatches, AddUnit);
  co_await LoadInBatches("Effects", kEffectBatches, AddEffect);
  // `OnDisable` keeps this list, so without the clearing a second load would enter each spell
  // twice.
  spells.clear();
  for (const Prefab prefab : Prefab::LoadAll("Spells"))
    if (auto* spell = prefab.Get<Spell>()) spells.push_back({prefab, spell});
  didInit = true;
}

Object& AssetCache::GetUnit(UnitType unitType) {
  const auto found = units.find(unitType);
  if (found == units.end()) throw std::out_of_range(fmt::format("no unit {}", engine::EnumName(unitType)));
  return found->second.Get(root);
}

Object& AssetCache::GetEffect(engine::Name effect) {
  const auto found = effects.find(effect);
  if (found == effects.end()) throw std::out_of_range(fmt::format("no effect {}", effect.str()));
  return found->second.Get(root);
}

// Spells have no pool map of their own: the template's path leads into the one for any other
// object.
Spell& AssetCache::GetSpellInstance(ShopData::Item item) {
  const SpellTemplate* found = FindSpell(item);
  if (!found) throw std::out_of_range(fmt::format("no spell {}", engine::EnumName(item)));
  return GetGameObject(found->prefab.path()).Require<Spell>();
}

// The parent counts only when an instance has to be made. A reused one returns to the parent it
// was first made under, whatever is passed here.
Object& AssetCache::GetGameObject(const std::string& path, Object* parent) {
  if (!parent) parent = root;
  auto found = other.find(path);
  if (found == other.end()) found = other.try_emplace(path, Prefab::Load(path), parent, 1).first;
  return found->second.Get(parent);
}

LevelRules& AssetCache::GetLevel(std::string_view path) { return Prefab::Load(path).Instantiate<LevelRules>(root); }

Object* AssetCache::GetUnitPrefab(UnitType unitType) { return PrototypeOf(unitPrefabs, unitType); }

Object* AssetCache::GetEffectPrefab(engine::Name effectName) { return PrototypeOf(effectPrefabs, effectName); }

Spell* AssetCache::GetSpellPrefab(ShopData::Item item) {
  const SpellTemplate* found = FindSpell(item);
  return found ? found->spell : nullptr;
}

void AssetCache::PutAllPool() {
  for (auto& [kind, pool] : units) pool.PutAllPool();
  for (auto& [name, pool] : effects) pool.PutAllPool();
  for (auto& [path, pool] : other) pool.PutAllPool();
}

void AssetCache::OnWake() {
  root = &object();
  Instance = this;
}

void AssetCache::OnDisable() {
  // Stopped before the maps are emptied, so that the routine cannot go on filling them afterwards.
  loading.Stop();
  DropUnitsAndEffects();
  other.clear();
  didInit = false;
  engine::LogInfo("Destroy the asset cache");
}

}  // namespace quillmar
