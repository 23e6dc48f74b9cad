/*
 * Draws small scenes into a window without a screen and judges them by the captured pixels, the
 * number of draw calls and how often a picture is rasterised. The fixture owns the sprite data and
 * the window; tests make a sprite, put it into the scene with Show, and capture what stands there
 * at that moment. A second fixture repeats this on the software renderer.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

#include "platform/draw/raster/sprite_data.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"
#include "support/clean_state.h"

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

  // Static, so that the const Rasterize can raise it and a test can read it after giving the
  // picture away. The fixture resets it, as it is shared by all tests.
  static inline int count = 0;
  Pixel color;
};

class RenderingTest : public testing::Test {
 protected:
  RenderingTest() {
    AddContentRoot(testing_support::SourcePath("tests/platform/draw/content"));
    CountedPicture::count = 0;
  }
  // Runs before the members are destroyed, so no renderer in the scene outlives the sprite data it
  // points to.
  ~RenderingTest() override { Scene::Shutdown(); }

  Pixel Centre() { return window.Capture().At(360, 360); }

  Sprite Plain(float side, Pixel color) {
    sprites.push_back({Box::Around({}, {side, side}), {}, std::make_unique<CountedPicture>(side, color)});
    return Sprite(&sprites.back());
  }

  /// A picture of so few pixels that it is shown magnified.
  Sprite Coarse(int side, Pixel color) {
    sprites.push_back(
        {Box::Around({}, Vec2(side, side)), {}, std::make_unique<BitmapPicture>(Bitmap(side, side, color))});
    return Sprite(&sprites.back());
  }

  static SpriteRenderer& Show(Sprite sprite) {
    auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
    renderer.sprite = sprite;
    return renderer;
  }

  // A deque, because each Sprite points to its element: push_back leaves the elements of a deque
  // in place, while a vector could move them.
  std::deque<SpriteData> sprites;
  Window window{{.size = {720, 720}, .headless = true}};
};

TEST_F(RenderingTest, SortsByLayerThenOrderThenDepth) {
  SpriteRenderer& red = Show(Plain(50, kPureRed));
  SpriteRenderer& white = Show(Plain(50, kPureWhite));
  // With all else equal, the later sprite lies on top. Each change below then overrules the one
  // before: depth decides first, the order beats depth, and the layer beats the order.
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
  // White blended over white stays white, so a lower value would mean that dark colour from the
  // dot's transparent surroundings had bled into its edge.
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
  // Premultiplied colours let the added line share the call; the software renderer, which lacks them, needs a blend
  // mode, and so a call, of its own for it.
  const bool software =
      std::string_view(std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "") == "dummy";
  EXPECT_EQ(window.drawCalls(), software ? 3 : 1);
}

TEST_F(RenderingTest, RasterisesAGrowingSpriteOnlyAFewTimes) {
  Object& object = Show(Plain(60, kPureRed)).object();
  for (int step = 0; step <= 40; ++step) {
    // Grows from 0.5 to 1 in 41 frames. With at most three rasterisations allowed, most frames
    // must reuse a picture made for another size.
    object.SetLocalScale(0.5f + step / 80.f);
    window.Show();
  }
  EXPECT_LE(CountedPicture::count, 3);
}

TEST_F(RenderingTest, StaysRightWhenOneFrameOverflowsTheAtlas) {
  Show(Plain(20, kPureRed)).object().SetPosition(Vec2{-4.5f, 0});
  for (int i = 0; i < 70; ++i) Show(Plain(400, kPureWhite));
  // The view is 10 units wide at 72 pixels a unit, so x = -4.5 lands on column 360 - 324 = 36. The
  // second frame shows that the red picture survives the overflow.
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(window.Capture().At(36, 360), kPureRed);
  const int settled = CountedPicture::count;
  EXPECT_EQ(Centre(), kPureWhite);
  // After two frames everything needed is at hand, so one more capture may rasterise nothing.
  EXPECT_EQ(CountedPicture::count, settled);
}

/// The renderer that a machine without OpenGL gets, for the windows of one test.
struct SoftwareDriver {
  SoftwareDriver() {
    if (const char* value = std::getenv(kVariable)) before = value;
    setenv(kVariable, "software", 1);
  }
  SoftwareDriver(const SoftwareDriver&) = delete;
  SoftwareDriver& operator=(const SoftwareDriver&) = delete;
  // The variable belongs to the whole process, so later tests must find it as it was: with its old
  // value, or not set at all.
  ~SoftwareDriver() { before ? setenv(kVariable, before->c_str(), 1) : unsetenv(kVariable); }

  static constexpr const char* kVariable = "SDL_RENDER_DRIVER";
  std::optional<std::string> before;
};

// The order of the bases matters: the driver is chosen before the fixture creates its window, and
// restored only after that window is gone.
class SoftwareRenderingTest : public SoftwareDriver, public RenderingTest {};

// Its triangles keep their texture coordinates in 32 bits times the triangle's area: a picture deep in a full atlas and
// drawn large must still come out whole.
TEST_F(SoftwareRenderingTest, DrawsALargePictureFromFarIntoTheAtlas) {
  // These fill the atlas first, so that the red picture, drawn last because of its order, gets a
  // place far into it. At 20 times 40 it covers the whole window.
  for (int i = 0; i < 70; ++i) Show(Plain(200, kPureWhite));
  SpriteRenderer& front = Show(Coarse(20, kPureRed));
  front.sortingOrder = 1;
  front.object().SetLocalScale(40);
  for (const Pixel pixel : window.Capture().pixels) ASSERT_EQ(pixel, kPureRed);
}

TEST_F(SoftwareRenderingTest, TurnsAPictureAQuarterWithoutMirroringIt) {
  // Only the top left quarter is red. A quarter turn anticlockwise takes it to the bottom left, at
  // (260, 460); turned the other way it would show at (460, 260).
  Bitmap corner(20, 20, kPureWhite);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) corner.At(x, y) = kPureRed;
  sprites.push_back({Box::Around({}, {20, 20}), {}, std::make_unique<BitmapPicture>(corner)});
  Object& object = Show(Sprite(&sprites.back())).object();
  object.SetLocalScale(20);
  object.SetRotation(90);
  const Bitmap picture = window.Capture();
  EXPECT_EQ(picture.At(260, 460), kPureRed);
  for (const auto& [x, y] : {std::pair{260, 260}, {460, 260}, {460, 460}}) EXPECT_EQ(picture.At(x, y), kPureWhite);
}

TEST_F(SoftwareRenderingTest, AddsWhatIsDrawnAdditively) {
  Show(Plain(800, kPureRed));
  SpriteRenderer& green = Show(Plain(100, {0, 255, 0, 255}));
  green.sortingOrder = 1;
  green.blend = Blend::kAdd;
  // Red and green add up to yellow, where ordinary blending would leave pure green.
  EXPECT_EQ(Centre(), (Pixel{255, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
