/*
 * Passes the request to AdsHelper and runs the reward on AD_REWARD_OK alone; other states are
 * ignored, and without an AdsHelper the call ends silently, so a caller must not wait for an
 * answer.
 */
#include "ads/rewarded_ad.h"

#include <utility>

#include "ads/ads_helper.h"
#include "foundation/prefs/game_res.h"

namespace quillmar {

void WatchAdFor(const engine::Tracked& owner, int level, const std::string& placement, engine::Action onReward) {
  const auto ads = sdk::AdsHelper::Instance();
  if (!ads) return;
  ads->showGift(level, placement, engine::Owned(&owner, [onReward = std::move(onReward)](sdk::AD_State state) {
                  if (state == sdk::AD_State::AD_REWARD_OK) onReward();
                }));
}

void WatchAdFor(const engine::Tracked& owner, const std::string& placement, engine::Action onReward) {
  WatchAdFor(owner, sdk::GameRes::GetLevel(sdk::Level_type::Normal), placement, std::move(onReward));
}

}  // namespace quillmar
