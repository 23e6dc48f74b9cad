/*
 * Hands out numbered slots whose generations tell a Ref whether its target still lives; freed
 * slots are used again under a higher generation.
 */
#include "platform/core/ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations, unused;
};

Slots& TheSlots() {
  static auto& slots = *new Slots;  // static objects are tracked too, and go in any order
  return slots;
}

}  // namespace

std::uint32_t* Tracked::generations = nullptr;

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slot = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    // push_back may have moved the array, so the shared pointer is taken again.
    generations = slots.generations.data();
  } else {
    slot = slots.unused.back();
    slots.unused.pop_back();
  }
  generation = generations[slot];
}

Tracked::~Tracked() {
  // A target made at generation 0 leaves 2 behind, so an old Ref sees a difference of 2 and
  // throws.
  generations[slot] = generation + 2;
  TheSlots().unused.push_back(slot);
}

void detail::ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

}  // namespace engine
