#include <gmock/gmock.h>

#include <deque>

#include "platform/draw/raster/sprite_data.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace engine {
namespace {

constexpr Pixel kPureRed{255, 0, 0, 255}, kPureWhite{255, 255, 255, 255};

/// A picture of one colour that counts how often it is rasterised.
struct CountedPicture : Picture {
  CountedPicture(float side, Pixel color) : Picture(side, side), color(color) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override {
    ++count;
    return Bitmap(pixelWidth, pixelHeight, color);
  }

  static inline int count = 0;
  Pixel color;
};

class RenderingTest : public testing::Test {
 protected:
  RenderingTest() { AddContentRoot("tests/platform/draw/content"); }
  ~RenderingTest() override { Scene::Shutdown(); }

  Pixel Centre() { return window.Capture().At(360, 360); }

  Sprite Plain(float side, Pixel color) {
    sprites.push_back({Box::Around({}, {side, side}), {}, std::make_unique<CountedPicture>(side, color)});
    return Sprite(&sprites.back());
  }

  static SpriteRenderer& Show(Sprite sprite) {
    auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
    renderer.sprite = sprite;
    return renderer;
  }

  std::deque<SpriteData> sprites;
  Window window{{.size = {720, 720}, .headless = true}};
};

TEST_F(RenderingTest, SortsByLayerThenOrderThenDepth) {
  SpriteRenderer& red = Show(Plain(50, kPureRed));
  SpriteRenderer& white = Show(Plain(50, kPureWhite));
  EXPECT_EQ(Centre(), kPureWhite);
  red.object().SetZ(-1);
  EXPECT_EQ(Centre(), kPureRed);
  white.sortingOrder = 1;
  EXPECT_EQ(Centre(), kPureWhite);
  red.sortingLayer = SortingLayer::kEffects;
  EXPECT_EQ(Centre(), kPureRed);
  red.object().Destroy();
  EXPECT_EQ(Centre(), kPureWhite);
}

TEST_F(RenderingTest, LeavesNoDarkFringeAroundASprite) {
  Show(Plain(800, kPureWhite));
  Show(Sprite::Load("shapes#dot")).object().SetLocalScale(3.3f);
  for (const Pixel pixel : window.Capture().pixels) ASSERT_GE(pixel.g, 250);
}

TEST_F(RenderingTest, DrawsSpritesLinesAndLettersInOneCall) {
  Prefab::Parse(R"({ "children": [
    { "name": "a", "components": { "SpriteRenderer": { "sprite": "shapes#dot" } } },
    { "name": "b", "components": { "Text": { "text": "Hi 骑", "size": 0.5 } } },
    { "name": "c", "components": { "LineRenderer": { "points": [[0, 0], [1, 1]], "blend": "add" } } },
    { "name": "d", "components": { "SpriteRenderer": { "size": [1, 1] } } } ] })")
      .Instantiate();
  window.Capture();
  EXPECT_EQ(window.drawCalls(), 1);
}

TEST_F(RenderingTest, RasterisesAGrowingSpriteOnlyAFewTimes) {
  Object& object = Show(Plain(60, kPureRed)).object();
  for (int step = 0; step <= 40; ++step) {
    object.SetLocalScale(0.5f + step / 80.f);
    window.Show();
  }
  EXPECT_LE(CountedPicture::count, 3);
}

TEST_F(RenderingTest, StaysRightWhenOneFrameOverflowsTheAtlas) {
  Show(Plain(20, kPureRed)).object().SetPosition(Vec2{-4.5f, 0});
  for (int i = 0; i < 70; ++i) Show(Plain(400, kPureWhite));
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(window.Capture().At(36, 360), kPureRed);
  const int settled = CountedPicture::count;
  EXPECT_EQ(Centre(), kPureWhite);
  EXPECT_EQ(CountedPicture::count, settled);
}

}  // namespace
}  // namespace engine
