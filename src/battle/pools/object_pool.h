#pragma once

#include <vector>

#include "platform/scene/prefab.h"

namespace quillmar {

/// The instances of one template. An instance is taken while it is active, and given back by deactivating it.
class ObjectPool {
 public:
  ObjectPool(engine::Prefab prefab, engine::Object* parent, int initialSize);

  /// The first free instance, activated. `parent` is for a new one.
  engine::Object& Get(engine::Object* parent);
  /// One more instance, as the template makes it.
  engine::Object& Grow(engine::Object* parent);
  /// That many more, all free.
  void Grow(engine::Object* parent, int initialSize);
  void PutAllPool();

  int size() const { return static_cast<int>(pool.size()); }

 private:
  struct Entry {
    engine::Ref<engine::Object> instance;
    /// The parent it was made under.
    engine::Ref<engine::Object> home;
  };

  engine::Object& Enlist(engine::Object& instance);
  void BringHome(const Entry& entry) const;

  std::vector<Entry> pool;
  engine::Prefab prefab;
};

}  // namespace quillmar
