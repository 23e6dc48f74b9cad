/*
 * Checks the scene's life cycle, clocks, routines, placement and cached casts. Tracer writes a
 * word for each life-cycle callback into one shared string, which TakeTrace reads and empties, so
 * each check sees only what happened since the last one. Tests set up objects, run the scene for a
 * frame or a stretch of real time, and compare. References held across frames show when an object
 * has gone.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;
// The value itself is not read; its initialiser registers the reset at start-up. Scene::Clear
// writes its own "disable destroy" words as objects end, so the reset has to come after them for
// the trace to be empty.
const bool kCleared = Scene::WhenCleared([] { trace.clear(); });

// Physics steps are counted apart from the trace, so the words stay the same whether or not a
// frame contains a step.
struct Tracer : Component {
  Action onFrame;
  void OnWake() override { trace += "wake "; }
  void OnEnable() override { trace += "enable "; }
  void OnStart() override { trace += "start "; }
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnFrame() override {
    trace += "frame ";
    Call(onFrame);
  }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }
  int physicsSteps = 0;
};

std::string TakeTrace() { return std::exchange(trace, ""); }

TEST(Scene, DeliversTheLifeCycleInOrder) {
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  Tracer& tracer = Object::Create("child", &parent).Add<Tracer>();
  // Nothing wakes under an inactive parent; waking waits for the first activation.
  EXPECT_EQ(TakeTrace(), "");
  parent.SetActive(true);
  EXPECT_EQ(TakeTrace(), "wake enable ");
  Scene::RunFrame();
  EXPECT_EQ(TakeTrace(), "start frame ");
  parent.SetActive(false);
  parent.SetActive(true);
  Scene::RunFrame();
  // Waking and starting happen once, so switching off and on again repeats neither.
  EXPECT_EQ(TakeTrace(), "disable enable frame ");
  tracer.SetEnabled(false);
  Scene::RunFrame();
  parent.Destroy();
  // The single "disable" comes from SetEnabled. The frame after it adds no word, and destroying a
  // component that is already disabled does not disable it twice.
  EXPECT_EQ(TakeTrace(), "disable destroy ");
}

TEST(Scene, AHandlerMayDestroyItsOwnObjectAndCarryOn) {
  const Ref<Tracer> tracer = &Object::Create("popup").Add<Tracer>();
  Event<int> event;
  event.Subscribe(tracer, [](int) { FAIL() << "its owner is gone"; });
  tracer->CallLater("Late", 0.1f, [] { FAIL() << "its owner is gone"; });
  tracer->onFrame = [tracer] {
    tracer->object().Destroy();
    // The reference reads as empty straight after Destroy, yet the object can still be reached
    // through it until the frame is over, which lets the running handler finish.
    EXPECT_FALSE(tracer);
    EXPECT_EQ(tracer->object().name(), "popup");
  };
  Scene::RunFor(1);
  event.Raise(1);
  // A newcomer may be put where the old component was. The old reference must stay empty and not
  // point to the newcomer.
  Object::Create("takes the freed slots").Add<Tracer>();
  EXPECT_FALSE(tracer);
  EXPECT_THROW(tracer->object(), std::logic_error);
}

TEST(Scene, AnExceptionInOneStepIsLoggedAndTheFrameGoesOn) {
  testing_support::LogCapture log;
  Object::Create("bad").Add<Tracer>().onFrame = [] { throw std::runtime_error("boom"); };
  bool reached = false;
  Object::Create("good").Add<Tracer>().onFrame = [&] { reached = true; };
  Scene::RunFrame();
  EXPECT_TRUE(reached);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Tracer on bad: boom")));
}

TEST(Scene, ScaleAndHoldStopOnlyScaledTime) {
  Tracer& tracer = Object::Create("clock").Add<Tracer>();
  int scaled = 0, real = 0;
  // Due at 1.5 s of scaled time: one second passes below, the next two are stopped by the zero
  // scale and the hold, and the last half second brings it due. The real clock counts all three
  // full seconds.
  tracer.CallLater("Scaled", 1.5f, [&] { ++scaled; });
  tracer.CallLater("Cancelled", 1, [&] { scaled = -10; });
  tracer.CallRepeating(
      "Real", 1, 1, [&] { ++real; }, Clock::kReal);
  tracer.CancelCall("Cancelled");
  Scene::RunFor(1);
  EXPECT_EQ(tracer.physicsSteps, 50);
  Time::SetScale(0);
  Scene::RunFor(1);
  Time::SetScale(1);
  {
    const Hold hold;
    Scene::RunFor(1);
  }
  EXPECT_EQ(std::tuple(tracer.physicsSteps, scaled, real), std::tuple(50, 0, 3));
  // A pending call still comes due while its object is inactive; only destroying or cancelling
  // ends it here.
  tracer.object().SetActive(false);
  Scene::RunFor(0.5f);
  EXPECT_EQ(scaled, 1);
}

TEST(Scene, ClearEndsEveryObjectAndStartsTheClocksAfresh) {
  const Ref<Tracer> parent = &Object::Create("parent").Add<Tracer>();
  const Ref<Tracer> child = &Object::Create("child", &parent->object()).Add<Tracer>();
  int calls = 0;
  parent->CallLater("Later", 0.5f, [&] { ++calls; });
  Scene::RunFor(0.25f);
  // A scale other than 1 is set so that the check below can show that Clear puts it back.
  Time::SetScale(0);
  Scene::Clear();
  EXPECT_EQ(TakeTrace(), "");  // this file's own state started afresh too
  EXPECT_FALSE(parent || child);
  EXPECT_EQ(Scene::Root().childCount(), 0);
  EXPECT_EQ(std::tuple(Time::Frame(), Time::Now(), Time::Scale()), std::tuple(0, 0.f, 1.f));
  // Runs well past the 0.5 s at which the dropped call was due.
  Scene::RunFor(1);
  EXPECT_EQ(calls, 0);
}

// Adds one at once and one a second later. The routine keeps a reference to the counter, so the
// counter must outlive it.
Routine Count(int& steps) {
  ++steps;
  co_await Seconds(1);
  ++steps;
}

// The counter goes 1 at the start, 2 and 3 at one second, as the second Count begins when the
// first ends, then 4 and 5 at two seconds. Deactivation lets the code run on to its next wait, but
// the routine does not resume from there, so -1 is not reached.
Routine CountTwiceThenHide(int& steps, Object& object) {
  co_await Count(steps);
  co_await Count(steps);
  object.SetActive(false);
  ++steps;
  co_await NextFrame();
  steps = -1;
}

TEST(Routine, StartsAtOnceNestsAndEndsWithDeactivation) {
  Tracer& tracer = Object::Create("runner").Add<Tracer>();
  int steps = 0;
  const RoutineHandle handle = tracer.StartRoutine(CountTwiceThenHide(steps, tracer.object()));
  EXPECT_EQ(steps, 1);
  Scene::RunFor(1);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(handle.IsRunning());
  Scene::RunFor(2);
  EXPECT_EQ(steps, 5);
  EXPECT_FALSE(handle.IsRunning());

  tracer.object().SetActive(true);
  tracer.StartRoutine(Count(steps));
  tracer.object().Destroy();
  Scene::RunFor(2);
  // The new Count adds its first step, 5 to 6, and is then ended by Destroy before its second.
  // Reactivating the object did not revive the old routine either.
  EXPECT_EQ(steps, 6);
}

TEST(Object, KeepsItsWorldPlaceUnderANewParent) {
  Object &holder = Object::Create("holder"), &arrow = Object::Create("arrow");
  holder.SetPosition({4, 2, 1});
  holder.SetLocalScale({-2, 2});
  arrow.SetPosition({6, 3, 5});
  arrow.SetParent(&holder);
  EXPECT_EQ(arrow.position(), Vec3(6, 3, 5));
  // The place is taken relative to the holder and divided by its scale: (6 - 4) / -2 = -1 and (3 -
  // 2) / 2 = 0.5. Depth is not scaled: 5 - 1 = 4.
  EXPECT_EQ(arrow.localPosition(), Vec3(-1, 0.5f, 4));
  EXPECT_EQ(arrow.worldScale(), (Vec2{1, 1}));
  // The arrow is already below the holder, so this would close a loop.
  EXPECT_THROW(holder.SetParent(&arrow), std::logic_error);
}

struct Marker {
  virtual ~Marker() = default;
  int mark = 0;
};
struct Marked : Component, Marker {};  // the Marker lies past the Component
/// Classes enough to fill any table of answers.
template <int kNumber>
struct Numbered : std::conditional_t<kNumber % 3 == 0, Marked, Component> {};

// Adds a separate class for each number, in rising order. With 200 numbers, the 67 multiples of
// three, 0 included, are Marked and the others are plain.
template <int... kNumbers>
void AddNumbered(Object& holder, std::vector<Component*>& components, std::integer_sequence<int, kNumbers...>) {
  (components.push_back(&holder.Add<Numbered<kNumbers>>()), ...);
}

TEST(Component, ACachedCastAnswersAsTheCastDoes) {
  struct Plain : Component {};
  struct MarkedFurther : Marked {};
  Object& holder = Object::Create("holder");
  std::vector<Component*> components{&holder.Add<Plain>(), &holder.Add<Marked>(), &holder.Add<MarkedFurther>(),
                                     &holder.Add<Marked>()};
  AddNumbered(holder, components, std::make_integer_sequence<int, 200>());
  // The second round asks for answers that the first has already had worked out, so both a new and
  // a remembered answer are compared with dynamic_cast. Comparing pointers also checks the offset
  // to the Marker.
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      EXPECT_EQ(CachedCast<Marker>(component), dynamic_cast<Marker*>(component));
      EXPECT_EQ(CachedCast<const Marked>(static_cast<const Component*>(component)), dynamic_cast<Marked*>(component));
    }
  }
  EXPECT_EQ(CachedCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(Object, APositionFollowsEveryChangeAboveIt) {
  // Two like trees: the first has its positions known before each change, the second works them out afresh after it.
  struct Tree {
    // Members are initialised in the order of declaration, so each parent must stand before its
    // child.
    Object &top = Object::Create("top"), &middle = Object::Create("middle", &top),
           &leaf = Object::Create("leaf", &middle), &other = Object::Create("other");
    Tree() {
      top.SetPosition({1, 2, 3});
      top.SetLocalRotation(30);
      middle.SetLocalPosition({0.5f, -1, 2});
      middle.SetLocalScale({1.5f, 0.7f});
      leaf.SetLocalPosition({2, 3, 1});
      other.SetPosition({-4, 1, 0.25f});
    }
  };
  const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes{
      {"position",
       [](Tree& tree) {
         tree.top.SetPosition({7, -3, 2});
       }},
      {"local position",
       [](Tree& tree) {
         tree.middle.SetLocalPosition({1, 1, 1});
       }},
      {"depth", [](Tree& tree) { tree.middle.SetZ(9); }},
      {"rotation", [](Tree& tree) { tree.top.SetLocalRotation(-75); }},
      {"world rotation", [](Tree& tree) { tree.middle.SetRotation(10); }},
      {"scale", [](Tree& tree) { tree.top.SetLocalScale(3); }},
      {"parent", [](Tree& tree) { tree.middle.SetParent(&tree.other, false); }},
      {"leaving the parent", [](Tree& tree) { tree.middle.SetParent(nullptr, false); }},
      // What lies below a destroyed object stays readable until the frame ends, placed by the part that is left.
      {"destroying the top", [](Tree& tree) { tree.top.Destroy(); }},
      {"rectangle",
       [](Tree& tree) {
         tree.middle.SetRect({.offset = {4, 5}, .sizeDelta = {10, 10}});
       }},
      {"parent's size",
       [](Tree& tree) {
         tree.middle.SetRect({.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {10, 10}});
         // The leaf hangs on its parent's corner, so resizing the middle moves the leaf without a
         // change to the leaf itself.
         tree.leaf.SetRect({.anchorMin = {1, 1}, .anchorMax = {1, 1}});
         tree.middle.SetSize({30, 20});
       }},
  };
  // A move elsewhere keeps the known positions, which must still give way to the change that follows.
  const auto moveElsewhere = [](Tree& tree) { tree.other.SetLocalPosition({-2, 6, 0.5f}); };
  for (const auto& [name, change] : changes) {
    // Two new trees for each change, so that changes do not add up. Both go through the same moves
    // and differ only in whether positions were read beforehand.
    Tree known, fresh;
    (void)known.leaf.position(), (void)known.middle.position();
    moveElsewhere(known);
    moveElsewhere(fresh);
    (void)known.leaf.position(), (void)known.middle.position();
    change(known);
    change(fresh);
    EXPECT_EQ(known.leaf.position(), fresh.leaf.position()) << name;
    EXPECT_EQ(known.middle.position(), fresh.middle.position()) << name;
    // Guards the test itself: a change that left the leaf where an untouched tree has it would
    // make the equalities above prove nothing.
    EXPECT_NE(known.leaf.position(), Tree().leaf.position()) << name;
  }
}

}  // namespace
}  // namespace engine
