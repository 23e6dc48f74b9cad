#pragma once

#include <functional>

#include "ads/house/my_open_ads_ob.h"
#include "foundation/popups/popup_manager.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace vormeg::sdk {

/// Shows a house ad over the whole screen. A tap on the picture leads to the game; closing has to wait a little.
class PopupMyOpenAds : public engine::Component {
 public:
  enum class Status { kShown = 1, kClosed };

  /// Call it before the popup is activated.
  void initAds(const MyOpenAdsOb& ad, std::function<void(Status)> statusCallback);
  void onclickAds();
  void onClickClose() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AllowClosingLater();

  MyOpenAdsOb myads;
  engine::Ref<engine::Button> btClose;
  engine::Ref<engine::Image> imgContent;
  std::function<void(Status)> _cbShow;
};

/// A house ad as an ordinary popup, which loads its own picture.
class MyOpenAdsStaticCtrl : public GamePlugins::SingletonPopup<MyOpenAdsStaticCtrl> {
 public:
  /// Without `close` the close button never comes.
  void initAds(bool close, const std::string& imgurl, const std::string& linkstore);
  void onClickAds();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;

 private:
  bool isClose = true;
  engine::Ref<engine::Object> btCclose;
  engine::Ref<engine::Image> imgBg;
  std::string _link;
};

}  // namespace vormeg::sdk
