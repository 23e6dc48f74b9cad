/*
 * Keeps one live manager that plays named sounds through a fixed pool of sources, and music
 * through a source of its own. Load groups the clips into variants by name, PlayRandomSound picks
 * one, ChooseSource finds a source for it and GetMixerGroup routes it. Static calls reach the
 * manager through Instance, which creates it from its prefab on first use. The instance and its
 * flags are shared state: OnWake sets them up, and OnDestroy and the scene hook clear the flags.
 */
#include "data/audio/sound_manager.h"

#include "data/audio/sound_settings_data.h"
#include "foundation/seam.h"
#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/draw/camera.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SoundManager>();

constexpr float kSnapshotFadeSeconds = 0.5f;
constexpr float kClickVolume = 0.75f;
constexpr int kClickPriority = 200;

/// Drawn from the cosmetic stream, so that what is heard never changes a battle's course.
engine::AudioClip PickVariant(const SoundManager& manager, std::string_view sound) {
  const auto found = manager.sounds.find(sound);
  if (found == manager.sounds.end()) return {};
  const std::vector<engine::AudioClip>& variants = found->second;
  // The upper bound is exclusive: three variants give an index from 0 to 2. Load creates an entry
  // only when it has a clip to put in it, so the list is not empty.
  return variants[engine::Random::Cosmetic().Range(0, static_cast<int>(variants.size()))];
}

// Static flags outlive the scene; left set, they would keep Init from creating a new manager.
const bool kCleared = engine::Scene::WhenCleared([] { SoundManager::hasInit = SoundManager::hasLoaded = false; });
}  // namespace

void SoundManager::Describe(engine::Fields& fields) {
  fields("musicAudio", musicAudio)("BgMusicMixerGroup", BgMusicMixerGroup);
  fields("UIMixerGroup", UIMixerGroup)("defaultMixerGroup", defaultMixerGroup);
  fields("duck1MixerGroup", duck1MixerGroup)("duck2MixerGroup", duck2MixerGroup)("duck3MixerGroup", duck3MixerGroup);
}

void SoundManager::OnWake() {
  // A second manager removes itself before it touches any shared state.
  if (instance) return object().Destroy();
  instance = this;
  hasInit = true;
  sdk::Seam::Get().playClickSound = PlayClickButton;
  reloadMusicAndSFX();
  musicAudio->group = BgMusicMixerGroup;
  for (int i = 0; i < NUM_AUDIO_SOURCES; ++i)
    audioSources.emplace_back(&engine::Object::Create("AudioSource", &object()).Add<engine::AudioSource>());
  Load();
}

void SoundManager::OnDestroy() {
  // A duplicate destroyed by OnWake must not clear the flags of the manager still in use.
  if (!instance || instance == this) hasInit = hasLoaded = false;
}

void SoundManager::Init() {
  if (!hasInit) engine::Prefab::Load("SoundManager").Instantiate();
}

SoundManager& SoundManager::Instance() {
  Init();
  // Relies on OnWake having set the instance by the time Instantiate returns.
  return *instance;
}

void SoundManager::Load(bool /*preload*/) {
  sounds.clear();
  for (const engine::AudioClip clip : engine::AudioClip::LoadAll("Sounds"))
    sounds[clip.name().substr(0, clip.name().rfind('_'))].push_back(clip);
  hasLoaded = true;
}

engine::AudioSource* SoundManager::PlayRandomSound(std::string_view sound, engine::Vec3 position, float volumeModifier,
                                                   bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup) {
  const SoundManager& manager = Instance();
  const engine::Camera& camera = engine::Camera::Main();
  const engine::Box view = camera.View();
  // Tests the horizontal range alone, and does so before a variant or a source is chosen.
  if (onlyIfOnScreen && (position.x < view.min.x || position.x > view.max.x)) return nullptr;

  const engine::AudioClip clip = PickVariant(manager, sound);
  engine::AudioSource* source = clip ? manager.ChooseSource(priority) : nullptr;
  if (!source) return nullptr;
  // Taking the camera's depth leaves just the distance across the field between sound and camera.
  source->object().SetPosition(engine::Vec3(position.xy(), camera.object().position().z));
  source->spatial = onlyIfOnScreen;  // the others are announcements, to be heard wherever the camera looks
  source->group = manager.GetMixerGroup(mixerGroup);
  source->priority = priority;
  source->volume = volumeModifier;
  source->clip = clip;
  source->Play();
  return source;
}

// Prefers an idle source, then takes the first whose priority number is higher than the new
// sound's. A sound at 128 can thus cut off a click at 200, but not the reverse, and equals do not
// displace one another. With no source to be had, the sound is dropped.
engine::AudioSource* SoundManager::ChooseSource(int priority) const {
  for (engine::AudioSource* source : audioSources)
    if (!source->IsPlaying()) return source;
  for (engine::AudioSource* source : audioSources)
    if (source->priority > priority) return source;
  return nullptr;
}

void SoundManager::PlayClickButton() {
  PlayRandomSound("EffClickButton", engine::Camera::Main().object().position(), kClickVolume, false, kClickPriority,
                  MIXER_GROUP::UI);
}

engine::AudioClip SoundManager::getClip(std::string_view nameClip) { return PickVariant(Instance(), nameClip); }

void SoundManager::PlayMusicBg(std::string_view keyMusicBg, bool isLoop) {
  PlayMusicBg(PickVariant(*this, keyMusicBg), isLoop);
}

void SoundManager::PlayMusicBg(engine::AudioClip clip, bool isLoop) {
  // An unknown key leaves the current music playing.
  if (!clip) return;
  musicAudio->Stop();  // a paused piece would otherwise resume
  musicAudio->loop = isLoop;
  previousMusic = std::exchange(musicAudio->clip, clip);
  musicAudio->Play();
}

void SoundManager::StopAllSound() {
  musicAudio->Stop();
  for (engine::AudioSource* source : audioSources) source->Stop();
}

void SoundManager::reloadMusicAndSFX() {
  engine::Mixer::TransitionTo(SoundSettingsData::GetAudioMixerSnapshotName(), kSnapshotFadeSeconds);
}

engine::Name SoundManager::GetMixerGroup(MIXER_GROUP mixerGroup) const {
  // The enum value is the index, so this order must match that of MIXER_GROUP. A value outside the
  // array gives an empty name.
  const std::array groups{UIMixerGroup, defaultMixerGroup, duck1MixerGroup, duck2MixerGroup, duck3MixerGroup};
  const auto index = static_cast<std::size_t>(mixerGroup);
  return index < groups.size() ? groups[index] : engine::Name();
}

}  // namespace quillmar
