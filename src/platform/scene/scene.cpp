/*
 * Drives the scene: it runs each frame as a fixed sequence of component steps and registered
 * stages, and owns the root of the object tree. Components enter the step lists once they have
 * started and leave them when disabled. Changes made in the middle of a frame are deferred:
 * removed entries leave gaps and destroyed objects keep their memory until FreeDestroyed runs near
 * the frame's end. All of this shares one State, which is never deleted.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/scene/scheduler.h"

namespace engine {
namespace {

/// The components that take one step, in the order they were enabled. Leaving makes a gap until the frame ends, so
/// that a step may disable any component.
struct StepList {
  // A null entry is a gap. Each component holds its own position here in stepIndex, so leaving
  // needs no search.
  std::vector<Component*> components;
  bool hasGaps = false;
};

struct State {
  std::array<StepList, 4> steps;
  std::vector<Ref<Component>> unstarted;
  // Owns the trees that Destroy has unlinked, until FreeDestroyed.
  std::vector<std::unique_ptr<Object>> destroyed;
  // Indexed by stage, so no stage may have a value above kFrameEnd.
  std::array<std::vector<void (*)()>, static_cast<int>(Stage::kFrameEnd) + 1> stages;
  std::vector<void (*)()> resets;
};

State& TheState() {
  static auto& state = *new State;  // objects are ended by Shutdown, not by the order of static destructors
  return state;
}

// Runs the work in the order it was registered. The loop holds iterators, so work must not
// register more for the same stage while it runs.
void RunStage(Stage stage) {
  for (const auto work : TheState().stages[static_cast<int>(stage)]) Guarded(EnumName(stage), work);
}

}  // namespace

void Scene::RunFrame() {
  Time::BeginFrame();
  StartPending();
  RunStage(Stage::kInput);
  RunStage(Stage::kUiEvents);
  // May run several times in a frame or not at all, as the clock decides.
  while (Time::NextPhysicsStep()) {
    RunStep(Component::kPhysicsStep, &Component::OnPhysicsStep);
    RunStage(Stage::kPhysicsSolve);
    RunStage(Stage::kPhysicsStepEnd);
  }
  RunStage(Stage::kAfterPhysics);
  RunStep(Component::kFrame, &Component::OnFrame);
  RunStage(Stage::kReplies);
  scheduler::RunDue();
  RunStage(Stage::kTweens);
  RunStep(Component::kAnimate, &Component::OnAnimate);
  RunStage(Stage::kAnimationEvents);
  RunStep(Component::kLateFrame, &Component::OnLateFrame);
  StartPending();  // nothing is drawn before it has started
  RunStage(Stage::kLayout);
  RunStage(Stage::kAudio);
  // Layout and audio come first, so objects destroyed in this frame are still in memory for them.
  FreeDestroyed();
  RunStage(Stage::kSave);
  RunStage(Stage::kFrameEnd);
}

void Scene::RunFor(float seconds) {
  // Rounds to whole frames; a time that rounds to zero or less runs none.
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}

// The result is always true, so that the call can initialise a static variable.
bool Scene::AtStage(Stage stage, void (*work)()) {
  TheState().stages[static_cast<int>(stage)].push_back(work);
  return true;
}

Object& Scene::Root() {
  static Object& root = []() -> Object& {
    auto* top = new Object("");
    // Nothing stands above the root to pass activity down, so it is set by hand; without it no
    // object would ever be active in the scene.
    top->activeAbove = true;
    return *top;
  }();
  return root;
}

void Scene::UpdateStepLists(Component& component) {
  State& state = TheState();
  // A component that has not started only joins the queue; StartPending calls again once it has.
  // Disabling and enabling it before then can queue it twice, which StartPending tolerates.
  if (!component.started) {
    if (component.live) state.unstarted.emplace_back(&component);
    return;
  }
  for (int step = 0; step < Component::kStepCount; ++step) {
    StepList& list = state.steps[step];
    int& index = component.stepIndex[step];
    // Skips steps the component does not take and those where being listed already agrees with
    // being live, so repeated calls change nothing.
    if (!component.hasStep[step] || component.live == (index != Component::kUnlisted)) continue;
    if (component.live) {
      index = static_cast<int>(list.components.size());
      list.components.push_back(&component);
    } else {
      list.components[std::exchange(index, Component::kUnlisted)] = nullptr;
      list.hasGaps = true;
    }
  }
}

void Scene::StartPending() {
  auto& unstarted = TheState().unstarted;
  for (std::size_t i = 0; i < unstarted.size(); ++i) {  // starting may add more
    // Copied out of the queue, because starting a component can add to the vector and move its
    // storage.
    Component* component = unstarted[i];
    // Passes over components that are gone, disabled or already started through an earlier entry.
    // A disabled one is queued again when it is next enabled.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    // Listing comes before OnStart, so a component that disables itself there is taken off the
    // lists again.
    UpdateStepLists(*component);
    component->Deliver(&Component::OnStart);
  }
  unstarted.clear();
}

void Scene::RunStep(int step, void (Component::*method)()) {
  // Components enabled since the last step start now, and so take part in this one.
  StartPending();
  const auto& components = TheState().steps[step].components;
  // The components lie all over memory: each is fetched a few turns before its step reads it. Gaps stay listed
  // until the frame ends, so the list never shrinks below `count` meanwhile.
  constexpr std::size_t kLookAhead = 4;
  // The count is fixed at the start: a component enabled during the step lands behind it and first
  // takes part the next time the step runs.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (i + kLookAhead < count) __builtin_prefetch(components[i + kLookAhead]);
    if (components[i]) components[i]->Deliver(method);
  }
}

void Scene::FreeLater(Object& object) { TheState().destroyed.emplace_back(&object); }

void Scene::FreeDestroyed() {
  State& state = TheState();
  for (int step = 0; step < Component::kStepCount; ++step) {
    auto& [components, hasGaps] = state.steps[step];
    if (!std::exchange(hasGaps, false)) continue;
    std::erase(components, nullptr);
    // Closing the gaps moves later entries, so their stored positions must follow: in A, gap, C
    // the last goes from 2 to 1. A stale position would make UpdateStepLists clear another
    // component's entry.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->stepIndex[step] = static_cast<int>(i);
  }
  scheduler::Sweep();
  while (!state.destroyed.empty()) std::exchange(state.destroyed, {}).clear();  // a destructor may destroy more
}

// Looks breadth first, so the object nearest the top wins among active ones that match.
Object* Scene::FindObject(std::string_view path) {
  for (Object* object : Root().Descendants())
    if (object->activeInScene() && PathEndsWith(*object, path)) return object;
  return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<Object*> objects = Root().Descendants();
  std::erase_if(objects, [tag](const Object* object) { return !object->activeInScene() || object->tag() != tag; });
  return objects;
}

Object* Scene::FindWithTag(std::string_view tag) {
  const auto objects = FindAllWithTag(tag);
  return objects.empty() ? nullptr : objects.front();
}

bool Scene::SendMessage(std::string_view objectName, std::string_view message, const std::string& text) {
  Object* object = FindObject(objectName);
  return object && object->SendMessage(message, text);
}

// Hands out Refs because a handler called for one component may destroy another; the callers test
// each before using it.
std::vector<Ref<Component>> Scene::AwakeComponents() {
  std::vector<Ref<Component>> all;
  for (const Object* object : Root().Descendants())
    for (const auto& component : object->components())
      if (component->awake && object->activeInScene()) all.emplace_back(component.get());
  return all;
}

void Scene::SetApplicationPaused(bool paused) {
  for (const auto& component : AwakeComponents())
    if (component) Guarded("application pause", [&] { component->OnApplicationPause(paused); });
  // Runs on resuming as well as on pausing.
  RunStage(Stage::kSave);
}

void Scene::Shutdown() {
  // Components hear of the end while the whole scene still stands.
  for (const auto& component : AwakeComponents())
    if (component) component->Deliver(&Component::OnApplicationQuit);
  while (Root().childCount() > 0) Root().children().back()->Destroy();
  FreeDestroyed();
  // Saving comes last, so it includes what the quit and destroy handlers changed.
  RunStage(Stage::kSave);
}

void Scene::Clear() {
  while (Root().childCount() > 0) Root().children().back()->Destroy();
  FreeDestroyed();
  // Drops what is still waiting to start, so the next scene begins with an empty queue.
  TheState().unstarted.clear();
  Time::Restart();
  for (const auto reset : TheState().resets) reset();
}

bool Scene::WhenCleared(void (*reset)()) {
  TheState().resets.push_back(reset);
  return true;
}

// Compares whole names from the end: "Row/label" matches an object "label", leaving "Row/", and
// its parent must then match "Row". For "xlabel" the rest is "x", which has no slash, so it fails.
// A path with more names than there are ancestors fails too.
bool PathEndsWith(const Object& object, std::string_view path) {
  const std::string& name = object.name();
  if (!path.ends_with(name)) return false;
  path.remove_suffix(name.size());
  if (path.empty()) return true;
  return path.ends_with('/') && object.parent() && PathEndsWith(*object.parent(), path.substr(0, path.size() - 1));
}

}  // namespace engine
