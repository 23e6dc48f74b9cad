/*
 * Starts the desktop game: reads the command line, builds the App, opens window and sound, and
 * runs the main loop until it ends. RunProgram calls Play and has TellOnTheDesktop for messages.
 */
#include <cstdlib>
#include <random>

#include "app/app.h"
#include "platform/audio/audio_device.h"
#include "platform/core/content.h"
#include "platform/core/random.h"
#include "platform/program/command_line.h"
#include "platform/program/program.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/window/main_loop.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace quillmar {
namespace {

constexpr const char* kTitle = "Quillmar";
constexpr const char* kIcon = "art/ui/app_icon";

/// Keeps the loudspeaker open.
struct Sound {
  Sound() { engine::AudioDevice::Open(); }
  Sound(const Sound&) = delete;
  ~Sound() { engine::AudioDevice::Close(); }
};

std::uint64_t FreshSeed() {
  std::random_device entropy;
  // Each draw fills 32 bits, so two make one 64-bit seed: draws of 1 and 2 give 0x100000002 or
  // 0x200000001.
  return std::uint64_t{entropy()} << 32 | entropy();
}

int Play(const std::vector<std::string>& arguments) {
  App::Options options;
  engine::Window::Options look{.title = kTitle};
  engine::CommandLine line("Quillmar: lead an army of stick figures.", "Settings:\n" + engine::settings::Help());
  line.Version(std::string(kTitle) + " " + QUILLMAR_VERSION);
  line.Add("--size", look.size, "The window's size");
  line.Add("--fullscreen", look.fullscreen, "Fill the screen");
  options.AddTo(line);
  line.Parse(arguments);
  // App takes an empty folder to mean a temporary one, so the real game must fill in its own here
  // or progress would be lost.
  if (options.dataFolder.empty()) options.dataFolder = engine::data_folder::DefaultPath();

  engine::Random::Seed(FreshSeed());
  // App comes before the icon because it lays the extra content over the shipped one. Locals end
  // in reverse order, so the sound and the window close before App saves.
  App app(options);
  look.icon = engine::Sprite::Load(kIcon);
  engine::Window window(look);
  const Sound sound;
  app.Start();
  // Content that failed to load by now ends the program before the first frame.
  if (engine::ContentErrorCount() > 0) return EXIT_FAILURE;
  engine::RunMainLoop(window);
  return EXIT_SUCCESS;
}

/// Someone who started the game from a desktop menu has no terminal to read why it would not start.
void TellOnTheDesktop(const std::string& words) { engine::ShowMessageBox(kTitle, words); }

}  // namespace
}  // namespace quillmar

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, quillmar::Play, quillmar::TellOnTheDesktop); }
