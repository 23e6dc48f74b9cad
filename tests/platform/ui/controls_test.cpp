/*
 * Drives the controls as a player would: a screen is built from JSON, touches, keys and wheel
 * turns are sent through the input queue, and the outcome is read from the controls and from what
 * they announce. Most announcements are messages that a listener component on the root collects in
 * one shared list, in the order they came. A check that is followed by another in the same test
 * takes the list's content out first, so that the later one sees new messages only. Positions are
 * worked out from a centre of 640, 360, with y pointing up.
 */
#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/inspect.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touching.h"
#include "support/log_capture.h"

namespace engine::touching {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kCentre{640, 360};

std::vector<std::string> heard;
// The list outlives each test, so it is emptied along with the scene. The constant exists to make
// this call at startup, and stands below the list so that the list is constructed first.
const bool kCleared = Scene::WhenCleared([] { heard.clear(); });

class UiListener : public Component {
 public:
  void Listen(Messages& messages) override {
    // What follows the colon in a message such as "Say:a" arrives here as the text.
    messages("Say", [](const std::string& text) { heard.push_back(text); });
    messages("Close", [this] { object().Destroy(); });
  }
};
// Registered at startup, before a test can parse a prefab that names this component.
const bool kRegistered = Register<UiListener>();

Object& Listening(const std::string& children, int order = 0) {
  return Screen(children, fmt::format(R"("Canvas": {{"order": {}}}, "CanvasGroup": {{}}, "UiListener": {{}})", order));
}

// The button itself has no picture; its child fills it and is what a touch lands on. The name goes
// into the JSON as it is, so it must need no escaping. With no place given, the box of 200 by 100
// lies around the centre of the screen.
std::string ButtonSaying(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {"size": [200, 100]}, "components": {"Button": {"onClick": "Say:)" +
         name + R"("}}, "children": [{"name": "Face", "rect": "fill", "components": {"Image": {}}}]})";
}

TEST(Canvas, IsFoundOnItsObjectWhileManyComeAndGo) {
  std::vector<Object*> passing;
  for (int index = 0; index < 300; ++index) {
    Object& object = Object::Create("passing");
    object.Add<Canvas>();
    passing.push_back(&object);
  }
  Object &kept = Object::Create("kept"), &plain = Object::Create("plain");
  const Canvas& canvas = kept.Add<Canvas>();
  // The 300 canvases made before the kept one all go, and looking it up must still give the same
  // address, not a neighbour's.
  for (Object* object : passing) object->Destroy();
  Scene::RunFrame();
  EXPECT_EQ(Canvas::On(kept), &canvas);
  EXPECT_EQ(Canvas::On(plain), nullptr);
  Object& later = Object::Create("later");
  const Canvas& added = later.Add<Canvas>();
  EXPECT_EQ(Canvas::On(later), &added);
  // The parent of "inner" is "later" itself, so the search upwards has to begin with the object it
  // is given.
  EXPECT_EQ(Canvas::Of(*Object::Create("inner", &later).parent()), &added);
}

TEST(Button, ClicksOnlyForATapWhileItAcceptsInput) {
  Object& root = Listening(ButtonSaying("a"));
  auto& button = Named<Button>(root, "a");
  Down(kCentre);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(ui::TouchTarget(0), root.Find("Face"));
  // Five units of movement still count as a tap.
  Up(kCentre + Vec2{5, 0});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a"));

  int refusals = 0;
  button.onRefused.Subscribe(nullptr, [&refusals] { ++refusals; });
  // The finger stays on the button, which reaches 100 to each side, but 40 units make this a drag,
  // so it neither clicks nor counts as refused.
  Drag(kCentre, kCentre + Vec2{40, 0});
  button.SetUsable(false);
  Tap(kCentre);
  EXPECT_EQ(refusals, 1) << "a tap on a grey button is refused, and may say why";
  button.SetUsable(true);
  button.SetEnabled(false);
  Tap(kCentre);
  button.SetEnabled(true);
  root.Require<CanvasGroup>().interactable = false;
  Tap(kCentre);
  // Grey and locked at once: the lock wins, and the tap is not even refused.
  button.SetUsable(false);
  Tap(kCentre);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(refusals, 1) << "a disabled or locked button refuses nothing";
}

TEST(Button, TwoFingersHoldTwoButtons) {
  Object& root = Listening(ButtonSaying("a") + "," + ButtonSaying("b"));
  root.Find("b")->SetAnchoredPosition({300, 0});
  Down(kCentre, 0);
  Down(kCentre + Vec2{300, 0}, 1);
  // The first finger slides off its button without lifting, which keeps the button pressed while
  // the second finger clicks the other.
  MoveTo({0, 0}, 0);
  Up(kCentre + Vec2{300, 0}, 1);
  EXPECT_TRUE(Named<Button>(root, "a").IsPressed());
  EXPECT_THAT(heard, ElementsAre("b"));
}

