/*
 * Keeps a list of clips and one automatic clip, finds them by name and hands them to the
 * ClipPlayer base, which does the playing.
 */
#include "platform/tween/animation.h"

#include "platform/core/log.h"

namespace engine {
namespace {
const bool kRegistered = Register<Animation>();
}

bool Animation::Play(std::string_view name) {
  const Clip named = FindClip(name);
  if (named) Play(named);
  return static_cast<bool>(named);
}

void Animation::AddClip(const Clip& clip) {
  // A clip of the same name gives way and the new one goes to the end, so indices for ClipAt may
  // shift.
  std::erase_if(clips, [&](const Clip& each) { return each.name() == clip.name(); });
  clips.push_back(clip);
}

Clip Animation::FindClip(std::string_view name) const {
  for (const Clip& each : clips)
    if (each.name() == name) return each;
  // The listed clips come first, so one of them hides an automatic clip of the same name.
  return automatic.name() == name ? automatic : Clip();
}

void Animation::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields("clips", clips)("play", automatic);
  for (const Clip& each : clips) CheckTargets(each, fields);
  CheckTargets(automatic, fields);
}

void Animation::Listen(Messages& messages) {
  messages("Play", [this](const std::string& name) {
    if (!Play(name)) LogError("{} has no clip \"{}\"", object().Path(), name);
  });
}

void Animation::OnEnable() {
  if (automatic) Play(automatic);
}

}  // namespace engine
