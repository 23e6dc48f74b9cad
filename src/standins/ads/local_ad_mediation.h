/*
 * Declares a mediation that keeps its own record of loaded units and banners, and leaves timing
 * and display to the presenter on the same object. The interstitial and rewarded calls are thin
 * fronts for one Load and one Show, which the format steers to the right events. ShowBanner and
 * HideBanner likewise only change a wish that WantBanner applies.
 */
#pragma once

#include <map>
#include <set>

#include "platform/outside/ad_mediation.h"
#include "standins/ads/ad_presenter.h"

namespace quillmar {

/// The mediation service, with test ads. It stands beside the presenter, and accepts any key.
class LocalAdMediation : public engine::Component, public engine::AdMediation {
 public:
  void SetSdkKey(const std::string&) override {}
  void Initialize() override;
  std::string CountryCode() const override { return "US"; }

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value) override;
  void SetBannerWidth(const std::string& unit, float width) override;
  void MoveBanner(const std::string& unit, BannerPosition position) override;
  void ShowBanner(const std::string& unit) override { WantBanner(unit, true); }
  void HideBanner(const std::string& unit) override { WantBanner(unit, false); }
  void DestroyBanner(const std::string& unit) override;
  engine::Box BannerLayout(const std::string& unit) const override;

  void LoadInterstitial(const std::string& unit) override { Load(unit, AdPresenter::Format::kInterstitial); }
  // Interstitial and rewarded units share one set, so readiness depends on the unit's name alone
  // and not on its format.
  bool IsInterstitialReady(const std::string& unit) const override { return ready.contains(unit); }
  void ShowInterstitial(const std::string& unit) override { Show(unit, AdPresenter::Format::kInterstitial); }
  void LoadRewarded(const std::string& unit) override { Load(unit, AdPresenter::Format::kRewarded); }
  bool IsRewardedReady(const std::string& unit) const override { return ready.contains(unit); }
  void ShowRewarded(const std::string& unit) override { Show(unit, AdPresenter::Format::kRewarded); }

 private:
  struct Banner {
    engine::Ref<engine::Object> view;
    // The view's width when it was made, kept because SetBannerWidth overwrites the view's own.
    float naturalWidth = 0;
    // The view is active only while both are true.
    bool isFilled = false, isWanted = false;
  };

  AdPresenter& presenter() const { return object().Require<AdPresenter>(); }
  FullScreenEvents& EventsOf(AdPresenter::Format format);
  void Load(const std::string& unit, AdPresenter::Format format);
  void Show(const std::string& unit, AdPresenter::Format format);
  // Null for a unit without a banner. The pointer is good until DestroyBanner erases the entry.
  Banner* FindBanner(const std::string& unit);
  void WantBanner(const std::string& unit, bool wanted);

  bool isStarted = false;
  std::set<std::string> ready;
  std::map<std::string, Banner> banners;
};

}  // namespace quillmar
