#pragma once

#include <map>
#include <vector>

#include "ads/house/house_popups.h"
#include "foundation/scene/singleton.h"
#include "services/ads_seam.h"

namespace vormeg::sdk {

/// The maker's own app-open ads. It takes the entries of its list in turn, and keeps the next one's picture ready.
class MyAdsOpen : public FirstInstance<MyAdsOpen> {
 public:
  using onPicture = std::function<void(engine::Sprite)>;

  /// Rebuilds the list from the stored text. A malformed text is logged, and leaves the list as it was.
  void loadMyOpenAds();
  void SetList(const std::vector<AdsSeam::HouseAd>& ads);
  /// While a download is running, `cb` is not answered.
  void load(AdCallBack cb = {});
  /// `cb` gets AD_SHOW and AD_CLOSE.
  bool show(AdCallBack cb);
  bool hasAds() const { return !ListMyAdsOpen.empty(); }
  bool isShow() const { return hasAds() && isLoaded; }
  /// Through the download cache. `action` gets an empty sprite for a failure.
  void loadimageTexture(const std::string& url, onPicture action);

  std::vector<MyOpenAdsOb> ListMyAdsOpen;

 private:
  engine::Routine Download(std::string url, onPicture action);
  void OnPopupStatus(PopupMyOpenAds::Status status);

  AdCallBack cbLoad, cbShow;
  engine::Ref<engine::Object> PopupAdsOpen;
  bool isLoading = false, isLoaded = false;
  std::size_t idxShow = 0;
  MyOpenAdsOb currAds;
  /// By address. Sprites last the whole run, so each picture is made into one only once.
  std::map<std::string, engine::Sprite> sprites;
};

}  // namespace vormeg::sdk
