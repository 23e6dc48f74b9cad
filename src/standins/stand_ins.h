#pragma once

namespace quillmar {

/// Puts the local stand-ins of the device plugin, the store, analytics and attribution into the scene, and installs
/// them behind their interfaces. Call it before the services wake.
void InstallServiceStandIns();

/// The same for the ad plugin and the mediation service. Call it before the ads wake.
void InstallAdStandIns();

}  // namespace quillmar
