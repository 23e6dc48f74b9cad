/*
 * Shows one of two mock ads by activating their parent and then exactly one of its first two
 * children; loading a rewarded one only logs.
 */
#include "ads/canvas/ads_editor_ctr.h"

#include "foundation/util/sdk_util.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdsEditorCtr, FullEditorCtr, GiftEditorCtr>();

}  // namespace

void AdsEditorCtr::loadGiftEditor() { SdkUtil::logd("ads helper RequestRewardBasedVideo editor"); }

void AdsEditorCtr::Show(bool isFull) {
  adsEditor->SetActive(true);
  adsEditor->child(0).SetActive(isFull);
  adsEditor->child(1).SetActive(!isFull);
}

}  // namespace vormeg::sdk
