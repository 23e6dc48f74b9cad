#pragma once

#include "ads/canvas/ad_canvas_providers.h"
#include "foundation/scene/singleton.h"

namespace vormeg::sdk {

/// House content for a billboard.
struct TTAdCanvas {
  std::vector<std::string> urlImgs;
  std::string urlStore{};
  std::map<std::string, engine::Sprite> textures{};  ///< By address, as they arrive.
};

/// The house content of one size, taken in turn.
struct TTWithTypeAdcanvas {
  std::size_t idx = 0;
  std::vector<TTAdCanvas> list;
};

/// The manager of in-scene ads: it takes billboards from its providers in turn. The static operations do nothing while
/// the scene has none.
class AdCanvasHelper : public FirstInstance<AdCanvasHelper> {
 public:
  using onHouseTexture = std::function<void(const TTAdCanvas&, engine::Sprite)>;

  static BaseAdCanvasObject* GenAd(AdCanvasSize type, const AdCanvasPlace& place);
  static void FreeAd(BaseAdCanvasObject* billboard);
  static void FreeAll();
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  static void OnChangeCamera(engine::Camera* camera);
  /// Only another platform has this consent form.
  static void ShowCMPIOS() {}
  /// The next house content of that size, or none. `cb` gets each of its pictures.
  static const TTAdCanvas* getTTDefault(AdCanvasSize size, const onHouseTexture& cb);

  void Describe(engine::Fields& fields) override { fields("textureDefault", textureDefault)("listAdRes", listAdRes); }
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  static inline int cf_adcanvas_alshow = 1;
  bool isDeviceStrong = false;
  bool isEnableClick = false;
  float lenghtRayClick = 0;
  std::string nameUiObIgnore;

 private:
  void ReadHouseContent();
  void initListAdcanvas();
  BaseAdCanvasObject* NextBillboard(AdCanvasSize type, const AdCanvasPlace& place);
  bool NextIsVideo();
  void OnConsent(int kind, const std::string& text);

  engine::Sprite textureDefault;
  std::vector<engine::Ref<BaseAdCanvas>> listAdRes;
  std::map<int, engine::Ref<BaseAdCanvas>> listAdUse;
  std::vector<int> ListTypeAdUse, listVideo;
  std::size_t idxListUse = 0, idxVideo = 0;
  std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;
};

}  // namespace vormeg::sdk
