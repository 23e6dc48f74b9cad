#include <gtest/gtest.h>

#include "flow/hud/gauges.h"
#include "flow/hud/progress_timmer.h"
#include "platform/core/color.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/tween/animator.h"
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

// The end of a battle hides the top bar, which may cut a refusal's shake short; the next battle shows it again.
TEST(HudGauges, ACounterCutShortInItsRefusalComesBackPlain) {
  engine::Object& bar = Prefab::Load("Hud/TopBar").Instantiate();
  for (const char* counter : {"offlineInfor/Gold", "offlineInfor/Population"}) {
    SCOPED_TRACE(counter);
    engine::Object& pill = *bar.Find(counter);
    const engine::Text& label = pill.Find("label")->Require<engine::Text>();
    const engine::Vec2 rest = pill.anchoredPosition();
    ASSERT_EQ(label.color, engine::kCream);

    pill.Require<engine::Animator>().SetTrigger("NotEnough");
    engine::Scene::RunFor(0.15f);
    ASSERT_EQ(label.color, engine::kRed);
    ASSERT_GT(std::abs(pill.anchoredPosition().x - rest.x), 1);
    bar.SetActive(false);
    engine::Scene::RunFor(1);
    bar.SetActive(true);
    engine::Scene::RunFrame();
    EXPECT_EQ(label.color, engine::kCream);
    EXPECT_NEAR(pill.anchoredPosition().x, rest.x, 1e-3);

    pill.Require<engine::Animator>().SetTrigger("NotEnough");
    engine::Scene::RunFor(1);
    EXPECT_EQ(label.color, engine::kCream) << "a refusal played to its end";
    EXPECT_NEAR(pill.anchoredPosition().x, rest.x, 1e-3);
  }
}

}  // namespace
}  // namespace quillmar
