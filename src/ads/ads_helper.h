#pragma once

#include <string>

#include "platform/scene/component.h"
#include "services/ad_state.h"

namespace vormeg::sdk {

/// The ads controller. It may be absent, and callers then get no ad:
///
///     if (const auto ads = sdk::AdsHelper::Instance())
///       ads->showGift(level, "shop", engine::Owned(this, [this](sdk::AD_State state) {
///         if (state == sdk::AD_State::AD_REWARD_OK) Grant();
///       }));
class AdsHelper : public engine::Component {
 public:
  static engine::Ref<AdsHelper> Instance() { return instance; }

  bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                bool isShowLoad, bool ischecknumover, AdCallBack cb = {});
  int showGift(int lv, const std::string& showWhere, AdCallBack cb);
  static int isRemoveAds();
  static void setRemoveAds();

 private:
  static inline engine::Ref<AdsHelper> instance;
};

}  // namespace vormeg::sdk