TEST(Button, MayDestroyItsOwnScreenAndReportsAMessageThatNothingHandles) {
  testing_support::LogCapture log;
  // Nothing handles the first message, which is logged as an error and does not keep the second
  // from being sent. That one destroys the root while its button is still handling the click.
  const Ref<Object> root = &Listening(R"({"rect": "fill", "components": {"Button": {"onClick": ["Oops", "Close"]}}})");
  Tap(kCentre);
  Scene::RunFrame();
  EXPECT_FALSE(root);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Oops")));
}

TEST(Hits, GoToTheFrontMostCanvasAndSibling) {
  Object& front = Listening(ButtonSaying("under") + "," + ButtonSaying("over"), 5);
  Object& back =
      Listening(R"({"name": "Lift", "components": {"Canvas": {"order": 9}}, "active": false, "children": [)" +
                ButtonSaying("lifted") + "]}," + ButtonSaying("back"));
  Tap(kCentre);
  // The later sibling covers the earlier one and the canvas of order 5 covers the one of order 0,
  // which leaves a single button within reach.
  ASSERT_EQ(ui::ReachableControls().size(), 1u);
  EXPECT_EQ(ui::ReachableControls()[0].box, Box::Around(kCentre, {200, 100}));
  // Without blocking, the front canvas lets the tap through to the one behind. Afterwards the
  // nested canvas wins with its own order of 9, although its parent has order 0.
  front.Require<CanvasGroup>().blocksInput = false;
  Tap(kCentre);
  front.Require<CanvasGroup>().blocksInput = true;
  back.Find("Lift")->SetActive(true);
  Tap(kCentre);
  EXPECT_THAT(heard, ElementsAre("over", "back", "lifted"));
}

TEST(Hits, AHoldLeavesOnlyTheFrontCanvasAndEndsEarlierPresses) {
  Object& game = Listening(ButtonSaying("game"));
  Object& standIn = Listening(ButtonSaying("standIn"), 100);
  standIn.Find("standIn")->SetAnchoredPosition({300, 0});
  Down(kCentre);
  const Hold hold;
  Scene::RunFrame();
  EXPECT_FALSE(Named<Button>(game, "game").IsPressed());
  Up(kCentre);
  // The front canvas has nothing at this point, yet the tap must not fall through to the game
  // behind it.
  Tap(kCentre);
  Tap(standIn, "standIn");
  EXPECT_THAT(heard, ElementsAre("standIn"));
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
  Object& root = Listening(R"({"components": {"Row": {}, "ToggleGroup": {}}, "rect": "fill", "children": [
      {"name": "a", "rect": {}, "components": {"Toggle": {"on": true, "onChanged": "Say"}}, "children": [{"name": "whenOn"}]},
      {"name": "b", "rect": {}, "components": {"Toggle": {"onChanged": "Say"}}}]})");
  // The group keeps this toggle on, so tapping it says nothing. Tapping the other one then turns
  // this one off first and the other on, hence "false" before "true".
  Tap(root, "a");
  Tap(root, "b");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("false", "true"));
  EXPECT_FALSE(root.Find("whenOn")->activeSelf());
  // The silent change still turns the other toggle off, and that one stays silent as well.
  Named<Toggle>(root, "a").SetOnWithoutNotify(true);
  EXPECT_FALSE(Named<Toggle>(root, "b").isOn());
  EXPECT_THAT(heard, IsEmpty());
}

TEST(Slider, FillsInsideItsMarginsAndFollowsAFingerOnlyWithAHandle) {
  Object& root = Screen(R"(
      {"name": "bar", "rect": {"size": [208, 20], "at": [0, 100]}, "components": {"Slider": {"max": 10, "value": 5}},
       "children": [{"name": "fill", "rect": {"anchor": "fill", "margin": 4}}]},
      {"name": "knob", "rect": {"size": [200, 20]}, "components": {"Slider": {"max": 10, "whole": true}},
       "children": [{"name": "fill"}, {"name": "handle", "rect": {"size": [20, 20]}}]})");
  // The bar spans 536 to 744, and its margin of 4 leaves 540 to 740. A value of 5 out of 10 fills
  // half of those 200 units, up to 640.
  EXPECT_EQ(root.Find("bar/fill")->WorldBox(), (Box{{540, 454}, {640, 466}}));
  EXPECT_EQ(ui::HitTest({640, 460}), nullptr);
  // The finger ends at 703, which is 163 of 200 units or 8.15, rounded to 8. The handle then
  // stands at 540 + 160 = 700 and not under the finger.
  Drag(kCentre, kCentre + Vec2{63, 0});
  EXPECT_EQ(Named<Slider>(root, "knob").value(), 8);
  EXPECT_FLOAT_EQ(root.Find("handle")->position().x, 700);
}

