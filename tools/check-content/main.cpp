/*
 * Finds content by extension, loads it with the engine's own loaders and counts the errors logged
 * on the way. A table pairs each extension with its check, and each check runs through Guarded
 * under the path it concerns. Checks return nothing: what they log decides the exit code.
 */
#include <cstdlib>

#include "foundation/text/mutil_language.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/sprite.h"
#include "platform/program/command_line.h"
#include "platform/program/program.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

using namespace engine;

/// Pictures are rasterised this small: enough to show that they can be.
constexpr float kTrialPixels = 16;

/// Smaller text is hard to read on a phone held at arm's length.
constexpr float kSmallestText = 18;
/// The battle's camera shows 10 units of the world over the canvas's 720.
constexpr float kCanvasUnitsPerWorldUnit = 72;

// One rectangle or canvas, on the object itself or on any ancestor, is enough. Text with neither
// is measured in world units.
bool IsOnCanvas(const Object& object) {
  for (const Object* each = &object; each; each = each->parent())
    if (each->rect() || each->Get<Canvas>()) return true;
  return false;
}

void CheckTextSizes(const std::string& path, Object& root) {
  std::vector<Object*> objects = root.Descendants();
  // The root is added by hand so that a text on it is measured too.
  objects.push_back(&root);
  for (const Object* each : objects) {
    const auto* text = each->Get<Text>();
    if (!text) continue;
    // In the world the limit is 18 / 72 = 0.25 units, which the battle's camera shows as large as
    // 18 on the canvas.
    const float smallest = IsOnCanvas(*each) ? kSmallestText : kSmallestText / kCanvasUnitsPerWorldUnit;
    if (text->fontSize < smallest)
      LogError("{}: {}: a text of size {} is smaller than {} canvas units, or {} in the world", path, each->Path(),
               text->fontSize, kSmallestText, kSmallestText / kCanvasUnitsPerWorldUnit);
  }
}

void CheckJson(const std::string& path) {
  // A check registered for this path replaces the prefab check altogether, so such a file need not
  // be a prefab.
  if (const auto check = FindContentCheck(path)) return check(path);
  // An abstract prefab is still loaded, but its texts are not measured.
  if (const Prefab prefab = Prefab::Load(path); !prefab.IsAbstract()) CheckTextSizes(path, prefab.Prototype());
}

void CheckPictures(const std::string& file) {
  for (const std::string& path : Sprite::PathsIn(file)) {
    // One file can hold several pictures, so each is guarded under its own path rather than the
    // file's.
    Guarded(path, [&] {
      const Sprite sprite = Sprite::Load(path);
      // Brings the longer side to 16 pixels: for a picture of 64 by 32 the scale is 0.25.
      sprite.ToBitmap(kTrialPixels / std::max(sprite.size().x, sprite.size().y));
    });
  }
}

void CheckSound(const std::string& path) { AudioClip::Load(path).length(); }

struct Kind {
  std::string_view extension;
  void (*check)(const std::string& path);
};

constexpr Kind kKinds[] = {
    {".json", CheckJson}, {".svg", CheckPictures}, {".png", CheckPictures}, {".ogg", CheckSound}};

int CheckContent(const std::vector<std::string>& arguments) {
  std::string extraContent, only;
  CommandLine line("Loads all content with the game's own loader, and reports every error.");
  line.Add("--content", extraContent, "A folder laid over the shipped content");
  line.Add("--only", only, "Checks only the resource paths that begin with this");
  line.Parse(arguments);
  OverlayContent(extraContent);

  // Static, so that the listener needs no capture and the counter outlives this function.
  static int errors = 0;
  // Set before the language data loads, so that its errors count as well.
  SetLogListener([](LogLevel level, std::string_view) { errors += level == LogLevel::kError; });
  sdk::MutilLanguage::Instance().initRes();
  int files = 0;
  for (const auto& [extension, check] : kKinds) {
    for (const std::string& path : ListContent("", extension)) {
      if (!path.starts_with(only)) continue;
      ++files;
      Guarded(path, [&, check = check] { check(path); });
    }
  }
  Scene::Shutdown();
  fmt::print("{} files, {} errors\n", files, errors);
  // A run that checked no file fails too, so a mistyped `--only` cannot pass for success.
  return errors == 0 && files > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, CheckContent); }
