// What a Unit does on its clips' events: blows land and feet fall.

#include "battle/effects/small_effects.h"
#include "battle/pools/asset_cache.h"
#include "battle/units/unit.h"
#include "battle/units/unit_support.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

// Clips spell the hit event both ways, and OnEvent accepts either.
const engine::Name kHitEvent = "Hit", kLowerCaseHitEvent = "hit", kSoundEvent = "Sound";

constexpr SoundCue kThumpCue{0.6f, SoundCue::kAnywhere, 100, MixerGroup::DUCK1};
constexpr int kEventSoundPriority = 200;
constexpr int kHeavyStepPriority = 255;

/// Where a giant's clip brings its weapon down.
struct Slam {
  engine::Name clip;
  float reach;
  bool growsWithGiant;
};
// The reach is measured from the giant's position along its facing. The third clip's reach stays
// the same whatever the giant's size.
const std::array<Slam, 3> kSlams{{{"Attack_1", 2.77f, true}, {"Attack_2", 1.2f, true}, {"Attack_3", 3.7f, false}}};

bool IsGreatGiant(UnitType type) { return type == UnitType::GIANT_BOSS || type == UnitType::GIANT_LEADER; }

}  // namespace

void Unit::OnEvent(const engine::SkeletonEvent& event) {
  // Sounds are handled before the check for an AI, so a mere actor still has its footsteps.
  if (event.name == kSoundEvent) return PlayEventSound(event);
  // An instance that was never enlisted is only an actor.
  if (!ai || (event.name != kHitEvent && event.name != kLowerCaseHitEvent)) return;
  // The slam is marked before the blow is dealt, and it shows even if the blow finds nobody.
  if (type == Type::GIANT || IsGreatGiant(type)) MarkGroundSlam();
  type == Type::MINER ? Mine() : Hit();
}

void Unit::MarkGroundSlam() const {
  const engine::Vec3 here = position();
  PlaySound("GiantThump", here, kThumpCue);
  // Stays 0 if none of the listed clips is playing, which puts the effect at the giant's own
  // position.
  float reach = 0;
  for (const Slam& slam : kSlams) {
    // A giant at scale 1.5 slams 2.77 * 1.5 = 4.155 ahead in its first attack, but 3.7 in its
    // third at any scale.
    if (IsPlaying(slam.clip)) reach = slam.reach * (slam.growsWithGiant ? object().localScale().x : 1);
  }
  engine::Object& effect = AssetCache::GetEffect("GroundSlam");
  // The second y serves as the depth, so the effect is sorted with the figures in the same row.
  effect.GetInChildren<GroundSlam>(true)->object().SetPosition({here.x + directionFacing * reach, here.y, here.y});
}

void Unit::PlayEventSound(const engine::SkeletonEvent& event) const {
  std::string sound = event.text;
  // Line breaks in the event's text would spoil the lookup by name. A text made up of nothing else
  // ends as no sound.
  std::erase_if(sound, [](char letter) { return letter == '\n' || letter == '\r'; });
  if (sound.empty()) return;

  const auto play = [&](std::string_view name, int priority, MixerGroup group) {
    // An event number of 0 is taken as 1, so an event that leaves it at zero still plays at the
    // normal value.
    PlaySound(name, position(), {event.number == 0 ? 1 : event.number, SoundCue::kAnywhere, priority, group});
  };
  const bool isStep = sound == "Step";
  // A giant's own step is laid over the common one: a GIANT plays FootstepGiant at priority 255
  // and then FootstepGrass at 200.
  if (isStep && type == Type::GIANT) play("FootstepGiant", kHeavyStepPriority, MixerGroup::DUCK3);
  if (isStep && IsGreatGiant(type)) play("FootstepBossGiant", kHeavyStepPriority, MixerGroup::DUCK1);
  play(isStep ? std::string_view("FootstepGrass") : sound, kEventSoundPriority, MixerGroup::DUCK2);
}

}  // namespace quillmar
