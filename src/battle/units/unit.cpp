/*
 * Carries a unit through its pooled lives. CreateUnit takes an instance from the pool and
 * ResetForReuse restores the stats saved in OnCreate; Init then gives it a side, full health and
 * an Ai. Kill and RemoveWithoutKilling both go through LeaveBattle, but a killed unit lies as a
 * corpse until a timed call to Remove. Such a call could reach into the next life, so both
 * ResetForReuse and Init cancel it.
 */
#include "battle/units/unit.h"

#include "battle/ai/unit_ai.h"
#include "battle/control/user_interface.h"
#include "battle/effects/health_bar.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "data/quests/quest_manager.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;
using enum UnitType;

const bool kRegistered = engine::Register<Unit>();

constexpr SoundCue kSpawnCue{1.5f, SoundCue::kAnywhere, 1, MixerGroup::DEFAULT};
constexpr SoundCue kDeathCue{1.5f, SoundCue::kAnywhere, 100, MixerGroup::DUCK1};

constexpr std::string_view kRemoveCall = "Remove", kRemoveSwooshCall = "RemoveTheSwoosh";
constexpr float kSwooshSeconds = 0.5f;
constexpr float kCorpseSeconds = 25;
const engine::Name kSwooshSlot = "Swoosh";

/// The tick is on the scaled clock, which starts again at zero.
const bool kCleared = engine::Scene::WhenCleared([] { Unit::lastHealthRegenTime = 0; });
}  // namespace

// clang-format off
const std::array<UnitType, 24> Unit::formationOrder{
    VIDEVIZEVE_GENERAL, GIANT, MINION, DUZUDIVA_ORVELUN, DUZUDIVA, VIDEVIZEVE, VIDEVIZEVE_REDUVAZ_AVOZA, ARCHER,
    ZADAZODO, VURUD, MINER, STATUE, GIANT_BOSS, GIANT_LEADER, DUZUDIVA_GOLD, ZOMBIE, ZOMBIE_RISER, ZOMBIE_TANK,
    ZOMBIE_THROWER, ZOMBIE_RUNNER, ZOMBIE_RISER_CRAWLER, ZOMBIE_NOVU, ZOMBIE_LEADER, ZOMBIE_TANK_LEADER};
// clang-format on
const std::array<UnitType, 6> Unit::buyOrder{GIANT, ZADAZODO, DUZUDIVA, VIDEVIZEVE, ARCHER, MINER};

Unit::Unit() = default;
Unit::~Unit() = default;

void Unit::Describe(engine::Fields& fields) {
  DescribeTraits(fields);
  DescribeAnimations(fields);
  DescribeStats(fields);
  fields("boxCollider2d", boxCollider2d).Optional("starSlot", starSlot);
}

void Unit::OnCreate() {
  // Copies only the UnitStats part, before any level or skin changes it; ResetForReuse puts it
  // back.
  templateStats = *this;
  rigidbody2d = object().Get<engine::Body>();
  collider2d = object().GetInChildren<engine::Collider>();
  // A statue may hold an animated figure, but that is scenery.
  if (!IsStructure()) skeletonAnimation = object().GetInChildren<engine::Skeleton>();
  if (!skeletonAnimation) return;

  skeletonRenderer = skeletonAnimation;
  skeletonRenderer->sortingLayer = kStageLayer;
  originalScale = skeletonAnimation->object().localScale();
  skeletonAnimation->timeScale = defaultTimeScale;
  skeletonAnimation->onEvent.Subscribe(this, [this](const auto&, const auto& event) { OnEvent(event); });
  // A rebuilt skeleton is coloured for its side again. Before Init there is no side to choose by,
  // so a rebuild is passed over.
  skeletonAnimation->onRebuilt.Subscribe(this, [this] {
    if (team) SetColorSlot(IsEnemy());
  });
}

void Unit::OnStart() { CreateRunWithArmsAnimation(); }

Unit* Unit::GetUnitData(Type unitType) {
  const engine::Object* prefab = AssetCache::GetUnitPrefab(unitType);
  return prefab ? prefab->Get<Unit>() : nullptr;
}

Unit* Unit::CreateUnit(Type unitType) {
  Unit& unit = AssetCache::GetUnit(unitType).Require<Unit>();
  unit.ResetForReuse();
  return &unit;
}

void Unit::ResetForReuse() {
  // Only the stats and status records are replaced, so per-life state kept elsewhere needs a line
  // of its own here or in an override.
  static_cast<UnitStats&>(*this) = templateStats;
  static_cast<UnitStatus&>(*this) = {};
  team = nullptr;
  ai.reset();
  equipments.clear();
  // Without this, the corpse timer of the last life could deactivate the instance in its new one.
  CancelCalls();
  RemoveAllArrows();
  ShowHealthBar(false);
  SetStar(false);
  if (rigidbody2d) {
    rigidbody2d->velocity = {};
    rigidbody2d->kinematic = false;
    rigidbody2d->drag = staticDrag;
  }
  if (skeletonAnimation) {
    skeletonAnimation->SetData(skeletonAnimation->data());
    skeletonAnimation->timeScale = defaultTimeScale;
    skeletonAnimation->scaleX = 1;
    skeletonAnimation->visible = true;
    skeletonAnimation->object().SetLocalScale(originalScale);
  }
}

