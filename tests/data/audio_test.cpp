/*
 * Checks which sounds and music start, which are refused and what the stored switches silence. One
 * test opens the audio device and measures its output; the others look at the sources and clips
 * that the managers chose. Sources stay taken from one call to the next within a test, so the
 * order of the plays matters.
 */
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "data/audio/audio_manager.h"
#include "data/audio/sound_manager.h"
#include "data/audio/sound_settings_data.h"
#include "data/data_test.h"
#include "foundation/prefs/player_prefs_util.h"
#include "foundation/seam.h"
#include "platform/draw/camera.h"

namespace quillmar {
namespace {

namespace AudioDevice = engine::AudioDevice;
using Group = SoundManager::MIXER_GROUP;
using Audio = DataTest;

engine::AudioSource* Play(int priority, float x = 0, Group group = Group::DEFAULT) {
  return SoundManager::PlayRandomSound("Death", {x, 0, 0}, 1, true, priority, group);
}

/// Whether anything reaches the loudspeaker soon after `start`, with everything else stopped and faded.
bool IsHeard(const engine::Action& start) {
  using namespace std::chrono_literals;
  // The scene's second lets fades end, the real pause lets the device play out what it still
  // holds, and the first TakePeak discards the peak gathered until then.
  SoundManager::Instance().StopAllSound();
  engine::Scene::RunFor(1);
  std::this_thread::sleep_for(100ms);
  AudioDevice::TakePeak();
  start();
  // Silence is concluded only after 25 waits of 20 ms, half a second; a sound returns sooner.
  for (int wait = 0; wait < 25; ++wait) {
    std::this_thread::sleep_for(20ms);
    if (AudioDevice::TakePeak() > 0.001f) return true;
  }
  return false;
}

TEST_F(Audio, EachSwitchSilencesItsOwn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioDevice::Open());
  for (const auto& [music, effects] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    SoundSettingsData::SetMusicEnabled(music);
    SoundSettingsData::SetEffectsEnabled(effects);
    EXPECT_EQ(IsHeard([] { SoundManager::Instance().PlayMusicBg("MusicHome", true); }), music);
    // One sound in each group: with effects off, a single group that escaped the switch would be
    // heard.
    EXPECT_EQ(IsHeard([] {
                for (const Group group : engine::EnumValues<Group>()) Play(0, 0, group);
              }),
              effects);
  }
  // The last pair turned both off. The defaults are 1, so a sum of 0 needs both keys stored as 0.
  EXPECT_EQ(prefs::GetInt("key_config_music", 1) + prefs::GetInt("key_config_fxsound", 1), 0);
  AudioDevice::Close();
}

TEST_F(Audio, AFullPoolYieldsOnlyToMoreImportantSounds) {
  engine::AudioSource* first = Play(200);
  std::set<std::string> variants;
  for (int i = 1; i < SoundManager::NUM_AUDIO_SOURCES; ++i) variants.insert(Play(200)->clip.name());
  EXPECT_THAT(variants, ElementsAre("Death_1", "Death_2", "Death_3"));
  EXPECT_FALSE(Play(200));
  // A smaller number is more important: 200 is refused against a pool full of 200s, while 100
  // takes over the source that was filled first.
  EXPECT_EQ(Play(100), first);
  engine::Scene::RunFor(5);
  EXPECT_EQ(Play(256), first);
}

TEST_F(Audio, OffScreenAndUnknownSoundsStaySilent) {
  const float edge = engine::Camera::Main().View().max.x;
  EXPECT_TRUE(Play(0, edge));
  EXPECT_FALSE(Play(0, edge + 0.01f));
  EXPECT_FALSE(SoundManager::PlayRandomSound("Death_1", {}, 1, false, 0, Group::UI));
  sdk::Seam::Get().playClickSound();
  // The sound at the edge holds source 0 and the refused ones took none, so the click lands in
  // source 1.
  EXPECT_EQ(SoundManager::Instance().audioSources[1]->clip.name(), "EffClickButton");
}

TEST_F(Audio, MusicSwapsWithThePreviousPieceAndPauses) {
  SoundManager& sound = SoundManager::Instance();
  engine::Prefab::Load("SoundManager").Instantiate();  // a second manager leaves at once
  for (const char* name : {"MusicHome", "EffGameWin", "Unknown"}) sound.PlayMusicBg(name, false);
  // The unknown name changed nothing, so EffGameWin is current and MusicHome previous; this call
  // swaps the two.
  sound.PlayPreviousMusicBg(true);
  EXPECT_EQ(sound.musicAudio->clip, SoundManager::getClip("MusicHome"));
  EXPECT_EQ(sound.previousMusic, SoundManager::getClip("EffGameWin"));
  sound.PauseMusic();
  EXPECT_FALSE(sound.BgMusicIsPlaying());
  sound.ResumeMusic();
  EXPECT_TRUE(sound.BgMusicIsPlaying());
  EXPECT_EQ(engine::Scene::FindAll<SoundManager>().size(), 1u);
}

TEST_F(Audio, ThePlainPlayerObeysTheStoredSwitches) {
  auto& player = engine::Prefab::Parse(R"({
    "components": { "AudioManager": {
      "commonSound": { "clips": ["Sounds/BuyItem"] }, "musics": { "clips": ["Sounds/EffGameWin"] } } },
    "children": [ { "name": "soundPlayer", "components": { "AudioSource": {} } },
                  { "name": "musicPlayer", "components": { "AudioSource": {} } },
                  { "name": "ambientSound", "components": { "AudioSource": {} } } ] })")
                     .Instantiate<AudioManager>();
  // Only the sound switch is off: ambient sound obeys it, music does not.
  sdk::PlayerPrefsUtil::SetSoundEnable(false);
  player.PlayMusic("EffGameWin");
  player.PlayAmbient("BuyItem");
  EXPECT_TRUE(player.musicPlayer->IsPlaying());
  EXPECT_FALSE(player.ambientSound->IsPlaying());
}

}  // namespace
}  // namespace quillmar
