#include "foundation/seam.h"

#include "platform/text/wall_clock.h"

namespace vormeg::sdk {

Seam& Seam::Get() {
  static Seam seam{.currentTimeMilisReal = engine::wall_clock::UnixMilliseconds};
  return seam;
}

}  // namespace vormeg::sdk
