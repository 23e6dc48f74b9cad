/*
 * Pays a side's gold from its statue at intervals and handles the statue's health bar and
 * collapse. `Init` must run first, since it sets the team, the AI, the bar and the first stamp
 * that later steps read. Each physics step compares the clock with the last stamp and passes a due
 * award to `Earn`, which credits the team and, for the friendly side, shows the amount.
 * `MainStatue` replaces that step with its sash award and healing, each on its own stamp.
 */
#include "battle/structures/statue.h"

#include <algorithm>

#include "battle/effects/health_bar.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/draw/camera.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec2;

const bool kRegistered = engine::Register<Statue, MainStatue>();

/// It is drawn this much nearer than it stands, so that the row beside it passes behind.
constexpr float kDepthLead = 0.15f;
constexpr float kBarGap = 0.1f;
constexpr Vec2 kIncomeOffset{-0.2f, 0}, kSashIncomeOffset{0.3f, 0.2f};
/// A gold pop's clip rises this far, and its widest words reach this far from its middle, with a gap.
constexpr float kIncomeRise = 0.9f, kIncomeHalfWidth = 0.5f;
constexpr int kSashHealing = 5;
/// Early stamps on the clock, so that the first award and the first healing are due as the battle starts.
constexpr float kFirstSashIncomeStamp = 3, kFirstSashHealStamp = 1.5f;

// The comparison is strict: with a stamp of 10 and a period of 5, the award is due just after 15.
bool HasPassed(int seconds, float stamp) { return Time::Now() - stamp > static_cast<float>(seconds); }

}  // namespace

// Sets both figures, so the statue is at full health afterwards and earlier damage is forgotten.
void Statue::SetHealth(int newHealth) { maxHealth = health = static_cast<float>(newHealth); }

void Statue::SetupStatueColor(const Team& side) {
  if (spriteRenderer) spriteRenderer->sprite = side.IsFriendly() ? blueStatue : redStatue;
}

void Statue::Init(Team* side) {
  // `Team::UpdateUnits` calls `ai->Update` without a null test, so the statue needs this AI that
  // does nothing.
  ai = std::make_unique<StatueAi>(*this);
  type = Type::STATUE;
  health = maxHealth;
  Raise(side);
  Battlefield::SetRenderLayer(renderer->object(), position().y - kDepthLead);
  CreateHealthBar();
  // Steps before the battle starts leave this stamp alone, so that wait counts towards the first
  // award.
  lastPassiveIncomeTime = Time::Now();
  if (side->IsFriendly()) {
    healthBar->SetGoodColor();
  } else {
    healthBar->SetBadColor();
    healthBar->object().SetLocalScale(healthBar->object().localScale() * Vec2{-1, 1});
  }
  SetupStatueColor(*side);
}

void Statue::CreateHealthBar() {
  float y = RendererBounds().max.y + kBarGap;
  if (const engine::Object* boundary = Battlefield::current->hudBoundary) {
    const float edge = engine::Camera::Main().ScreenToWorld(boundary->WorldBox().min).y;
    engine::LogInfo("Statue health bar at {}, HUD edge at {}", y, edge);
    // Taking the lower height first leaves the bar at least the gap below the HUD's edge.
    y = std::min(y, edge) - kBarGap;
  }
  PlaceHealthBar(y);
  healthBar->visibleHealthBar(!team->IsFriendly() && Battlefield::GameType != GAME_TYPE::RANKING);
}

void Statue::Kill(bool /*isHeadShot*/, int /*dir*/, bool /*isSpearHeadShot*/) {
  // Once out of the list, the statue gets no more AI steps and cannot be the side's most forward
  // unit.
  std::erase(team->units, this);
  SetEnabled(false);
  healthBar->visibleHealthBar(false);
  PlayCollapse("StatueDestroy");
  if (auto* animator = renderer->object().Get<engine::Animator>()) animator->SetTrigger("Death");
}

