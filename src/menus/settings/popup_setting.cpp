/*
 * Turns each tap on a switch into a flipped flag, a redrawn off mark and a call that passes the
 * new value to the setting. The switches share SettingButton and differ only in the starting value
 * and callback that OnStart gives them.
 */
#include "menus/settings/popup_setting.h"

#include "data/audio/sound_manager.h"
#include "data/audio/sound_settings_data.h"
#include "foundation/prefs/player_prefs_util.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/device/game_helper.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupSetting>();

void SwitchMusic(bool isOn) {
  if (isOn) SoundManager::Instance().PlayMusicBg("MusicHome", true);
  SoundSettingsData::SetMusicEnabled(isOn);
}

}  // namespace

// The click handler captures this, so the SettingButton must stay at the same address while
// subscribed; as a member of the popup it does. The callback must not be empty, since calling an
// empty std::function throws.
void PopupSetting::SettingButton::Initialize(bool isOn, std::function<void(bool)> onChanged) {
  isEnabled = isOn;
  callback = std::move(onChanged);
  disableImage->object().SetActive(!isEnabled);
  btn->onClick.Subscribe(btn, [this] { OnClick(); });
}

void PopupSetting::SettingButton::OnClick() {
  // The flip comes first, so the mark and the callback both get the new state: a tap on a switch
  // that is on shows the mark and passes false.
  isEnabled = !isEnabled;
  disableImage->object().SetActive(!isEnabled);
  callback(isEnabled);
}

void PopupSetting::SettingButton::Describe(engine::Fields& fields) { fields("btn", btn)("disableImage", disableImage); }

void PopupSetting::OnStart() {
  btnRateUs->onClick.Subscribe(this, OnRateUsClick);
  btnMusic.Initialize(SoundSettingsData::IsMusicEnabled(), SwitchMusic);
  btnSound.Initialize(SoundSettingsData::IsSoundEnabled(), SoundSettingsData::SetEffectsEnabled);
  btnVibrate.Initialize(sdk::PlayerPrefsUtil::VibrateEnable(), sdk::PlayerPrefsUtil::SetVibrateEnable);
}

void PopupSetting::OnRateUsClick() { sdk::GameHelper::rate(); }

void PopupSetting::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnRateUs", btnRateUs)("btnMusic", btnMusic)("btnSound", btnSound)("btnVibrate", btnVibrate);
}

}  // namespace quillmar
