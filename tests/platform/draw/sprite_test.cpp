/*
 * Checks sprite loading, rendering and faults, and the round trip of a bitmap through PNG. A path
 * names a file, then a symbol after "#", then palettes after "@". The fixture's constructor adds
 * the test's own content folder before a test loads a path. PixelOf loads the sprite afresh,
 * renders it to a bitmap and reads one pixel.
 */
#include "platform/draw/sprite.h"

#include <gmock/gmock.h>

#include "platform/core/content.h"
#include "platform/draw/bitmap.h"
#include "support/clean_state.h"

namespace engine {
namespace {

class SpriteTest : public testing::Test {
 protected:
  SpriteTest() { AddContentRoot(testing_support::SourcePath("tests/platform/draw/content")); }

  static Pixel PixelOf(std::string_view path, int x, int y) { return Sprite::Load(path).ToBitmap().At(x, y); }
};

TEST_F(SpriteTest, TakesPivotAndBordersFromTheSymbol) {
  EXPECT_EQ(Sprite::Load("shapes#centred").bounds(), (Box{{-10, -5}, {10, 5}}));
  EXPECT_EQ(Sprite::Load("shapes#centred").borders(), (Box{{1, 4}, {3, 2}}));
  EXPECT_EQ(Sprite::Load("shapes#standing").bounds(), (Box{{-5, 0}, {5, 20}}));
}

TEST_F(SpriteTest, DrawsWhatTheRasteriserLacks) {
  EXPECT_EQ(PixelOf("shapes#standing", 5, 5), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf("shapes#standing", 5, 15).a, 0);
  EXPECT_NEAR(PixelOf("shapes#faint", 4, 4).a, 64, 3);
  // Red climbs from under 70 at row 1 to over 200 at row 7, so one flat colour could not pass both
  // checks.
  EXPECT_LT(PixelOf("shapes#fading", 4, 1).r, 70);
  EXPECT_GT(PixelOf("shapes#fading", 4, 7).r, 200);
}

TEST_F(SpriteTest, AppliesEachPaletteOnceAndInOrder) {
  EXPECT_EQ(PixelOf("shapes#centred@greener", 5, 5), (Pixel{0, 255, 0, 255}));
  // The same two palettes in either order must end in different colours, so the outcome hangs on
  // the order of the names.
  EXPECT_EQ(PixelOf("shapes#centred@greener@bluer", 5, 5), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(PixelOf("shapes#centred@bluer@greener", 5, 5), (Pixel{0, 255, 0, 255}));
}

TEST_F(SpriteTest, NamesTheFileAndLineOfAFault) {
  const std::pair<const char*, const char*> cases[] = {{"shapes#absent", "no such picture: shapes#absent"},
                                                       {"shapes#dangling", "shapes.svg: line 7"},
                                                       {"shapes#endless", "leads back to itself"},
                                                       {"shapes#dot@absent", "palettes/absent.json"},
                                                       {"unclosed", "unclosed.svg: line 3: <g> of line 2"}};
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Sprite::Load(fault.first); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

TEST(BitmapTest, SurvivesPngAndRejectsOtherBytes) {
  Bitmap bitmap(3, 2, {10, 20, 30, 40});
  bitmap.At(2, 1) = {200, 100, 0, 255};
  const std::string png = EncodePng(bitmap);
  EXPECT_EQ(DecodeImage(png).value().pixels, bitmap.pixels);
  // The signature and header chunk of a PNG take 33 bytes, so 40 bytes keep a whole header but cut
  // off what follows.
  EXPECT_FALSE(DecodeImage(png.substr(0, 40)));
  EXPECT_FALSE(DecodeImage("<svg/>"));
  EXPECT_FALSE(DecodeImage(""));
}

}  // namespace
}  // namespace engine
