#pragma once

#include <string>

#include "foundation/sdk.h"

namespace vormeg::sdk {

enum class AD_BANNER_POS { TOP, BOTTOM };
enum class App_Open_ad_Orien { Orien_Portraid, Orien_Landscape };

/// The ids under which the configuration names the working networks.
inline constexpr int kPluginNetwork = 0, kPluginLowNetwork = 10, kMediationNetwork = 6, kMediationLowNetwork = 11;

/// What happens at low levels to ads of the mediation service's own network: the values of `stateShowAppLlovin`.
enum class HoldBack { kOff, kHold, kSkip, kDiscard };

/// The formats in the plugin's revenue reports.
enum class PaidFormat { kBanner, kFull, kGift, kOpen };

/// The state of one banner slot of an adapter.
struct BannerType {
  bool isBNLoading = false, isBNloaded = false;
  bool isBNShow = false;  ///< Wanted on screen.
  bool isBNHide = false, isBNHasLoaded = false;
  AD_BANNER_POS posBanner = AD_BANNER_POS::TOP;
  std::string banner;  ///< The unit of the network's banner, which is how networks name it.
  int typeSize = 0;
  bool isShowing = false;
};

/// An ad unit in a list of price floors.
struct AdsECPM {
  std::string adsid;
  bool isLoaded = false;  ///< It has filled a banner since the list was built.
};

/// The ad units of one network, by platform.
struct AdsId {
  std::string andAppId, andBannerId, andFullId, andRewardId;
  std::string iosAppId, iosBannerId, iosFullId, iosRewardId;
};

}  // namespace vormeg::sdk
