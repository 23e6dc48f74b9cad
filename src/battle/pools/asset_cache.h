#pragma once

#include <string>
#include <string_view>

#include "data/economy/shop_data.h"
#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace quillmar {

class LevelRules;
class Spell;

/// The one source of battle objects: it loads the unit, effect and spell templates over several frames and keeps a pool
/// for each. Its object stands in the world at the origin, stays active between battles and parents the instances.
class AssetCache : public engine::Component {
 public:
  static inline engine::Ref<AssetCache> Instance;
  static inline engine::Ref<engine::Object> root;
  /// Nothing may be taken before loading has finished.
  static inline bool didInit = false;

  /// Starts loading, unless that has been done or is under way. Makes the cache's object when the scene has none.
  static void Init(bool lightInitForShop = false);

  /// An active instance. These throw std::out_of_range when there is no such template.
  static engine::Object& GetUnit(UnitType unitType);
  static engine::Object& GetEffect(engine::Name effect);
  static Spell& GetSpellInstance(ShopData::Item item);
  /// The effect's root component of that class.
  template <class T>
  static T& GetEffect(engine::Name effect) {
    return GetEffect(effect).Require<T>();
  }
  /// An active instance of any template, pooled by its path; without a parent it goes under `root`.
  static engine::Object& GetGameObject(const std::string& path, engine::Object* parent = nullptr);
  /// A fresh instance under `root`, which the caller destroys.
  static LevelRules& GetLevel(std::string_view path);

  /// The templates, for reading only; none when not loaded.
  static engine::Object* GetUnitPrefab(UnitType unitType);
  static engine::Object* GetEffectPrefab(engine::Name effectName);
  static Spell* GetSpellPrefab(ShopData::Item item);

  /// Gives every pooled object back.
  static void PutAllPool();

  void OnWake() override;
  void OnDisable() override;

 private:
  engine::Routine LoadASync();

  engine::RoutineHandle loading;
};

}  // namespace quillmar
