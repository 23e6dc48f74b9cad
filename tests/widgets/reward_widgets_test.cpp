/*
 * Builds widgets from prefabs or inline JSON, drives them through their public calls and simulated
 * time, and checks what their objects show or their callbacks report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/button_long_press.h"
#include "widgets/game_res_animation.h"
#include "widgets/image_change.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

using engine::Prefab;
using engine::Scene;
using sdk::RES_type;
using testing::ElementsAre;

std::vector<std::string> ShownTexts(const engine::Object& object) {
  std::vector<std::string> texts;
  for (const engine::Text* text : object.GetAllInChildren<engine::Text>()) texts.push_back(text->text());
  return texts;
}

TEST(LayoutListRes, ReusesItsCellsAndLeavesOutEmptyRewards) {
  auto& list = Prefab::Load("Widgets/RewardRow").Instantiate<LayoutListRes>();
  // The zero amount must get no cell, and 2,500,000 must read "2M", without the half million.
  const std::vector<ResInfo> rewards{{RES_type::ENERGY, 0}, {RES_type::GOLD, 2'500'000}, {RES_type::GEM, 7}};
  list.UpdateListRes(rewards);
  const int children = list.object().childCount();
  EXPECT_THAT(ShownTexts(list.object()), ElementsAre("2M", "7"));
  EXPECT_THAT(ShownTexts(list.GetGiftTrans(RES_type::GEM)), ElementsAre("7"));
  // A kind without a cell yields the list's own object, so the caller still gets a valid
  // reference.
  EXPECT_EQ(&list.GetGiftTrans(RES_type::ENERGY), &list.object());

  // Shrinks the list to its last reward and fills it again. The spare cell must not show its old
  // text, and the refill must bring the child count back to that of the first fill.
  list.UpdateListRes(std::span(rewards).last(1));
  EXPECT_THAT(ShownTexts(list.object()), ElementsAre("7"));
  list.UpdateListRes(rewards);
  EXPECT_THAT(ShownTexts(list.object()), ElementsAre("2M", "7"));
  EXPECT_EQ(list.object().childCount(), children);
}

TEST(GameResAnimation, IconsOfKnownKindsFlyAndVanishWhileTheGameIsPaused) {
  const engine::Object& root = Prefab::Parse(R"({"children": [{"name": "End", "position": [300, 200]},
      {"use": "Widgets/FlyingIcons", "goldTarget": "End", "gemTarget": "End", "energyTarget": "End"}]})")
                                   .Instantiate();
  auto& flights = *root.GetInChildren<GameResAnimation>();
  const auto flying = [&] { return root.GetAllInChildren<engine::Image>().size(); };
  // At scale zero the icons can finish only if their flight does not depend on the game's scaled
  // time.
  engine::Time::SetScale(0);

  // The prefab above names targets for gold, gems and energy alone, so a spin ticket must send out
  // nothing.
  flights.PlayAnimation(root, {RES_type::SPIN_TICKET});
  EXPECT_EQ(flying(), 0);
  flights.PlayAnimation(root, {RES_type::GOLD});
  Scene::RunFor(0.5f);
  EXPECT_GT(flying(), 1);
  Scene::RunFor(3);
  EXPECT_EQ(flying(), 0);
}

TEST(ButtonLongPress, FiresOncePerLongPressOfAUsableButton) {
  auto& press =
      Prefab::Parse(R"({"components": {"Button": {}, "ButtonLongPress": {}}})").Instantiate<ButtonLongPress>();
  int fired = 0;
  press.onLongPress.Subscribe(&press, [&] { ++fired; });
  const auto hold = [&](float seconds) {
    press.OnPointerDown({});
    Scene::RunFor(seconds);
    press.OnPointerUp({});
    // Hands back the count and clears it, so each hold is judged on its own.
    return std::exchange(fired, 0);
  };

  EXPECT_EQ(hold(0.4f), 0);
  // The second short hold checks that the first left nothing behind: were held time summed, it
  // would count 0.8 s.
  EXPECT_EQ(hold(0.4f), 0);
  // Two seconds are well past the limit, yet the press must not repeat while it lasts.
  EXPECT_EQ(hold(2), 1);
  press.object().Require<engine::Button>().SetUsable(false);
  EXPECT_EQ(hold(2), 0);
}

TEST(ImageChange, HidesAnEmptyEntryAndBlinksUntilStopped) {
  auto& change = Prefab::Parse(R"({"components": {"Image": {}, "SpriteRenderer": {},
      "ImageChange": {"listSprite": ["art/ui/items#gold", "art/ui/items#gem", null]}}})")
                     .Instantiate<ImageChange>();
  std::vector<int> shown;
  change.changeCallBack = [&](int index) { shown.push_back(index); };

  // Index 2 is the null entry, so the image must be switched off. The callback must stay silent
  // here, since `shown` ends up holding only 1, 0, 1.
  change.ChangeImageUI(2, false);
  EXPECT_FALSE(change.object().Require<engine::Image>().enabled());
  change.Fade();
  Scene::RunFor(0.7f);
  change.StopFade();
  // A blink that outlived StopFade would add more entries to `shown` during this second.
  Scene::RunFor(1);
  EXPECT_THAT(shown, ElementsAre(1, 0, 1));
}

}  // namespace
}  // namespace quillmar
