#pragma once

namespace quillmar {

/// Puts the local stand-ins of the device plugin, the store, analytics and attribution into the scene, and installs
/// them behind their interfaces. Call it before the services wake.
void InstallServiceStandIns();

}  // namespace quillmar
