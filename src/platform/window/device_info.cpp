/*
 * Asks SDL about memory and screen, and a setting for the API level.
 */
#include "platform/window/device_info.h"

#include <SDL.h>

#include "platform/storage/settings.h"

namespace engine::device {
namespace {

const Setting<int> kApiLevel{"device.apiLevel", "The Android API level that the device reports."};

}  // namespace

int MemoryMegabytes() { return SDL_GetSystemRAM(); }

float ScreenDpi() {
  float dpi = 0;
  // SDL returns 0 on success; only display 0 is asked.
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

int ApiLevel() { return kApiLevel.Get(); }

}  // namespace engine::device
