#include <gtest/gtest.h>

#include <cctype>

#include "foundation/text/mutil_language.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "standins/ads/ad_presenter.h"

namespace quillmar {
namespace {

/// The first whole number in a text, or -1.
int FirstNumber(const std::string& text) {
  const auto digit = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c); });
  return digit == text.end() ? -1 : std::stoi(std::string(digit, text.end()));
}

// The rewarded ad's bar and its count tell the same story: the bar never runs ahead of the seconds still to wait, and
// it is full only once the reward is earned.
TEST(StandInAd, RewardBarIsFullOnlyWhenTheCountReachesNothing) {
  sdk::MutilLanguage::Instance().initRes();
  engine::Object& ads = engine::Prefab::Load("StandIns/Ads").Instantiate();
  auto& presenter = ads.Require<AdPresenter>();
  bool rewarded = false;
  presenter.Present({AdPresenter::Format::kRewarded, {}, [&] { rewarded = true; }});
  const auto& bar = ads.Find("StandInAd/Card/Bar/fill")->Require<engine::Image>();
  const auto& status = ads.Find("StandInAd/Card/status")->Require<engine::Text>();
  constexpr float kRewardSeconds = 5;
  int frames = 0;
  for (; !rewarded && frames < 8 * 60; ++frames) {
    engine::Scene::RunFrame();
    const int left = FirstNumber(status.text());
    if (left < 0) continue;
    EXPECT_LE(bar.fillAmount, (kRewardSeconds - left) / kRewardSeconds + 1e-4f) << status.text();
    EXPECT_LT(bar.fillAmount, 1) << status.text();
  }
  ASSERT_TRUE(rewarded);
  engine::Scene::RunFrame();
  EXPECT_EQ(bar.fillAmount, 1);
  EXPECT_EQ(FirstNumber(status.text()), -1) << status.text();
  EXPECT_GT(frames, 4 * 60);
}

}  // namespace
}  // namespace quillmar
