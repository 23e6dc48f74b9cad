#include "standins/stand_ins.h"

#include "platform/scene/prefab.h"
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
  engine::EngineAnalytics::Install(root.Require<LocalAnalytics>());
  engine::RemoteConfig::Install(root.Require<LocalRemoteConfig>());
  engine::TokenAttribution::Install(root.Require<LocalAttribution>());
  engine::InstallAttribution::Install(root.Require<LocalAttribution>());
}

}  // namespace quillmar
