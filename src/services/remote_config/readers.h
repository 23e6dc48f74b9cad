#pragma once

#include <optional>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/core/json.h"

// The readers of the remote key set. Each leaves its destination alone when its key is absent or empty, and throws for
// a bad value.

namespace vormeg::sdk {

class AdsSeam;

/// The object that a key holds.
std::optional<engine::Json> RemoteObject(std::string_view key);

/// The ads records by country, with the floors, and the adapters' unit ids.
void ReadAdsTables(AdsSeam& ads);
void parserUpdateGame();
void parserOpenAds();
void parserMoregame();
void parserCfGame();

/// Keys that are the game's to read, not the services'.
class FIRParserOtherConfig {
 public:
  static void parserInGameConfig();
};

}  // namespace vormeg::sdk
