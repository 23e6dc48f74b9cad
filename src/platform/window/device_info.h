#pragma once

/// What the machine says about itself.
namespace engine::device {

int MemoryMegabytes();

/// 0 when it is not known.
float ScreenDpi();

/// A phone's API level. A desktop has none, and gives that of the "device.apiLevel" setting.
int ApiLevel();

}  // namespace engine::device
