#pragma once

#include "ads/adapters/idle_adapters.h"
#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "services/services_test.h"

namespace vormeg::sdk {

/// A network that answers loads at once, as it is told, and leaves the results of a show to the test.
class FakeAdapter : public IdleAdapter {
 public:
  using AdsBase::isFullLoaded;
  using AdsBase::isGiftLoaded;
  using AdsBase::showBanner;

  std::string_view getname() const override { return "fake"; }
  void AdsAwake() override { isEnable = true; }

  void loadFull(bool, AdCallBack cb) override { Load(isFullLoaded, cb); }
  void loadGift(AdCallBack cb) override { Load(isGiftLoaded, cb); }
  bool showFull(bool, AdCallBack cb) override { return Show(isFullLoaded, std::move(cb)); }
  bool showGift(AdCallBack cb) override { return Show(isGiftLoaded, std::move(cb)); }
  bool showBanner(int, AD_BANNER_POS, int, AdCallBack cb, float) override {
    shows.push_back(adsType);
    cb(fills ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
    fills ? AdsHelper::Instance()->onBannerLoadOk(adsType) : AdsHelper::Instance()->onBannerLoadFail(adsType);
    return fills;
  }

  /// The ids of the networks that a waterfall asked, and of those that showed, in order.
  static inline std::vector<int> loads, shows;
  static inline AdCallBack onScreen;
  bool fills = true;

 private:
  void Load(bool& isLoaded, const AdCallBack& cb) const {
    isLoaded = fills;
    if (!cb) return;
    loads.push_back(adsType);
    cb(fills ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
  }
  bool Show(bool& isLoaded, AdCallBack cb) const {
    shows.push_back(adsType);
    onScreen = std::move(cb);
    return std::exchange(isLoaded, false);
  }
};

/// The controller over the shipped services and the fake networks 0, 10, 3 and 6.
class ControllerTest : public ServicesTest {
 protected:
  using enum AD_State;
  using Settings = engine::prefs::Entries;

  /// Starts afresh, with the load defaults except for `settings`.
  void Start(const Settings& settings = {}) {
    if (ads) ads->object().Destroy();
    engine::prefs::DeleteAll();
    Launch();
    for (const auto& [key, value] : settings) {
      const int* number = std::get_if<int>(&value);
      number ? engine::prefs::SetInt(key, *number) : engine::prefs::SetString(key, std::get<std::string>(value));
    }
    Restart();
  }

  /// A new controller on the same preferences.
  void Restart() {
    if (ads) ads->object().Destroy();
    engine::Object& root = engine::Object::Create("Ads");
    root.SetActive(false);
    root.Add<AdsProcessCB>();
    ads = &root.Add<AdsHelper>();
    for (const int id : {0, 10, 3, 6}) {
      networks[id] = &root.Add<FakeAdapter>();
      networks[id]->adsType = id;
    }
    ads->adsAdmob = ads->adsAdmobMy = networks[0];
    ads->adsAdmobLower = ads->adsAdmobMyLower = networks[10];
    ads->adsIron = networks[3];
    ads->adsApplovinMax = networks[6];
    root.SetActive(true);
    Pass(0.1);
    FakeAdapter::loads = FakeAdapter::shows = {};
    heard.clear();
  }

  /// Runs frames, with the wall clock in step.
  static void Pass(double seconds) {
    constexpr double kStep = 0.05;
    for (double passed = 0; passed < seconds; passed += kStep) {
      engine::wall_clock::Advance(kStep);
      engine::Scene::RunFor(kStep);
    }
  }

  void FillAll() {
    for (const auto& [id, network] : networks) network->isFullLoaded = network->isGiftLoaded = true;
  }
  static void Report(std::initializer_list<AD_State> states) {
    const AdCallBack cb = FakeAdapter::onScreen;
    for (const AD_State state : states) cb(state);
  }
  AdCallBack Listener() {
    return [this](AD_State state) { heard.push_back(state); };
  }

  engine::Ref<AdsHelper> ads;
  std::map<int, FakeAdapter*> networks;
  std::vector<AD_State> heard;
};

}  // namespace vormeg::sdk
