#pragma once

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// A designer's aid that shows a mock interstitial (the first child of `adsEditor`) or rewarded ad (the second).
class AdsEditorCtr : public engine::Component {
 public:
  void showFullEditor() { Show(true); }
  void showGiftEditor() { Show(false); }
  void loadFullEditor() {}
  void loadGiftEditor();

  void Describe(engine::Fields& fields) override { fields("adsEditor", adsEditor); }

 private:
  void Show(bool isFull);

  engine::Ref<engine::Object> adsEditor;
};

/// These mark the two mock ads.
class FullEditorCtr : public engine::Component {};
class GiftEditorCtr : public engine::Component {};

}  // namespace vormeg::sdk
