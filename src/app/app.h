#pragma once

#include <string>

namespace engine {
class CommandLine;
}

namespace quillmar {

/// The composition root: the saved game and the scene, for as long as it exists. The real game and the playtest differ
/// only in who runs the frames and where input, time and chance come from.
class App {
 public:
  struct Options {
    /// Empty: a temporary folder.
    std::string dataFolder;
    /// Empty: settings.json in the data folder, if there is one.
    std::string settingsFile;
    std::string extraContent;
    std::string scene = "Main";

    void AddTo(engine::CommandLine& line);
  };

  /// Opens the data folder, the settings and the preferences. Throws std::runtime_error with one line for the player.
  explicit App(const Options& options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Ends the scene and saves.
  ~App();

  /// Builds the scene; its managers wake in the template's order.
  void Start();

 private:
  std::string scene;
};

}  // namespace quillmar
