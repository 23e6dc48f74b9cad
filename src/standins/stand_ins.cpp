/*
 * Instantiates one prefab for services and one for ads, and hands the components found on them to
 * the engine's interfaces. Most go through Install, while the ad interfaces take a current
 * instance or a factory.
 */
#include "standins/stand_ins.h"

#include "platform/scene/prefab.h"
#include "standins/ads/local_ad_mediation.h"
#include "standins/ads/local_ad_plugin.h"
#include "standins/ads/local_open_ads.h"
#include "standins/services/local_analytics.h"
#include "standins/services/local_attribution.h"
#include "standins/services/local_device.h"
#include "standins/services/local_store.h"

namespace quillmar {

void InstallServiceStandIns() {
  const engine::Object& root = engine::Prefab::Load("StandIns/Services").Instantiate();
  engine::DevicePlugin::Install(root.Require<LocalDevice>());
  engine::Store::Install(root.Require<LocalStore>());
  engine::Analytics::Install(root.Require<LocalAnalytics>());
  // One LocalAnalytics component serves both analytics interfaces, as one LocalAttribution does
  // for both attribution interfaces below.
  engine::EngineAnalytics::Install(root.Require<LocalAnalytics>());
  engine::RemoteConfig::Install(root.Require<LocalRemoteConfig>());
  engine::TokenAttribution::Install(root.Require<LocalAttribution>());
  engine::InstallAttribution::Install(root.Require<LocalAttribution>());
}

void InstallAdStandIns() {
  const engine::Object& root = engine::Prefab::Load("StandIns/Ads").Instantiate();
  engine::AdMediation::current = {&root.Require<LocalAdMediation>(), root};
  engine::OpenAdPlugin::current = {&root.Require<LocalOpenAds>(), root};
  // The factory runs after this function has returned, so it holds its own reference to the
  // presenter. Each call makes a new LocalAdPlugin for its listener, and they share that
  // presenter.
  engine::AdPlugin::create = [presenter = engine::Ref(&root.Require<AdPresenter>())](engine::IFAdsAdmobMy& listener) {
    return std::make_unique<LocalAdPlugin>(presenter, listener);
  };
}

}  // namespace quillmar
