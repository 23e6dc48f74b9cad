#include "battle/effects/health_bar.h"

#include "battle/units/unit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<HealthBar>();

}  // namespace

void HealthBar::OnCreate() {
  statusIndicator->object().SetActive(false);
  canvas->sortingOrder = -1;
}

void HealthBar::visibleHealthBar(bool isVisible) {
  if (object().activeSelf() == isVisible) return;
  for (engine::Object* part : {&object(), &bar->object(), &bgBar->object()}) part->SetActive(isVisible);
}

void HealthBar::SetBarAmount(float healthPercentage) { healthSlider->SetValue(healthPercentage); }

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
