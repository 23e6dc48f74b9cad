#pragma once

#include <string>
#include <vector>

#include "foundation/sdk.h"
#include "platform/draw/sprite_renderer.h"

namespace vormeg::sdk {

class BaseAdCanvas;

enum class AdCanvasSize { Size6x5, Size_3f_6x5, Size32x5, Size4x3Video, Size300x600, Size960x540 };
enum class GadsmePlacementType { P_300x250, P_300x50, P_V4x3, P_300x600, P_960x540 };

/// Where a billboard is wanted.
struct AdCanvasPlace {
  engine::Vec3 pos{}, forward{};
  engine::Ref<engine::Object> target{};
  int stateLookat = 0;  ///< From 1 on, the billboard turns to its target.
  bool isFloowY = false;
};

/// One board of a billboard.
struct BaseAdInfo {
  engine::Ref<engine::SpriteRenderer> mesh;
  bool isLoadDefault = false, isAdLoaded = false;
};

/// An ad that stands in the world. It may follow its target's height, and face it.
class BaseAdCanvasObject : public engine::Component {
 public:
  /// As the reference height: take the target's present one.
  static constexpr float kNoHeight = -10000;

  virtual void initAds(BaseAdCanvas& provider, engine::Sprite defaultTexture);
  virtual void onUpdate();
  virtual bool isLoaded();
  virtual void enableMesh();
  virtual void setFollowY(bool follow, float yTarget);
  void Place(const AdCanvasPlace& place);

  void Describe(engine::Fields& fields) override { fields("adType", adType)("listObBoard", listObBoard); }

  AdCanvasSize adType = AdCanvasSize::Size6x5;
  engine::Ref<BaseAdCanvas> adCanvasHelper;

 protected:
  std::vector<BaseAdInfo> listAdInfo;

 private:
  void FollowHeight();
  void Face(float direction);

  std::vector<engine::Ref<engine::SpriteRenderer>> listObBoard;
  engine::Vec3 pos, forward;
  engine::Ref<engine::Object> target;
  int stateLoockat = 0;
  bool isFollowY = false, isMoving = false;
  float yTagetOrigin = 0;
  float yWillSet = 0;  ///< The height above `pos` that it is moving to.
};

/// A billboard of the first outside service.
class GadsmeObject : public BaseAdCanvasObject {
 public:
  void Describe(engine::Fields& fields) override;

  GadsmePlacementType placementType = GadsmePlacementType::P_300x250;
};

/// A billboard of the second outside service.
class AdvertyObject : public BaseAdCanvasObject {};

/// A test billboard, which always counts as loaded.
class AdTestObject : public BaseAdCanvasObject {
 public:
  bool isLoaded() override;
};

}  // namespace vormeg::sdk
