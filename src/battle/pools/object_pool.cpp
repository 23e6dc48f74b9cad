/*
 * Hands out copies of one template and takes them back, using the active flag as the only mark of
 * being in use. `Get` searches for an inactive instance and makes a new one when there is none, so
 * a pool grows with demand and does not shrink by itself.
 */
#include "battle/pools/object_pool.h"

namespace quillmar {

using engine::Object;

ObjectPool::ObjectPool(engine::Prefab prefab, Object* parent, int initialSize) : prefab(prefab) {
  Grow(parent, initialSize);
}

Object& ObjectPool::Get(Object* parent) {
  for (auto entry = pool.begin(); entry != pool.end();) {
    Object* instance = entry->instance;
    if (!instance) {
      // An instance destroyed elsewhere leaves an empty reference, which is dropped on the way.
      entry = pool.erase(entry);
    } else if (instance->activeInScene()) {
      ++entry;
    } else {
      // An instance under a hidden parent also counts as free, so it must come home before
      // activation can show it.
      BringHome(*entry);
      instance->SetActive(true);
      return *instance;
    }
  }
  Object& instance = Grow(parent);
  instance.SetActive(true);
  return instance;
}

/// A taker may have hung the instance on something else, which would go on carrying, scaling and hiding it.
void ObjectPool::BringHome(const Entry& entry) const {
  Object& instance = *entry.instance;
  if (instance.parent() == entry.home) return;
  instance.SetActive(false);
  instance.SetParent(entry.home, false);
  instance.SetLocalScale(prefab.Prototype().localScale());
  instance.SetLocalRotation(prefab.Prototype().localRotation());
}

Object& ObjectPool::Grow(Object* parent) { return Enlist(prefab.Instantiate(parent)); }

void ObjectPool::Grow(Object* parent, int initialSize) {
  for (int i = 0; i < initialSize; ++i) Enlist(prefab.InstantiateInactive(parent));
}

Object& ObjectPool::Enlist(Object& instance) {
  instance.SetName(instance.name() + "(Clone)");
  pool.push_back({&instance, instance.parent()});
  return instance;
}

void ObjectPool::PutAllPool() {
  // The loop below follows each reference, so the empty ones have to go first.
  std::erase_if(pool, [](const Entry& entry) { return !entry.instance; });
  for (const Entry& entry : pool) {
    // `BringHome` returns early for an instance already at home, so it cannot be relied on to
    // deactivate.
    entry.instance->SetActive(false);
    BringHome(entry);
  }
}

}  // namespace quillmar
