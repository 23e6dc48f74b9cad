#include <gtest/gtest.h>

#include "flow/hud/gauges.h"
#include "flow/hud/progress_timmer.h"
#include "platform/scene/prefab.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Prefab;

const std::string& Shown(const engine::Component& gauge) {
  return gauge.object().GetInChildren<engine::Text>()->text();
}

TEST(HudGauges, TheClockWrapsAtAnHourAndACountdownStopsAtZero) {
  auto& clock = Prefab::Load("Hud/Clock").Instantiate<ProgressTimmer>();
  clock.UpdateProgressReverse(3600 + 61.9f);
  EXPECT_EQ(Shown(clock), "01:01");
  clock.Reset(180);
  clock.UpdateProgress(0.5f);
  EXPECT_EQ(Shown(clock), "02:59");
  clock.UpdateProgress(200);
  EXPECT_EQ(Shown(clock), "00:00");
  clock.UpdateProgressReverse(3661.5f);
  EXPECT_EQ(Shown(clock), "01:01") << "back to a second it showed before";
}

TEST(HudGauges, HealthNeverShowsLessThanNothing) {
  auto& health = *Prefab::Load("Hud/SideCard").Instantiate().GetInChildren<Health>();
  health.SetMaxHealth(800);
  health.UpdateHealth(200);
  EXPECT_FLOAT_EQ(health.object().Get<engine::Slider>()->Fraction(), 0.25f);
  health.UpdateHealth(-30);
  EXPECT_EQ(Shown(health), "HP: 0/800");
}

}  // namespace
}  // namespace quillmar
