#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/skeleton/skeleton_clip.h"
#include "platform/tween/ease.h"

// A skeleton file as it is written, once the files that it extends are merged in. docs/figures.md explains the fields.

namespace engine::skeleton_file {

/// The members of an object in their order, without those that a later file has set to null.
template <class T>
struct Listing {
  struct Entry {
    std::string name;
    T value;
  };
  std::vector<Entry> entries;

  void Read(const Json& json, Source& source) {
    if (json.IsNull()) return;
    for (const auto& [key, member] : json.members())
      if (!member.IsNull()) detail::Enter(source, key, member, entries.emplace_back(Entry{key}).value);
  }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
};

/// [x, y], [x, y, angle] or [x, y, angle, scale].
struct Place {
  BonePose pose;
  void Read(const Json& json, Source& source);
};

struct Bone {
  std::string parent;
  Place at;
  void Describe(Fields& fields) { fields("parent", parent)("at", at); }
};

/// The two bones above `end`, which bend so that it reaches a target.
struct Limb {
  std::string end;
  /// 1 puts the joint anticlockwise of the line to the target, like a knee; -1 clockwise, like an elbow.
  float bend = 1;
  /// The target is a direction and a reach from the limb's start, and so moves in arcs; otherwise it is a point.
  bool swings = false;
  /// A bone that the limb may take hold of instead.
  std::string holds;
  void Describe(Fields& fields) { fields("end", end)("bend", bend)("swings", swings)("holds", holds); }
};

/// A bone that turns and stretches to end on another one.
struct Rope {
  std::string to;
  float length = 1;
  void Describe(Fields& fields) { fields("to", to)("length", length); }
};

struct Slot {
  std::string bone;
  int layer = 0;
  Color color;
  Place at;
  bool halo = true;
  void Describe(Fields& fields) { fields("bone", bone)("layer", layer)("color", color)("at", at)("halo", halo); }
};

/// How a figure changes its colours for the other side.
struct Sides {
  std::string palette, prefix, leader;
  std::vector<std::string> slots;
  bool startsRecoloured = false;
  std::optional<Color> rim;
  void Describe(Fields& fields) {
    fields("palette", palette)("prefix", prefix)("leader", leader)("slots", slots);
    fields("startsRecoloured", startsRecoloured)("rim", rim);
  }
};

/// [time, pose] or [time, pose, the ease that leads to it]. The pose is a name or is written in place.
struct Key {
  float time = 0;
  Json pose;
  Ease ease = Ease::kInOutSine;
  void Read(const Json& json, Source& source);
};

/// [time, name], or [time, name, text, number].
struct Event {
  SkeletonEvent event;
  void Read(const Json& json, Source& source);
};

/// [amplitude, cycles in the clip, phase in turns]: a sine that is added to one channel.
struct Wave {
  float amplitude = 0, cycles = 1, phase = 0;
  void Read(const Json& json, Source& source);
};

/// Carries the feet round once in the clip, so that each stays where it landed while the figure moves at `speed`.
struct Gait {
  /// World units to a second of the clip; negative walks backwards.
  float speed = 0;
  /// The fraction of the clip for which a foot is down.
  float contact = 0.5f;
  float lift = 0;
  /// How far a lifted foot tips, in degrees.
  float roll = 0;
  /// The limbs, which land in turn.
  std::vector<std::string> feet;
  /// Raised at every landing, its time counted from there.
  std::optional<Event> step;
  void Describe(Fields& fields) {
    fields("speed", speed)("contact", contact)("lift", lift)("roll", roll)("feet", feet)("step", step);
  }
};

struct Clip {
  float length = 0;
  float fade = 0.12f;
  /// Moves only this bone and those below it.
  std::string only;
  std::vector<Key> keys;
  std::vector<Event> events;
  Listing<Wave> waves;
  std::optional<Gait> gait;
  void Describe(Fields& fields) {
    fields("length", length)("fade", fade)("only", only)("keys", keys)("events", events)("waves", waves)("gait", gait);
  }
};

struct File {
  float scale = 1, height = 1;
  Listing<Bone> bones;
  Listing<Limb> limbs;
  Listing<Rope> ropes;
  Listing<Slot> slots;
  std::optional<Sides> sides;
  /// By skin, then by "slot" or "slot:attachment": a sprite's path.
  Listing<Listing<std::string>> skins;
  /// Skins that are made of other skins.
  Listing<std::vector<Name>> outfits;
  std::vector<Name> wears;
  Json poses;
  Listing<Clip> clips;
  std::optional<Color> rim;

  void Describe(Fields& fields) {
    fields("scale", scale)("height", height)("rim", rim)("bones", bones)("limbs", limbs)("ropes", ropes)("slots",
                                                                                                         slots);
    fields("sides", sides)("skins", skins)("outfits", outfits)("wears", wears)("poses", poses)("clips", clips);
  }
};

/// Reports wrong and unknown fields; throws ContentError for a missing file or a circle of files or clips.
File Read(const std::string& path);

/// The value, or a ContentError that says `no bone "Tail"`.
template <class T>
auto Need(const T& found, std::string_view kind, std::string_view name) {
  if (!found) throw ContentError(fmt::format("no {} \"{}\"", kind, name));
  return *found;
}

/// Runs `work`, and puts `place` before the message of a fault in it.
template <class F>
auto At(std::string_view place, F work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("{}: {}", place, error.what()));
  }
}

/// Deeper chains of "extends", "like" or "from" are taken for circles.
inline constexpr int kMaxDepth = 12;

}  // namespace engine::skeleton_file
