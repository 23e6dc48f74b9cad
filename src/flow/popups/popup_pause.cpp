/*
 * Drives the pause popup and its two toggle buttons. Enabling it stops time outside ranked
 * battles, sets the buttons for the mode and copies the sound settings into the icons; disabling
 * it starts time again. The ways out of the battle are free functions, as they need no state of
 * the popup and work through PopupManager and Game::instance.
 */
#include "flow/popups/popup_pause.h"

#include "data/audio/play_sound.h"
#include "data/audio/sound_settings_data.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "flow/levels/level.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<ToggleButton, PopupPause>();

// False for every mode while no level is current.
bool IsLevelOf(GAME_TYPE mode) { return LevelRules::current && LevelRules::current->GetGameType() == mode; }

void Resume() {
  SoundManager::PlayClickButton();
  PopupManager::SequenceHidePopup();
}

void GiveUp() {
  SoundManager::PlayClickButton();
  PlayPlainSound("GiveUp");
  PopupManager::SequenceHidePopup();
  Game::instance->Lose();
}

void Restart() {
  // In this mode a restart counts as a defeat, so it ends through Lose just as giving up does.
  if (IsLevelOf(GAME_TYPE::REDUVAZ_AVOZA)) return GiveUp();
  SoundManager::PlayClickButton();
  Game::instance->Restart(true);
}

void SaveAndQuit() {
  SoundManager::PlayClickButton();
  Game::instance->Quit(false);
}

}  // namespace

void ToggleButton::setEventBtn(engine::Action action) { button->onClick.Subscribe(this, std::move(action)); }

void ToggleButton::setEnable(bool on) {
  iconOn->SetActive(on);
  iconOff->SetActive(!on);
}

void ToggleButton::Describe(engine::Fields& fields) { fields("iconOn", iconOn)("iconOff", iconOff)("button", button); }

void PopupPause::OnStart() {
  btnMusic->setEventBtn([this] { ToggleMusic(); });
  btnSound->setEventBtn([this] { ToggleEffects(); });
  resumeButton->onClick.Subscribe(this, Resume);
  restartButton->onClick.Subscribe(this, Restart);
  saveAndQuitButton->onClick.Subscribe(this, SaveAndQuit);
  giveUpButton->onClick.Subscribe(this, GiveUp);
}

void PopupPause::OnEnable() {
  if (!IsLevelOf(GAME_TYPE::RANKING)) engine::Time::SetScale(0);
  LayOutButtons();
  btnMusic->setEnable(SoundSettingsData::IsMusicEnabled());
  btnSound->setEnable(SoundSettingsData::IsSoundEnabled());
}

// Sets 1 whatever the scale was before the pause, so a slowed battle comes back at full speed.
void PopupPause::OnDisable() { engine::Time::SetScale(1); }

// Restart is hidden in REDUVAZ_AVOZA and in ranked battles. Save and quit shows only in
// REDUVAZ_AVOZA, and not while its current day is 0.
void PopupPause::LayOutButtons() {
  const bool isNight = Game::GameType == GAME_TYPE::REDUVAZ_AVOZA;
  restartButton->object().SetActive(!isNight && Game::GameType != GAME_TYPE::RANKING);
  saveAndQuitButton->object().SetActive(isNight && ReduvazAvozaData::_currentDay() != 0);
  sdk::UIExtensions::SetText(txtQuit, isNight ? "SAVE_QUIT" : "QUIT");
  sdk::UIExtensions::SetText(txtRestart, isNight ? "GIVEUP" : "RESTART");
}

void PopupPause::ToggleMusic() {
  SoundManager::PlayClickButton();
  SoundSettingsData::SetMusicEnabled(!SoundSettingsData::IsMusicEnabled());
  btnMusic->setEnable(SoundSettingsData::IsMusicEnabled());
}

// The click comes after the change, the reverse of ToggleMusic, so it is played under the new
// setting.
void PopupPause::ToggleEffects() {
  SoundSettingsData::SetEffectsEnabled(!SoundSettingsData::IsSoundEnabled());
  btnSound->setEnable(SoundSettingsData::IsSoundEnabled());
  SoundManager::PlayClickButton();
}

void PopupPause::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnMusic", btnMusic)("btnSound", btnSound)("txtQuit", txtQuit)("txtRestart", txtRestart);
  fields("restartButton", restartButton)("resumeButton", resumeButton);
  fields("saveAndQuitButton", saveAndQuitButton)("giveUpButton", giveUpButton);
}

}  // namespace quillmar
