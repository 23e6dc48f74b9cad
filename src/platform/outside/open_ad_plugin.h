#pragma once

#include <string>

#include "platform/core/ref.h"

namespace engine {

/// The device plugin's app-open ads and its consent form. It answers with messages to the scene object
/// "GameAdsHelperBridge".
class OpenAdPlugin {
 public:
  /// None while the app has chosen no implementation.
  static inline Ref<OpenAdPlugin> current;

  virtual ~OpenAdPlugin() = default;

  /// Ads show from launch number `showAtOpen` on, at least `deltaTimeShow` seconds apart. `typeShow` says whose: the
  /// plugin's own (0, 4), the game's (1, 3), or the game's when the plugin has none (2).
  virtual void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                               const std::string& aid) = 0;
  virtual void showAppOpenAd(bool isShowFirst) = 0;
  virtual bool isOpenAdLoaded() const = 0;
  virtual void setAllowShowOpen(bool isAllowShowOpenAd) = 0;
  virtual void setRemoveAds4OpenAds(int isRemove) = 0;
  virtual void ShowconsentCMP(bool istest) = 0;
};

}  // namespace engine
