#pragma once

#include <map>

#include "ads/canvas/ad_canvas_object.h"
#include "platform/draw/camera.h"

namespace vormeg::sdk {

enum class AdCanvasType { GadsMe, AdVerty, Test };

/// A source of billboards, with a pool for each size.
class BaseAdCanvas : public engine::Component {
 public:
  virtual void onAwake(engine::Sprite defaultTexture);
  // NOLINTNEXTLINE(bugprone-virtual-near-miss): called by AdCanvasHelper, not by the scene
  virtual void onStart() { onChangeCamera(nullptr); }
  /// None means the main camera.
  virtual void onChangeCamera(engine::Camera* camera);
  virtual void onShowCmpNative() {}
  virtual void onCMPOK(const std::string& /*consent*/) {}
  virtual void onUpdate() {}
  virtual BaseAdCanvasObject* genAd(AdCanvasSize type, const AdCanvasPlace& place) = 0;
  virtual void initClick(bool isClick) { takesTaps = isClick; }
  virtual void freeAd(BaseAdCanvasObject& billboard);
  virtual void freeAll();

  void Describe(engine::Fields& fields) override { fields("TypeAdCanvas", TypeAdCanvas)("AdsPrefabs", AdsPrefabs); }

  AdCanvasType TypeAdCanvas = AdCanvasType::GadsMe;

 protected:
  using Billboards = std::vector<engine::Ref<BaseAdCanvasObject>>;

  /// None for a size without a template, or with too many billboards in use.
  BaseAdCanvasObject* getAdsWithType(AdCanvasSize type, const AdCanvasPlace& place);

  std::map<AdCanvasSize, Billboards> listAdsFree, listAdsUse;
  bool takesTaps = false;

 private:
  Billboards AdsPrefabs;
  engine::Sprite textureDefault;
  engine::Ref<engine::Camera> mainCamera;
};

/// The provider of an outside service. It is not connected, so it hands out nothing; it keeps the consent, and keeps
/// app-open ads away while the player follows a billboard's link.
class OutsideAdCanvas : public BaseAdCanvas {
 public:
  BaseAdCanvasObject* genAd(AdCanvasSize, const AdCanvasPlace&) override { return nullptr; }
  void onShowCmpNative() override;
  void onCMPOK(const std::string& consent) override;
  void OnApplicationPause(bool paused) override;

 protected:
  explicit OutsideAdCanvas(const char* service) : service(service) {}
  void BeginLink();

 private:
  enum class Tap { kNone, kPending, kLinkOpened };

  void AllowOpenAds(std::string_view reason);

  const char* service;
  std::string _gdprString;
  Tap stateClick = Tap::kNone;
};

/// The first outside service.
class GadsmeHelper : public OutsideAdCanvas {
 public:
  GadsmeHelper() : OutsideAdCanvas("gadsme") {}
  /// The service's report of a tap on a billboard.
  void onclickGadsme();
};

/// The second outside service, which reports no taps.
class AdvertyHelper : public OutsideAdCanvas {
 public:
  AdvertyHelper() : OutsideAdCanvas("adverty") {}
};

/// Hands out test billboards.
class AdTestHelper : public BaseAdCanvas {
 public:
  BaseAdCanvasObject* genAd(AdCanvasSize type, const AdCanvasPlace& place) override;
  void onUpdate() override;
};

}  // namespace vormeg::sdk
