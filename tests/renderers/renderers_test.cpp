#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/draw/bitmap.h"
#include "support/clean_state.h"

namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Pixel;

/// Renderers differ in how they filter the edges of pictures, which the mean of a block of pixels evens out; a part
/// drawn wrongly or missing changes the mean of its blocks.
constexpr int kBlock = 16;
constexpr double kMostMeanDifference = 0.02, kMostBlockDifference = 0.2;

/// Plays the script at that size under that video driver, which picks the renderer: `offscreen` has OpenGL, `dummy`
/// only SDL's software renderer. Returns the folder of its pictures.
fs::path Play(const std::string& driver, const std::string& size, const std::string& environment = "") {
  const fs::path folder = fs::path(SCENARIO_FOLDER) / fmt::format("renderers.{}.{}", driver, size);
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string command = fmt::format(
      "env SDL_VIDEODRIVER={} SDL_RENDER_DRIVER= SDL_AUDIODRIVER=dummy {} '{}' --size {} --data-dir '{}' --shots '{}' "
      "{}",
      driver, environment, PLAYTEST, size, (folder / "data").string(), folder.string(),
      testing_support::SourcePath("tests/renderers/every_screen.play"));
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return folder;
}

Bitmap Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  std::optional<Bitmap> picture = engine::DecodeImage(bytes.str());
  if (!picture) ADD_FAILURE() << "cannot read " << file;
  return picture.value_or(Bitmap());
}

struct Difference {
  double mean = 0;   ///< Of every channel of every pixel, as a fraction of its range.
  double block = 0;  ///< The largest of the means of a channel over a block.
  int blockX = 0, blockY = 0;
};

/// Also writes where the pictures differ, brightest where most.
Difference Compare(const Bitmap& first, const Bitmap& second, const fs::path& map) {
  Difference result;
  Bitmap differences(first.width, first.height);
  for (int top = 0; top < first.height; top += kBlock) {
    for (int left = 0; left < first.width; left += kBlock) {
      double sums[3] = {};
      int count = 0;
      for (int y = top; y < std::min(top + kBlock, first.height); ++y) {
        for (int x = left; x < std::min(left + kBlock, first.width); ++x, ++count) {
          const Pixel a = first.At(x, y), b = second.At(x, y);
          const int channels[] = {a.r - b.r, a.g - b.g, a.b - b.b};
          for (int c = 0; c < 3; ++c) {
            sums[c] += channels[c];
            result.mean += std::abs(channels[c]);
          }
          const auto level = static_cast<std::uint8_t>(
              std::max({std::abs(channels[0]), std::abs(channels[1]), std::abs(channels[2])}));
          differences.At(x, y) = {level, level, level, 255};
        }
      }
      for (const double sum : sums) {
        const double block = std::abs(sum) / (count * 255.0);
        if (block > result.block) result = {result.mean, block, left, top};
      }
    }
  }
  result.mean /= std::max<double>(1, first.pixels.size()) * 3 * 255;
  std::ofstream(map, std::ios::binary) << engine::EncodePng(differences);
  return result;
}

TEST(Renderers, DrawEveryPopupAndBattleAlikeWithAndWithoutOpenGl) {
  for (const std::string size : {"1280x720", "960x720"}) {
    // The OpenGL driver keeps some memory to the end of the process, which the sanitizers would report.
    const fs::path withOpenGl = Play("offscreen", size, "ASAN_OPTIONS=detect_leaks=0");
    const fs::path software = Play("dummy", size);
    const fs::path maps = fs::path(SCENARIO_FOLDER) / fmt::format("renderers.differences.{}", size);
    fs::remove_all(maps);
    fs::create_directories(maps);

    int pictures = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(withOpenGl)) {
      if (entry.path().extension() != ".png") continue;
      ++pictures;
      const std::string name = fmt::format("{} at {}", entry.path().filename().string(), size);
      const Bitmap first = Read(entry.path()), second = Read(software / entry.path().filename());
      ASSERT_EQ(first.width, second.width) << name;
      ASSERT_EQ(first.height, second.height) << name;
      const Difference difference = Compare(first, second, maps / entry.path().filename());
      std::cout << fmt::format("{:<30} mean {:.4f}, block {:.4f} at {} {}\n", name, difference.mean, difference.block,
                               difference.blockX, difference.blockY);
      EXPECT_LE(difference.mean, kMostMeanDifference) << name;
      EXPECT_LE(difference.block, kMostBlockDifference)
          << name << ", the block at " << difference.blockX << " " << difference.blockY;
    }
    EXPECT_GE(pictures, 20) << size;
  }
}

}  // namespace
