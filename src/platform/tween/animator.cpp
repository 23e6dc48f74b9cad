/*
 * Keeps the name of one current state and starts that state's clip through the ClipPlayer base.
 * Play is the one way into a state: triggers lead to it at once, while bools and ended clips are
 * looked at in OnAnimate, before the clip moves on. In both cases the first fitting transition in
 * authored order wins.
 */
#include "platform/tween/animator.h"

#include "platform/core/log.h"

namespace engine {
namespace {
const bool kRegistered = Register<Animator>();
}

void Animator::SetTrigger(std::string_view name) {
  bool known = false;
  for (const Transition& transition : transitions) {
    if (transition.trigger != name) continue;
    if (Leaves(transition)) return Play(transition.to);
    // A trigger that some transition names, but none from the present state, does nothing; the
    // state of the same name is tried only if no transition knows the trigger.
    known = true;
  }
  if (!known) Play(name);
}

void Animator::SetBool(std::string_view name, bool value) { bools[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const {
  const auto entry = bools.find(std::string(name));
  return entry != bools.end() && entry->second;
}

void Animator::Play(std::string_view name, float fraction) {
  const auto entry = states.find(std::string(name));
  if (entry == states.end()) return LogError("{} has no animator state \"{}\"", object().Path(), name);
  // Set before Begin, because showing the pose may activate something that asks for another state.
  stateName = entry->first;
  Begin(entry->second, fraction);
}

const Animator::Transition* Animator::DueTransition() const {
  for (const Transition& transition : transitions) {
    // Skipping the current state keeps a bool that stays true from restarting its clip every
    // frame.
    if (!transition.trigger.empty() || !Leaves(transition) || transition.to == stateName) continue;
    if (transition.when.empty() && transition.unless.empty()) {
      if (!IsPlaying()) return &transition;
    } else if ((transition.when.empty() || GetBool(transition.when)) && !GetBool(transition.unless)) {
      return &transition;
    }
  }
  return nullptr;
}

void Animator::Transition::Describe(Fields& fields) {
  fields("from", from)("to", to)("trigger", trigger)("when", when)("unless", unless);
}

void Animator::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields("states", states)("start", start)("transitions", transitions);
  for (const auto& [name, each] : states) CheckTargets(each, fields);
  const auto check = [&](const std::string& name) {
    if (!states.contains(name)) fields.Fail(fmt::format("no state \"{}\"", name));
  };
  if (!start.empty()) check(start);
  for (const Transition& transition : transitions) {
    if (!transition.from.empty()) check(transition.from);
    check(transition.to);
  }
}

void Animator::Listen(Messages& messages) {
  messages("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
}

void Animator::OnEnable() {
  // A state may have been asked for while the object was being activated.
  if (!stateName.empty() || start.empty()) return;
  // A state that a bool leads to is a resting place: the object begins there, and is not seen arriving.
  const bool resting = std::any_of(transitions.begin(), transitions.end(), [this](const Transition& each) {
    return each.to == start && !(each.when.empty() && each.unless.empty());
  });
  Play(start, resting ? 1 : 0);
}

void Animator::OnDisable() {
  // OnEnable leaves a named state alone, so without this the next enabling would not begin in the
  // start state. The bools keep their values.
  stateName.clear();
  Stop();
}

void Animator::OnAnimate() {
  if (const Transition* transition = DueTransition()) Play(transition->to);
  Advance();
}

}  // namespace engine
