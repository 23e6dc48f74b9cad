/*
 * Holds each group's fade as two end volumes and works out the current one when asked, from a
 * start time and length that all groups share, so nothing runs per frame. Separately it counts
 * pauses and tells the device only of the first and the last.
 */
#include "platform/audio/mixer.h"

#include <map>
#include <unordered_map>

#include "platform/audio/audio_device.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace engine::Mixer {
namespace {

using Snapshots = std::map<std::string, std::map<std::string, float>>;

const bool kChecked = RegisterTable<Snapshots>("Mixer");

struct Fade {
  float from = 1, to = 1;
};

std::unordered_map<Name, Fade> fades;
float fadeStart = 0, fadeSeconds = 0;
int pauses = 0;

}  // namespace

void TransitionTo(std::string_view snapshot, float seconds) {
  static const auto snapshots = LoadTable<Snapshots>("Mixer");
  const auto wanted = snapshots.find(std::string(snapshot));
  if (wanted == snapshots.end()) return LogError("Mixer.json: no snapshot \"{}\"", snapshot);

  // Has to be read before the loops below add entries.
  const bool isFirst = fades.empty();
  // GroupVolume still uses the old start time here, so an interrupted fade goes on from the volume
  // it had reached.
  for (auto& [group, fade] : fades) fade = {GroupVolume(group), 1};
  for (const auto& [group, volume] : wanted->second) fades[group].to = volume;
  fadeStart = Time::RealNow();
  fadeSeconds = isFirst ? 0 : seconds;
}

float GroupVolume(Name group) {
  const auto fade = fades.find(group);
  if (fade == fades.end()) return 1;
  // A length of 0 takes the end volume directly, without dividing by zero.
  return Lerp(fade->second.from, fade->second.to, fadeSeconds > 0 ? (Time::RealNow() - fadeStart) / fadeSeconds : 1);
}

void Pause() {
  if (pauses++ == 0) AudioDevice::SetPaused(true);
}

void Resume() {
  if (pauses > 0 && --pauses == 0) AudioDevice::SetPaused(false);
}

bool IsPaused() { return pauses > 0; }

}  // namespace engine::Mixer
