#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Something a Ref can point at, and that can own callbacks: objects, components, and any class that derives from it.
/// Main thread only.
class Tracked {
 public:
  Tracked();
  /// A copy has a life of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  bool destroyed() const { return generations[slot] != generation; }

 protected:
  /// From now on every Ref reads as none, though the memory is still there.
  void MarkDestroyed() { generations[slot] = generation + 1; }

 private:
  template <class T>
  friend class Ref;

  /// By slot: the generation while alive, one more once destroyed, two more once freed.
  static std::uint32_t* generations;
  std::uint32_t slot, generation;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}

/// A pointer that reads as none once its target is destroyed. T may be incomplete. It converts to and from T*, so
/// functions take plain pointers and only fields and captures need a Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) *this = Ref(target, *target);
  }
  /// For a target that is not Tracked itself (an interface, a member) and lives as long as `life`.
  Ref(T* target, const Tracked& life) : target(target), slot(life.slot), generation(life.generation) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target(other.get()), slot(other.slot), generation(other.generation) {}

  T* get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
  operator T*() const { return get(); }
  /// Throws for none. A target destroyed in this frame can still be reached, so a handler may carry on after
  /// destroying its own popup.
  T* operator->() const {
    if (!target || Tracked::generations[slot] - generation > 1) detail::ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::uint32_t slot = 0, generation = 0;
};

}  // namespace engine
