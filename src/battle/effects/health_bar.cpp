#include "battle/effects/health_bar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/units/unit.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace quillmar {
namespace {

/// The bars being shown, in no order.
std::vector<HealthBar*>& Shown() {
  static auto& bars = *new std::vector<HealthBar*>;
  return bars;
}

/// How fast a bar fades, in alpha a second.
constexpr float kFadeRate = 6;
/// Bars closer than this, in world units, count as overlapping.
constexpr float kGap = 0.03f;

const bool kRegistered =
    engine::Register<HealthBar>() && engine::Scene::AtStage(engine::Stage::kLayout, HealthBar::ArrangeAll);

}  // namespace

void HealthBar::OnCreate() {
  statusIndicator->object().SetActive(false);
  canvas->sortingOrder = -1;
}

void HealthBar::visibleHealthBar(bool isVisible) {
  if (object().activeSelf() == isVisible) return;
  for (engine::Object* part : {&object(), &bar->object(), &bgBar->object()}) part->SetActive(isVisible);
}

void HealthBar::SetBarAmount(float healthPercentage) {
  if (healthPercentage != shownAmount) lastChange = engine::Time::Now();
  shownAmount = healthPercentage;
  // Only this sets the slider: given the same amount again, it would show the same.
  if (std::exchange(sliderAmount, healthPercentage) != healthPercentage) healthSlider->SetValue(healthPercentage);
}

void HealthBar::OnEnable() {
  isPlaced = false;
  lastChange = engine::Time::Now();
  Shown().push_back(this);
}

void HealthBar::OnDisable() { std::erase(Shown(), this); }

engine::Box HealthBar::Area() const { return bgBar->Bounds(); }

void HealthBar::SetShownAlpha(float value) {
  alpha = value;
  for (engine::Image* part : {bgBar.get(), bar.get(), statusIndicator.get()}) part->SetAlpha(value);
}

void HealthBar::ArrangeAll() {
  struct Entry {
    HealthBar* bar;
    bool favoured, isNews;
    float z;
    int listed;
  };
  // Kept from frame to frame, so that arranging allocates nothing once the crowd has been seen.
  static auto& order = *new std::vector<Entry>;
  static auto& placed = *new std::vector<engine::Box>;
  const float now = engine::Time::Now();
  order.clear();
  for (HealthBar* bar : Shown())
    order.push_back({bar, bar->favoured, now - bar->lastChange < kNewsSeconds, bar->object().position().z,
                     static_cast<int>(order.size())});
  // The favoured first, then the news, then the nearer (smaller z); alike ones as they were listed.
  std::ranges::sort(order, [](const Entry& a, const Entry& b) {
    if (a.favoured != b.favoured) return a.favoured;
    if (a.isNews != b.isNews) return a.isNews;
    if (a.z < b.z) return true;
    if (b.z < a.z) return false;
    return a.listed < b.listed;
  });
  placed.clear();
  const float step = engine::Time::RealDelta() * kFadeRate;
  for (const Entry& entry : order) {
    HealthBar* bar = entry.bar;
    const engine::Box area = bar->Area();
    const bool isCrowded = !entry.favoured && std::ranges::any_of(placed, [&](const engine::Box& other) {
      return area.min.x < other.max.x + kGap && other.min.x < area.max.x + kGap && area.min.y < other.max.y + kGap &&
             other.min.y < area.max.y + kGap;
    });
    if (!isCrowded) placed.push_back(area);
    const float target = isCrowded ? kCrowdedAlpha : entry.favoured || entry.isNews ? 1 : kRestingAlpha;
    bar->SetShownAlpha(bar->isPlaced ? engine::MoveTowards(bar->alpha, target, step) : target);
    bar->isPlaced = true;
  }
}

void HealthBar::SetGoodColor() { bar->sprite = greenSprite; }

void HealthBar::SetBadColor() { bar->sprite = redSprite; }

void HealthBar::UpdateStatus(const Unit& unit) {
  engine::Sprite icon;
  if (unit.IsSlowed()) {
    icon = slow;
  } else if (unit.IsBurnt()) {
    icon = burn;
  } else if (unit.IsPoisoned()) {
    icon = poison;
  }
  if (icon == shownStatus) return;
  statusIndicator->sprite = shownStatus = icon;
  statusIndicator->object().SetActive(static_cast<bool>(icon));
}

void HealthBar::Describe(engine::Fields& fields) {
  fields("canvas", canvas)("healthSlider", healthSlider);
  fields("bgBar", bgBar)("bar", bar)("statusIndicator", statusIndicator);
  fields("poison", poison)("slow", slow)("burn", burn)("greenSprite", greenSprite)("redSprite", redSprite);
}

}  // namespace quillmar