void Unit::Init(Team* side) {
  team = side;
  // The health bar belongs to the instance and not to the life, so it is made once; ResetForReuse
  // leaves hasInited set.
  if (!hasInited) CreateHealthBar();
  hasInited = true;

  skeletonAnimation->ClearTracks();
  PlayAnimation(standAnimations.at(0), true);
  SetColorSlot(IsEnemy());
  if (IsFriendly()) {
    SetSlotsFromCampaignData(skeletonAnimation);
    SetStats(kStoredLevel);
    if (type != MINION && type != MINER) GetSkinBuff();
  }
  // Comes after SetStats and GetSkinBuff so that the unit starts with the full health they allow.
  health = maxHealth;
  hasBeenFrozen = hasBeenSlowed = false;
  poisonPerPeriod = 0;
  lastRunCommand = lastHealthChange = Time::Now();
  ai = std::make_unique<Ai>(*this);

  SetEnabled(true);
  collider2d->SetEnabled(true);
  PlaySound(spawnSound, position(), kSpawnCue);
  if (healthBar) IsFriendly() ? healthBar->SetGoodColor() : healthBar->SetBadColor();
  SetStar(false);
  Battlefield::SetRenderLayer(skeletonRenderer->object());
  CancelCall(kRemoveSwooshCall);
  CancelCall(kRemoveCall);
}

// Keeps the team pointer, so Kill can still ask which side the unit was on. Health goes to 0 so
// that IsDead holds even for a unit taken away unhurt.
void Unit::LeaveBattle() {
  if (team) team->RemoveUnit(this);
  SetStar(false);
  SetEnabled(false);
  health = 0;
  ShowHealthBar(false);
  if (collider2d) collider2d->SetEnabled(false);
}

void Unit::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  hasBeenSlowed = hasBeenFrozen = false;
  slowStartTime = kNever;
  LeaveBattle();
  if (IsEnemy()) {
    QuestManager::AddDailyQuestProgress(DailyQuestType::KILL_ENEMY, 1);
    QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::KILL_ENEMY, 1);
  }
  if (rigidbody2d) rigidbody2d->drag = staticDrag;

  const bool hasOwnSound = (isHeadShot || isSpearHeadShot) && !headShotDeathSound.empty();
  PlaySound(hasOwnSound ? headShotDeathSound : deathSound, position(), kDeathCue);
  skeletonAnimation->timeScale = defaultTimeScale;
  PlayDeathAnimation(isHeadShot, dir, isSpearHeadShot);

  CallLater(kRemoveSwooshCall, kSwooshSeconds, [this] { RemoveTheSwoosh(); });
  CallLater(kRemoveCall, kCorpseSeconds, [this] { Remove(); });
}

void Unit::PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot) {
  using engine::Random::Pick;
  // True when the blow travels the way the body looks: dir 1 on an unmirrored skeleton, or dir -1
  // on a mirrored one.
  const bool isFromBehind = (dir == 1) != (skeletonAnimation->scaleX < 0);
  engine::Name clip;
  // Falls back step by step: without clips for a spear to the head it tries the head-shot clips,
  // and without those a plain death.
  if (isHeadShot && isSpearHeadShot && !headShotSpearDeathAnimations.empty()) {
    clip = isFromBehind ? headShotSpearFrontDeathAnimation : Pick(headShotSpearDeathAnimations);
  } else if (isHeadShot && !headShotDeathAnimations.empty()) {
    clip = isFromBehind ? headShotFrontDeathAnimation : Pick(headShotDeathAnimations);
  } else {
    clip = Pick(deathAnimations);
  }
  // An attack or guard left on the overlay track would otherwise play on over the death.
  ClearOverlay();
  PlayAnimation(clip, false);
}

void Unit::RemoveWithoutKilling() {
  LeaveBattle();
  Remove();
}

void Unit::Remove() { object().SetActive(false); }

void Unit::RemoveTheSwoosh() {
  if (skeletonAnimation) skeletonAnimation->SetAttachment(kSwooshSlot, {});
}

void Unit::SetPosition(engine::Vec3 value) {
  object().SetPosition(value);
  // The sorting depends on where the unit stands, so each move renews it.
  if (skeletonRenderer) Battlefield::SetRenderLayer(skeletonRenderer->object());
}

engine::Vec2 Unit::velocity() const { return rigidbody2d ? rigidbody2d->velocity : engine::Vec2{}; }

engine::Box Unit::RendererBounds() const { return skeletonRenderer->Bounds(); }

engine::Box Unit::RendererReach() const { return skeletonRenderer->Reach(); }

bool Unit::IsFriendly() const { return team && team->IsFriendly(); }

// Not the opposite of IsFriendly: a unit without a side is neither.
bool Unit::IsEnemy() const { return team && !team->IsFriendly(); }

bool Unit::IsPlayerControlled() const { return UserInterface::ControlledUnit() == this; }

bool Unit::IsSelectedByTeam() const { return team && team->unitSelected == this; }

// The team's direction makes one test serve both sides: with the wall at 10 and direction 1, x = 7
// gives -3 and is behind; with the wall at 50 and direction -1, x = 53 also gives -3. Standing
// exactly at the wall is not behind.
bool Unit::IsBehindOwnWall() const { return team && (position().x - team->WallX()) * team->direction < 0; }

}  // namespace quillmar
