#include "menus/rewards/rewarding.h"

#include "ads/ads_helper.h"
#include "data/audio/sound_manager.h"
#include "foundation/prefs/game_res.h"
#include "menus/home/main_menu.h"

namespace quillmar {
namespace {

constexpr int kSoundPriority = 128;
constexpr float kDoubleTapSeconds = 0.35f;
constexpr std::string_view kDoubleTapCall = "DoubleTap";

}  // namespace

void WatchAdFor(const engine::Component& owner, const std::string& placement, engine::Action onReward) {
  const auto ads = sdk::AdsHelper::Instance();
  if (!ads) return;
  ads->showGift(sdk::GameRes::GetLevel(sdk::Level_type::Normal), placement,
                engine::Owned(&owner, [onReward = std::move(onReward)](sdk::AD_State state) {
                  if (state == sdk::AD_State::AD_REWARD_OK) onReward();
                }));
}

void PlayRewardSound(std::string_view sound, engine::Vec3 position) {
  SoundManager::PlayRandomSound(sound, position, 1, false, kSoundPriority, SoundManager::MIXER_GROUP::DEFAULT);
}

void RefreshHomeBadges() {
  if (const auto home = MainMenu::CheckInstance()) home->UpdateNotification();
}

bool IsRepeatedTap(engine::Component& owner) {
  if (owner.IsCallPending(kDoubleTapCall)) return true;
  owner.CallLater(kDoubleTapCall, kDoubleTapSeconds, [] {}, engine::Clock::kReal);
  return false;
}

}  // namespace quillmar