TEST(TextField, EditsByCharactersWithinItsLimit) {
  Object& root = Listening(R"({"name": "field", "rect": {"size": [300, 60]},
      "components": {"TextField": {"maxLength": 4, "onEndEdit": "Say"}},
      "children": [{"name": "label", "rect": "fill", "components": {"Text": {}}}]})");
  Send(TextEvent{"ignored"});
  Tap(kCentre);
  // Of six letters the first four stay, "añéx", though they take six bytes. The caret then steps
  // back over the x, the é before it is removed whole, and the line break is dropped while the
  // exclamation mark goes in at the caret.
  Send(TextEvent{"añéxyz"});
  Send(KeyEvent{Key::kLeft});
  Send(KeyEvent{Key::kBackspace});
  Send(TextEvent{"\n!"});
  // A tap outside the field ends the editing, which sends the text.
  Tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("añ!x"));
  EXPECT_EQ(Named<Text>(root, "label").text(), "añ!x");
  EXPECT_FALSE(Input::IsTextEntry());
}

Object& List() {
  std::string rows = ButtonSaying("0");
  for (int i = 1; i < 10; ++i) rows += "," + ButtonSaying(std::to_string(i));
  return Listening(R"({"name": "list", "rect": {"size": [200, 300]}, "components": {"ScrollView": {}}, "children": [
      {"name": "content", "rect": {"anchor": "top-fill"}, "components": {"Column": {"fit": "height", "gap": 0}},
       "children": [)" +
                   rows + "]}]}");
}

TEST(ScrollView, TakesADragFromAButtonGlidesAndSpringsBack) {
  Object& root = List();
  auto& list = Named<ScrollView>(root, "list");
  // Rows are 100 high from 510 downwards, so this one lies between 10 and 110, below the list's
  // lower edge at 210.
  Tap(root, "4");  // masked out
  // Ten rows in a view of 300 leave 700 to scroll, so 70 units move the position from 1 to 0.9.
  // The glide after the release takes it further.
  Drag(kCentre, kCentre + Vec2{0, 70});
  const float released = list.NormalizedPosition().y;
  EXPECT_NEAR(released, 0.9f, 0.03f);
  Scene::RunFor(3);
  EXPECT_LT(list.NormalizedPosition().y, released - 0.1f);
  EXPECT_THAT(heard, IsEmpty());

  list.SetVerticalPosition(1);
  // Already at the top, the content is pulled below its resting edge of 510 and must spring back
  // there.
  Drag(kCentre, kCentre - Vec2{0, 100});
  EXPECT_LT(list.content().WorldBox().max.y, 500);
  Scene::RunFor(1);
  EXPECT_NEAR(list.content().WorldBox().max.y, 510, 0.1f);
}

TEST(ScrollView, MovesByWheelAndByCode) {
  Object& root = List();
  auto& list = Named<ScrollView>(root, "list");
  Vec2 reported{-1, -1};
  list.onChanged.Subscribe(&root, [&](Vec2 position) { reported = position; });
  list.ScrollTo(*root.Find("5"));
  Tap(kCentre);
  EXPECT_THAT(heard, ElementsAre("5"));
  // Positions run from 0 to 1, so -1 means that scrolling by code has reported nothing.
  EXPECT_EQ(reported.y, -1);
  // A wheel event carries no place of its own, so the pointer is put over the list first.
  Send(HoverEvent{kCentre});
  Send(WheelEvent{{0, -30}});
  Scene::RunFor(1);
  EXPECT_NEAR(reported.y, 0, 0.001f);
}

TEST(PrizeWheel, StopsWithTheReportedPieceOnTopUprightAndNeverOnOneWithoutChance) {
  Object& root = Screen(R"({"name": "wheel", "components": {"PrizeWheel": {"seconds": 0.2, "pieces": [
      {"amount": 1, "chance": 0}, {"amount": 2, "chance": 3}, {"amount": 3}, {"amount": 4}, {"amount": 5, "chance": 0}]}},
      "children": [{"name": "disc", "children": [{"name": "piece", "position": [0, 100], "active": false,
        "children": [{"name": "label", "components": {"Text": {}}}]}]}]})");
  auto& wheel = Named<PrizeWheel>(root, "wheel");
  std::map<int, int> wins;
  wheel.onSpinEnd.Subscribe(&root, [&](const WheelPiece& piece) {
    ++wins[piece.Amount];
    for (const Text* label : root.GetAllInChildren<Text>()) {
      // The winning piece stands 100 above the centre, at about 460. Its nearest neighbours are 72
      // degrees away, at about 391, so 440 tells them apart.
      EXPECT_EQ(label->object().position().y > 440, label->text() == piece.Label);
      EXPECT_NEAR(std::remainder(label->object().rotation(), 360.f), 0, 0.01f) << label->text();
    }
  });
  // The wheel has to turn even while the game's time stands still.
  Time::SetScale(0);
  for (int i = 0; i < 100; ++i) {
    wheel.Spin();
    // A second spin during the first is ignored, or there would be more than 100 wins.
    wheel.Spin();
    Scene::RunFor(0.25f);
  }
  EXPECT_EQ(wins[2] + wins[3] + wins[4], 100);
  EXPECT_GT(wins[2], wins[3] + wins[4]);
}

}  // namespace
}  // namespace engine::touching
