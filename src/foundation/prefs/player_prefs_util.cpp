/*
 * Keeps the sound, music, effects and vibration switches and the read marks of mail as whole
 * numbers in the plain preferences. The switch getters share IsOn and all setters share Switch, so
 * every call goes straight to the preferences and no copy is held here. The forms of the keys are
 * declared during static initialisation.
 */
#include "foundation/prefs/player_prefs_util.h"

#include "foundation/prefs/player_prefs_base.h"
#include "platform/storage/prefs.h"

namespace vormeg::sdk {
namespace {

constexpr std::string_view kSoundKey = "key_config_sound";
constexpr std::string_view kMusicKey = "key_config_music";
constexpr std::string_view kSoundFxKey = "key_config_fxsound";
constexpr std::string_view kVibrateKey = "key_config_vibrate";

// A key that was never written reads as 1, so a switch is on until Switch stores 0.
bool IsOn(std::string_view key) { return PlayerPrefsBase::Instance().getInt(key, 1) > 0; }
void Switch(std::string_view key, bool on) { PlayerPrefsBase::Instance().setInt(key, on ? 1 : 0); }
constexpr std::string_view kMailPrefix = "key_mail_readed";

// Any number of 1 or more reads as on, so each is a whole number rather than a flag of 0 or 1.
const bool kFormsDeclared =
    engine::prefs::DeclareEach({kSoundKey, kMusicKey, kSoundFxKey, kVibrateKey}, engine::prefs::WholeNumber()) &&
    engine::prefs::DeclarePrefix(std::string(kMailPrefix), engine::prefs::WholeNumber());

// The id follows the prefix directly: id "7" gives "key_mail_readed7". Another prefix would make
// mail already read count as unread.
std::string MailKey(std::string_view id) { return std::string(kMailPrefix) + std::string(id); }

}  // namespace

bool PlayerPrefsUtil::SoundEnable() { return IsOn(kSoundKey); }
bool PlayerPrefsUtil::MusicEnable() { return IsOn(kMusicKey); }
bool PlayerPrefsUtil::SoundFxEnable() { return IsOn(kSoundFxKey); }
bool PlayerPrefsUtil::VibrateEnable() { return IsOn(kVibrateKey); }
void PlayerPrefsUtil::SetSoundEnable(bool on) { Switch(kSoundKey, on); }
void PlayerPrefsUtil::SetMusicEnable(bool on) { Switch(kMusicKey, on); }
void PlayerPrefsUtil::SetSoundFxEnable(bool on) { Switch(kSoundFxKey, on); }
void PlayerPrefsUtil::SetVibrateEnable(bool on) { Switch(kVibrateKey, on); }

bool PlayerPrefsUtil::CheckMailReaded(std::string_view id) {
  // The default is 0 here, unlike in IsOn, so mail without an entry is unread.
  return PlayerPrefsBase::Instance().getInt(MailKey(id), 0) > 0;
}
void PlayerPrefsUtil::SetMailReaded(std::string_view id) { Switch(MailKey(id), true); }

}  // namespace vormeg::sdk
