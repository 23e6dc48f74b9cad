#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/storage/prefs.h"
#include "services/ad_state.h"
#include "services/ads_config/object_ads_cf.h"

namespace vormeg::sdk {

/// What the services need of the ads controller, which lives in the layer above and may be absent.
class AdsSeam {
 public:
  enum class Network { kAdmobMy, kApplovinMax, kIron };
  enum class UnitKind { kBanner, kSplash, kFull, kGift };
  struct HouseAd {
    std::string linkAds, gameId;
  };
  /// By country code, or "default".
  using Regions = std::map<std::string, ObjectAdsCf>;

  /// The registered controller, which sets this when it wakes. Clearing it ends all ads for the run.
  static inline engine::Ref<AdsSeam> current;

  /// Ad removal works without a controller. The ads layer replaces these with its own, which do more.
  struct Removal {
    std::function<bool()> isRemoved = [] { return engine::prefs::GetInt("key_mem_rm_ads") == 1; };
    std::function<void()> remove = [] { engine::prefs::SetInt("key_mem_rm_ads", 1); };
  };
  static Removal& removal() {
    static Removal functions;
    return functions;
  }

  virtual ~AdsSeam() = default;

  /// The record in force.
  virtual const ObjectAdsCf& Config() const = 0;
  /// The services may empty this table, so the record in force must not be one of its entries.
  virtual Regions& AllRegions() = 0;
  virtual void configWithRegion() = 0;
  virtual void checkChangeSpecialCon() = 0;
  /// Does nothing when that network's adapter is absent.
  virtual void SetUnitId(Network network, UnitKind kind, const std::string& id) = 0;

  virtual bool IsAdShowing() const = 0;
  /// Whether an interstitial has shown since launch.
  virtual bool HasShownFull() const = 0;
  virtual bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) = 0;
  virtual void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) = 0;
  virtual bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                        bool isShowLoad, bool ischecknumover, AdCallBack cb) = 0;

  virtual int isShowOpenAds(bool isShowFirst) = 0;
  virtual bool showOpenAd(AdCallBack cb) = 0;
  virtual void loadOpenAd() = 0;
  /// Whether the scene has the house ads' component, and the list that it shows.
  virtual bool HasHouseAds() const = 0;
  virtual void SetHouseAds(const std::vector<HouseAd>& ads) = 0;
};

}  // namespace vormeg::sdk
