/*
 * Opens the game's storage, installs the services and builds the first scene, then takes it all
 * down again. The constructor only prepares content, settings and preferences; Start must follow
 * before there is a scene.
 */
#include "app/app.h"

#include "app/daily_rewards.h"
#include "foundation/text/mutil_language.h"
#include "platform/program/command_line.h"
#include "platform/program/program.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "standins/stand_ins.h"

namespace quillmar {
namespace {

std::string SettingsInDataFolder() {
  const std::string file = engine::data_folder::PathOf("settings.json");
  return engine::files::Exists(file) ? file : std::string();
}

}  // namespace

void App::Options::AddTo(engine::CommandLine& line) {
  line.Add("--data-dir", dataFolder, "The folder of the saved game");
  line.Add("--settings", settingsFile, "A file of settings, read in place of the data folder's settings.json");
  line.Add("--content", extraContent, "A folder laid over the shipped content");
  line.Add("--scene", scene, "The template to start with, in place of Main");
}

App::App(const Options& options) : scene(options.scene) {
  engine::OverlayContent(options.extraContent);
  // The data folder opens before the next two steps because both ask it for a path: the settings
  // fall back to its settings.json, and the preferences live in it.
  if (!options.dataFolder.empty()) engine::data_folder::Open(options.dataFolder);
  engine::settings::Load(options.settingsFile.empty() ? SettingsInDataFolder() : options.settingsFile);
  engine::prefs::Open(engine::data_folder::Path());
}

App::~App() {
  // The scene ends while the preferences are still open, so anything its objects store on the way
  // out is kept.
  engine::Scene::Shutdown();
  engine::prefs::Close();
}

void App::Start() {
  engine::prefs::MarkFirstStart();  // before anything is written, so that only a new game is marked
  sdk::MutilLanguage::Instance().initRes();
  InstallServiceStandIns();
  InstallAdStandIns();
  PayDailyRewards();
  engine::Prefab::Load(scene).Instantiate();
}

}  // namespace quillmar
