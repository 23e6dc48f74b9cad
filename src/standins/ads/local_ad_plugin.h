#pragma once

#include "platform/outside/ad_plugin.h"
#include "standins/ads/ad_presenter.h"

namespace quillmar {

/// One ad object of the plugin, with test ads.
class LocalAdPlugin : public engine::AdPlugin, public engine::Tracked {
 public:
  LocalAdPlugin(engine::Ref<AdPresenter> presenter, engine::IFAdsAdmobMy& listener)
      : presenter(presenter), listener(listener) {}

  /// Test ads need no set-up.
  void Initialize() override {}
  void setBannerPos(int pos, float dxCenter) override;
  void showBanner(const std::string& adsId, int pos, int orien, bool iPad, float dxCenter) override;
  void hideBanner() override;
  void clearCurrFull() override { hasFull = false; }
  void loadFull(const std::string& adsId) override;
  bool showFull() override;
  void clearCurrGift() override { hasGift = false; }
  void loadGift(const std::string& adsId) override;
  bool showGift() override;

 private:
  void Answer(engine::Action answer) { presenter->Answer(engine::Owned(this, std::move(answer))); }
  /// Uses up the held ad; without one the show fails.
  bool Present(bool& held, AdPresenter::Show show);

  engine::Ref<AdPresenter> presenter;
  engine::IFAdsAdmobMy& listener;
  engine::Ref<engine::Object> banner;
  bool wantsBanner = false, hasFull = false, hasGift = false;
};

}  // namespace quillmar
