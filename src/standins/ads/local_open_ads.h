#pragma once

#include <cstdint>
#include <optional>

#include "platform/outside/open_ad_plugin.h"
#include "standins/ads/ad_presenter.h"

namespace quillmar {

/// The plugin's app-open ads and consent form, with test ads. An ad is due when the minimised window comes back. It
/// stands beside the presenter.
class LocalOpenAds : public engine::Component, public engine::OpenAdPlugin {
 public:
  void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                       const std::string& aid) override;
  void showAppOpenAd(bool isShowFirst) override;
  bool isOpenAdLoaded() const override;
  void setAllowShowOpen(bool isAllowShowOpenAd) override { isAllowed = isAllowShowOpenAd; }
  void setRemoveAds4OpenAds(int isRemove) override { isRemoved = isRemove == 1; }
  void ShowconsentCMP(bool istest) override;

  void OnWake() override;
  void OnApplicationPause(bool paused) override;

 private:
  /// Whose ad shows; any other type is the plugin's own.
  enum Type { kGames = 1, kOwnElseGames = 2, kGamesElseOwn = 3 };

  AdPresenter& presenter() const { return object().Require<AdPresenter>(); }
  bool IsSwitchedOn() const;

  int type = 0, firstLaunch = 0, gapSeconds = 0, launch = 0;
  std::string unit;
  bool isAllowed = true, isRemoved = false;
  std::optional<std::int64_t> lastShowMillis;
};

}  // namespace quillmar
