/*
 * Polls AdsHelper on each frame for a gift ad, while a timer started on enabling gives up after 3
 * real seconds. Both ways end in Finish.
 */
#include "ads/loading_ads_ctr.h"

#include "ads/ads_helper.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<LoadingAdsCtr>();

constexpr float kLongestWaitSeconds = 3;

}  // namespace

void LoadingAdsCtr::showPgr(onSHowPgr cb) {
  _cb = std::move(cb);
  SetShown(true);
}

void LoadingAdsCtr::OnFrame() {
  if (const auto ads = AdsHelper::Instance(); _cb && ads && ads->isGift4Show(true)) Finish(1);
}

engine::Routine LoadingAdsCtr::GiveUpLater() {
  co_await engine::RealSeconds(kLongestWaitSeconds);
  Finish(0);
}

void LoadingAdsCtr::Finish(int state) {
  // Emptied first, so the callback runs once, and it may call showPgr again after the overlay is
  // hidden.
  const onSHowPgr cb = std::exchange(_cb, {});
  SetShown(false);
  engine::Call(cb, state);
}

void LoadingAdsCtr::SetShown(bool shown) {
  object().SetActive(shown);
  if (engine::Object* parent = object().parent()) parent->SetActive(shown);
}

}  // namespace vormeg::sdk
