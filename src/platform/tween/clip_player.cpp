/*
 * Moves one clip along its time and writes the values at that time into the objects that its
 * tracks name. Begin finds the targets and shows the first pose; Advance adds the frame's time,
 * queues the events that it passed and poses again. The events wait in a list shared by all
 * players until the kAnimationEvents stage, so their handlers do not run in the middle of a pose.
 */
#include "platform/tween/clip_player.h"

#include "platform/core/log.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/clip_data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/signal.h"

namespace engine {
namespace {

/// Sums of frame lengths fall a hair short of the round times that they stand for.
constexpr float kTimeSlack = 1e-4f;

struct DueEvent {
  Ref<Object> sender;
  std::string message;
};

std::vector<DueEvent>& DueEvents() {
  static auto& events = *new std::vector<DueEvent>;
  return events;
}

// Taking the list out first lets a handler queue new events without disturbing the loop; those
// wait for the next delivery.
void DeliverEvents() {
  for (const DueEvent& event : std::exchange(DueEvents(), {}))
    if (event.sender) Guarded(event.message, [&] { MessageBindings(event.message).Send(*event.sender, {}); });
}

const bool kHooked = Scene::AtStage(Stage::kAnimationEvents, DeliverEvents);

Object* FindTarget(Object& player, const std::string& path) { return path == "." ? &player : player.Find(path); }

void SetAlpha(Object& target, float alpha) {
  // An existing CanvasGroup goes before a Graphic, and an object with neither gets a new group.
  auto* group = target.Get<CanvasGroup>();
  if (auto* graphic = group ? nullptr : target.Get<Graphic>()) return graphic->SetAlpha(alpha);
  (group ? *group : target.Add<CanvasGroup>()).alpha = alpha;
}

void SetSprite(Object& target, Sprite sprite) {
  if (auto* image = target.Get<Image>()) {
    image->sprite = sprite;
  } else {
    target.Require<SpriteRenderer>().sprite = sprite;
  }
}

void PoseObject(Object& target, const ObjectTracks& tracks, float time) {
  if (tracks.position) target.SetAnchoredPosition(tracks.position.Blended(time));
  if (tracks.scale) target.SetLocalScale(tracks.scale.Blended(time));
  if (tracks.rotation) target.SetLocalRotation(tracks.rotation.Blended(time));
  if (tracks.color) target.Require<Graphic>().color = tracks.color.Blended(time);
  if (tracks.alpha) SetAlpha(target, Clamp01(tracks.alpha.Blended(time)));
  if (tracks.fill) target.Require<Image>().fillAmount = tracks.fill.Blended(time);
  if (tracks.sprite) SetSprite(target, tracks.sprite.Held(time));
  // Last, so that the object already has its pose when it is switched on.
  if (tracks.active) target.SetActive(tracks.active.Held(time));
}

Clock UsualClock(const Object& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas && !canvas->isWorld() ? Clock::kReal : Clock::kScaled;
}

}  // namespace

void ClipPlayer::Describe(Fields& fields) { fields("speed", speed)("clock", clock); }

void ClipPlayer::CheckTargets(const Clip& clip, Fields& fields) const {
  if (!clip) return;
  for (const auto& [path, tracks] : clip.data()->tracks)
    if (!FindTarget(object(), path)) fields.Fail(fmt::format("no object \"{}\" for clip \"{}\"", path, clip.name()));
}

void ClipPlayer::Begin(const Clip& clip, float fraction) {
  current = clip;
  playing = atFirstFrame = static_cast<bool>(clip);
  time = clip.length() * Clamp01(fraction);
  targets.clear();
  if (!clip) return;
  // One entry for each track in map order, null where the object is missing, since Pose pairs
  // tracks and targets by position.
  for (const auto& [path, tracks] : clip.data()->tracks) targets.emplace_back(FindTarget(object(), path));
  Pose();
}

void ClipPlayer::Advance() {
  if (!playing) return;
  const float delta = Time::Delta(clock ? *clock : UsualClock(object())) * speed;
  if (delta <= 0) return;
  const float length = current.length();
  // QueueEvents leaves out its lower bound, so the first frame starts a little earlier to include
  // an event at the very start.
  const float from = std::exchange(atFirstFrame, false) ? time - kTimeSlack : time;
  time += delta;
  if (time + kTimeSlack < length) {
    QueueEvents(from, time);
  } else if (current.data()->loop) {
    QueueEvents(from, length);
    // A time just short of the end is lifted to it, or else it would not wrap. With a length of 1,
    // 0.99995 becomes 0 and 1.25 becomes 0.25.
    time = std::fmod(std::max(time, length), length);
    QueueEvents(-kTimeSlack, time);
  } else {
    QueueEvents(from, time = length);
    playing = false;
  }
  Pose();
}

void ClipPlayer::Pose() {
  // The copy keeps the tracks alive if posing starts another clip, which replaces `current`.
  const Clip posed = current;
  std::size_t index = 0;
  for (const auto& [path, tracks] : posed.data()->tracks) {
    if (current != posed) return;  // something that it activated has started another clip
    Object* target = targets[index++];
    if (!target) continue;
    PoseObject(*target, tracks, time);
    if (tracks.offset) Shift(*target, tracks.offset.Blended(time), static_cast<bool>(tracks.position));
  }
}

void ClipPlayer::Shift(Object& target, Vec2 offset, bool fromRest) {
  auto entry = std::find_if(offsets.begin(), offsets.end(), [&](const auto& each) { return each.first == &target; });
  if (entry == offsets.end()) entry = offsets.insert(entry, {&target, {}});
  const Vec2 before = std::exchange(entry->second, offset);
  // After a position track the object stands at its rest position and needs the whole offset;
  // otherwise it still holds the earlier one, so going from 4 to 10 adds 6. The record outlives
  // the clip, so the next clip's offset replaces what this one left.
  target.SetAnchoredPosition(target.anchoredPosition() + (fromRest ? offset : offset - before));
}

void ClipPlayer::QueueEvents(float from, float to) {
  for (const auto& event : current.data()->events.keys)
    if (event.time > from && event.time <= to) DueEvents().push_back({&object(), event.value});
}

}  // namespace engine
