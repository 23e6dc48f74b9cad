#pragma once

#include <map>
#include <string>

#include "platform/tween/clip_player.h"

namespace engine {

/// Named states, each with a clip, and the triggers and bools that lead from one to another. Each time it is enabled
/// it begins in its start state.
class Animator : public ClipPlayer {
 public:
  /// Takes the trigger's transition, or else plays the state of the same name.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Enters a state at that fraction of its clip.
  void Play(std::string_view name, float fraction = 0);
  const std::string& state() const { return stateName; }
  bool IsInState(std::string_view name) const { return stateName == name; }

  void Describe(Fields& fields) override;
  void Listen(Messages& messages) override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

 private:
  /// Without a trigger or a bool it is taken when the clip of `from` ends.
  struct Transition {
    std::string from, to, trigger, when, unless;
    void Describe(Fields& fields);
  };

  bool Leaves(const Transition& transition) const { return transition.from.empty() || transition.from == stateName; }
  const Transition* DueTransition() const;

  std::map<std::string, Clip> states;
  std::vector<Transition> transitions;
  std::map<std::string, bool> bools;
  std::string start, stateName;
};

}  // namespace engine
