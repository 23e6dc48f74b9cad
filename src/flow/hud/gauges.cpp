/*
 * Feeds battle values to widgets: a health bar with its text, a bar that shows a fraction, and a
 * sprite chosen by difficulty. The two bars hold what they are told and write to the slider at
 * once, while the difficulty picture is set up a single time at start. Give a health bar its
 * maximum before the first update, because the slider's range and the printed total both come from
 * it.
 */
#include "flow/hud/gauges.h"

#include <algorithm>

#include "data/campaign/campaign_data.h"
#include "foundation/text/ui_extensions.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Health, ProgressBar, DifficultyDisplay>();

}  // namespace

void Health::SetMaxHealth(int health) {
  maxHealth = health;
  slider->SetMaxValue(static_cast<float>(health));
  slider->SetValue(static_cast<float>(health));
}

void Health::UpdateHealth(int health) {
  currHealth = std::max(health, 0);
  slider->SetValue(static_cast<float>(currHealth));
  sdk::UIExtensions::SetValue(healthText, engine::Format("HP: {0}/{1}", currHealth, maxHealth));
}

void Health::Describe(engine::Fields& fields) { fields("slider", slider)("healthText", healthText); }

void ProgressBar::InitBar(float total) {
  currentProgress = 0;
  totalProgress = total;
  if (!slider) slider = object().Get<engine::Slider>();
}

void ProgressBar::UpdateProgress(float current) {
  currentProgress = current;
  // The slider gets a fraction: 30 of 120 shows as 0.25. A total of zero or less shows an empty
  // bar instead of dividing by it.
  slider->SetValue(totalProgress > 0 ? currentProgress / totalProgress : 0);
}

void ProgressBar::Describe(engine::Fields& fields) { fields.Optional("slider", slider); }

void DifficultyDisplay::OnStart() {
  if (!engine::settings::Developer()) return object().SetActive(false);
  const std::array sprites{normal, hard, insane};
  auto* image = object().GetInChildren<engine::Image>();
  const auto difficulty = static_cast<std::size_t>(CampaignData::difficulty);
  // The difficulty indexes the sprites in their listed order; a value beyond them leaves the image
  // as it was.
  if (image && difficulty < sprites.size()) image->sprite = sprites[difficulty];
}

void DifficultyDisplay::Describe(engine::Fields& fields) { fields("normal", normal)("hard", hard)("insane", insane); }

}  // namespace quillmar