void Statue::OnFrame() {
  if (!IsDead()) {
    UpdateHealthBar();
  } else if (healthBar) {
    healthBar->visibleHealthBar(true);
  }
}

bool Statue::IsEarning() const { return team && Battlefield::current && Battlefield::current->hasStarted; }

void Statue::Earn(int amount, engine::Name effect, Vec2 offset) {
  team->gold += amount;
  if (!team->IsFriendly()) return;
  const engine::Box box = HitBox();
  Vec2 spot = Vec2{box.centre().x, box.max.y} + offset;
  // The bar shows whenever the statue was hurt lately, and the blows' numbers fly below it: the gold rises beside
  // the bar, on the side of the field, clear of both.
  if (healthBar) {
    const engine::Box bar = healthBar->Area();
    // Only the height of `offset` still counts here. With the bar's right end at 2 and its middle
    // at 5, the text starts at x 2.5 and no higher than 4.55, so a rise of 0.9 ends at the bar's
    // middle at most.
    spot = {bar.max.x + kIncomeHalfWidth, std::min(spot.y, bar.centre().y - kIncomeRise / 2)};
  }
  Battlefield::ShowPopUp(effect, spot, fmt::format("+{}", amount));
}

void Statue::OnPhysicsStep() {
  if (!IsEarning() || !isPassiveIncomeEnabled || !HasPassed(passiveIncomeAwardPeriod, lastPassiveIncomeTime)) return;
  lastPassiveIncomeTime = Time::Now();
  // The defaults give 1 * 5 = 5 gold. The cast below drops fractions, so 2.5 would pay 2.
  const float amount = passiveIncomePerSecond * static_cast<float>(passiveIncomeAwardPeriod);
  Earn(static_cast<int>(amount), "GoldIncome", kIncomeOffset);
}

void Statue::Describe(engine::Fields& fields) {
  Structure::Describe(fields);
  fields.Optional("spriteRenderer", spriteRenderer)("blueStatue", blueStatue)("redStatue", redStatue);
  fields("passiveIncomePerSecond", passiveIncomePerSecond)("passiveIncomeAwardPeriod", passiveIncomeAwardPeriod);
  fields("isPassiveIncomeEnabled", isPassiveIncomeEnabled)("towerPowerAnimator", towerPowerAnimator);
}

void MainStatue::Init(Team* side) {
  Statue::Init(side);
  if (side->IsFriendly()) SetupSkinSash();
  lastSashIncomeUpdate = kFirstSashIncomeStamp;
  lastSashHealTime = kFirstSashHealStamp;
  const UnitData::UnitStarts& stats = DataManager::Instance()->GetUnitData().GetUnitStart(Type::STATUE);
  statuePassive = stats.GetDamage();
  // Must follow `Statue::Init`, which fills the health from the older maximum.
  SetHealth(stats.GetHealth());
}

void MainStatue::OnPhysicsStep() {
  if (!IsEarning() || !isAllSameSkin) return;
  if (HasPassed(passiveSashIncomeAwardPeriod, lastSashIncomeUpdate)) {
    lastSashIncomeUpdate = Time::Now();
    Earn(statuePassive, "GoldIncomeSash", kSashIncomeOffset);
  }
  // At full health the stamp is left to age, so a wound after 5 quiet seconds is mended at the
  // next step.
  if (health < maxHealth && HasPassed(sashHealPeriod, lastSashHealTime)) {
    lastSashHealTime = Time::Now();
    Heal(kSashHealing, false, false);
  }
}

void MainStatue::Describe(engine::Fields& fields) {
  Statue::Describe(fields);
  fields("passiveSashIncomeAwardPeriod", passiveSashIncomeAwardPeriod)("sashHealPeriod", sashHealPeriod);
}

void MainStatue::Listen(engine::Messages& messages) {
  messages("SetupSkinSash", [this] { SetupSkinSash(); });
}

}  // namespace quillmar
