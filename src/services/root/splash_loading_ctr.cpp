#include "services/root/splash_loading_ctr.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<SplashLoadingCtr>();

constexpr float kShortestSeconds = 2, kHurriedSpeed = 3;
/// This share of the time fills that share of the bar.
constexpr float perStep = 0.75f, kFirstStepFill = 0.9f;

}  // namespace

void SplashLoadingCtr::Describe(engine::Fields& fields) { fields("imgFill", imgFill)("txtFill", txtFill); }

void SplashLoadingCtr::showLoading(float time, int isWaitCondition, float minwait) {
  object().SetRect(engine::Rect::Fill());
  hold.emplace();
  SDKManager::Instance()->isAllowShowFirstOpen = false;
  isWaitConfig = isWaitCondition;
  minWait = std::max(minwait, kShortestSeconds);
  toTimeWait = isWaitConfig == 1 && GameHelper::checkLvXaDu() ? minWait : std::max(time, kShortestSeconds);
  stateGetCf = Config::kWaiting;
  if (isWaitConfig != 0) FIRhelper::CBGetconfig.Subscribe(this, [this] { onGetConfig(); });
  timestep1 = perStep * toTimeWait;
  timestep2 = toTimeWait - timestep1;
  timeRun = 0;
  kTime = 1;
  ShowProgress(0);
}

void SplashLoadingCtr::OnFrame() {
  if (!hold) return;
  if (stateGetCf == Config::kArrived && timeRun >= minWait) {
    stateGetCf = Config::kHurrying;
    kTime = kHurriedSpeed;
  }
  timeRun += engine::Time::RealDelta() * kTime;
  if (timeRun >= toTimeWait) return Finish();
  ShowProgress(timeRun <= timestep1 ? kFirstStepFill * timeRun / timestep1
                                    : kFirstStepFill + (1 - kFirstStepFill) * (timeRun - timestep1) / timestep2);
}

std::string SplashLoadingCtr::PercentText(float fill) {
  // The error of a float, and of the sums that make the fill, lies far below a thousandth of a percent: the fill is
  // rounded to that first, so that 0.95, held as 0.9499999, shows 95 and not 94.
  constexpr double kThousandthsPerFill = 100'000;
  const double bounded = fill >= 0 ? std::min(fill, 1.f) : 0.;
  const auto thousandths = static_cast<long>(std::round(bounded * kThousandthsPerFill));
  return std::to_string(thousandths / 1000) + "%";
}

void SplashLoadingCtr::ShowProgress(float fill) {
  imgFill->fillAmount = fill;
  txtFill->SetText(PercentText(fill));
}

void SplashLoadingCtr::Finish() {
  ShowProgress(1);
  hold.reset();
  FIRhelper::CBGetconfig.Unsubscribe(this);
  const auto root = SDKManager::Instance();
  root->isAllowShowFirstOpen = true;
  root->onSplashFinishLoding();
  object().Destroy();
}

}  // namespace vormeg::sdk
