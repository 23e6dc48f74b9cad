/*
 * Sets up a barricade from the stored unit data, shows its health bar once it is damaged, and
 * breaks it into stones when it is killed. Init must run first: it creates the AI and the bar that
 * the other steps use.
 */
#include "battle/structures/barricade.h"

#include "battle/effects/health_bar.h"
#include "battle/effects/small_effects.h"
#include "battle/seam/battlefield.h"
#include "data/data_manager.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Barricade>();

constexpr float kBarHeight = 2.5f, kBarScale = 0.6f;
constexpr int kRubbleBursts = 50;
constexpr float kRubbleHalfWidth = 0.5f, kRubbleNearest = -6.5f, kRubbleFarthest = -0.5f;

}  // namespace

void Barricade::Init(Team* side) {
  type = Type::BARRICADE;
  SetStats(kStoredLevel);
  ai = std::make_unique<BarricadeAi>(*this);
  Raise(side);
  Battlefield::SetRenderLayer(renderer->object(), &object());
  CreateHealthBar();
  // Needs the bar that CreateHealthBar has just made.
  healthBar->SetBadColor();
}

void Barricade::SetStats(int lv) {
  const UnitData::UnitStarts& stats = DataManager::Instance()->GetUnitData().GetUnitStart(Type::BARRICADE);
  maxHealth = health = static_cast<float>(stats.GetHealth(lv));
  attackDamage = static_cast<float>(stats.GetDamage(lv));
  attackPushPower = static_cast<float>(stats.GetAttackPushPower(lv));
}

void Barricade::CreateHealthBar() {
  PlaceHealthBar(RendererBounds().max.y + kBarHeight);
  healthBar->object().SetLocalScale(object().localScale() * kBarScale);
  healthBar->visibleHealthBar(false);
}

void Barricade::OnFrame() {
  if (!healthBar) return;
  // The bar stays hidden at full health until the first damage. After that its own visibility
  // keeps it shown, even if health returns to the maximum, until death.
  healthBar->visibleHealthBar(!IsDead() && (health != maxHealth || healthBar->IsVisible()));
  healthBar->SetBarAmount(health / maxHealth);
}

void Barricade::Kill(bool /*isHeadShot*/, int /*dir*/, bool /*isSpearHeadShot*/) {
  // This changes the shared list, so a loop over barricades that can reach Kill must not rely on
  // its iterators afterwards.
  std::erase(Battlefield::current->barricades, this);
  healthBar->visibleHealthBar(false);
  object().SetActive(false);
  PlayCollapse("BarricadeDestroy");
  engine::RandomStream& chance = engine::Random::Cosmetic();
  for (int burst = 0; burst < kRubbleBursts; ++burst) {
    const float x = position().x + chance.Range(-kRubbleHalfWidth, kRubbleHalfWidth);
    // The stones spread half a unit to either side in x. Their y is fixed at the middle of the
    // band, about -3.53, and the third coordinate varies from -6.5 to -0.5.
    StoneParticleSystem::ShedAt({x, Battlefield::kBandMiddle, chance.Range(kRubbleNearest, kRubbleFarthest)});
  }
}

}  // namespace quillmar
