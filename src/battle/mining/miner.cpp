/*
 * Keeps a miner's pick-axe going, turns its blows into gold in his bag, and pays the bag into his
 * team's gold at the wall. `MineGold` is called for as long as he should work: it remembers the
 * mine and keeps the clips running, while `Mine` does the taking for a blow and relies on that
 * remembered mine. `OnPhysicsStep` empties the bag near the wall, whoever steered him there. Bag
 * size and swing speed are worked out afresh on each use, so a gold rush or a selection counts at
 * once. `cartPoint`, while set, pins the cart to the ground.
 */
#include "battle/mining/miner.h"

#include "battle/mining/miner_ai.h"
#include "battle/seam/battlefield.h"
#include "battle/spells/buff_spells.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/tournament/tournament_data.h"
#include "data/units/team_manager.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

using engine::Vec2;
using engine::Vec3;

const bool kRegistered = engine::Register<Miner>();

constexpr float kMiningReach = 1.5f, kDropOffReach = 1;
// Fractions of a clip.
constexpr float kMiningEnds = 0.9f, kMiningIntoEnds = 0.85f, kNextSwingDue = 0.85f, kCartParked = 0.25f;
/// The push power, in the stat table, that stands for a mining rate of 1.
constexpr float kPushPowerPerRate = 25;
constexpr float kSelectedDragShare = 0.75f;
constexpr double kTournamentBonusShare = 0.1;
constexpr float kSparkDistance = 0.8f, kDropOffHeight = 0.5f, kIncomeHeightDivisor = 1.8f;
constexpr float kPickAxeVolume = 0.3f, kCashVolume = 0.4f;
constexpr int kWorkPriority = 200;

const MinerGoldRush* GoldRushOf(const Team& team) {
  return team.GetSpell<MinerGoldRush>(ShopData::Item::MINER_GOLD_RUSH);
}

void PlayWorkSound(std::string_view sound, Vec3 position, float volume) {
  SoundManager::PlayRandomSound(sound, position, volume, true, kWorkPriority, SoundManager::MIXER_GROUP::DUCK3);
}

}  // namespace

// The template's values are kept because `ApplyUpgrades` overwrites the working ones. A miner that
// goes through `Init` again must start from these, or his upgrades would pile up.
void Miner::OnCreate() {
  Unit::OnCreate();
  originalBagSize = bagSize;
  originalMiningRate = miningRate;
}

// The order matters: `ApplyUpgrades` sets bag and rate from the originals, and `GetSkinBuff` then
// adds to the result. The other way round, the skin's share would be overwritten.
void Miner::Init(Team* side) {
  Unit::Init(side);
  CartFollow();
  targetMine = nullptr;
  ai = std::make_unique<MinerAi>(*this);
  ApplyUpgrades();
  if (side->IsFriendly()) GetSkinBuff();
  goldCollectedBar->SetActive(false);
  goldInBag = 0;
  SetUnitSkin();
}

/// Both sides' miners work at the player's level. The bag grows with the row's damage, in whole tenths.
void Miner::ApplyUpgrades() {
  constexpr int kTenths = 10;
  const UnitData::UnitStarts& stats = DataManager::Instance()->GetUnitData().GetUnitStart(Type::MINER);
  // Damage at 1.26 times `attackDamage` gives 12.6, which rounds to 13 tenths, so a bag of 100
  // becomes 130.
  const int growth = engine::RoundToInt(static_cast<float>(stats.GetDamage()) / attackDamage * kTenths);
  // Multiplying first matters in whole numbers: 13 / 10 alone would be 1 and lose the growth.
  bagSize = originalBagSize * growth / kTenths;
  // A push power of 30 makes the rate 1.2 times the original.
  miningRate = originalMiningRate * static_cast<float>(stats.GetAttackPushPower()) / kPushPowerPerRate;
}

void Miner::GetSkinBuff() {
  const SkinStat* skins = DataManager::Instance()->skinData.GetSkinStat(Type::MINER);
  if (!skins) return;
  for (const auto& worn : TeamManager::Instance()->GetEquippedList(Type::MINER)) {
    for (const Buff& buff : skins->GetSkinInfo(worn.equipmentType, worn.equipmentIndex).buffList) {
      // Rate buffs compound: two of 0.1 turn a rate of 1 into 1.21. Bag buffs are added as flat
      // amounts with the fraction cut off, so 12.9 adds 12.
      if (buff.buffType == BuffType::ATTACK_IMPACT) miningRate += miningRate * buff.buffValue;
      if (buff.buffType == BuffType::DAMAGE) bagSize += static_cast<int>(buff.buffValue);
    }
  }
}

// `OnPhysicsStep` leaves a dead miner alone, so `UpdateMarkers` would not hide the bar and the
// glow any more.
void Miner::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  Unit::Kill(isHeadShot, dir, isSpearHeadShot);
  goldCollectedBar->SetActive(false);
  goldRushParticleEffect->SetActive(false);
}

// The cast gives null both for no AI and for one of another class, so callers have to test the
// result.
MinerAi* Miner::minerAi() const { return dynamic_cast<MinerAi*>(ai.get()); }

Mine* Miner::HeldMine() const {
  const MinerAi* mind = minerAi();
  return mind ? mind->currentMine.get() : nullptr;
}

// With an increase of 0.5 a bag of 100 holds 150 while the spell lasts. When it ends, a bag with
// 130 in it counts as full, because `IsBagFull` compares with this value.
int Miner::EffectiveBagSize() const {
  const MinerGoldRush* rush = GoldRushOf(*team);
  return rush ? static_cast<int>(static_cast<float>(bagSize) * (1 + rush->miningBagCapacityIncrease)) : bagSize;
}

// The bonuses multiply: a rate of 1, a rush of 0.5 and a selected miner's 1.5 give 2.25.
float Miner::SwingSpeed() const {
  const MinerGoldRush* rush = GoldRushOf(*team);
  const float rate = rush ? miningRate * (1 + rush->miningSpeedIncrease) : miningRate;
  return IsSelectedByTeam() ? rate * userControlledMiningMultiplier : rate;
}

// The last tenth of a clip no longer counts, so `CanRun` lets him go before the clip has quite
// ended.
bool Miner::IsMining() const {
  return (IsPlaying(mineAnimations[kMiningInto]) || IsPlaying(mineAnimations[kSwing])) && IsBefore(kMiningEnds);
}

bool Miner::IsMiningInto() const { return IsPlaying(mineAnimations[kMiningInto]) && IsBefore(kMiningIntoEnds); }

bool Miner::CanMine(const quillmar::Mine& mine) const {
  return engine::Distance(mine.object().position().xy(), position().xy()) <= kMiningReach;
}

void Miner::MiningInto() {
  if (!IsBagFull() && IsRunning()) PlayAnimation(mineAnimations[kMiningInto], false, SwingSpeed());
}

// The mine is remembered even when the bag is full, since `Mine` does nothing without one. The
// miner who is not first on the list comes in through the lead-in clip, during which the cart
// still follows him. A player-controlled miner keeps the facing the player gave him.
void Miner::MineGold(quillmar::Mine* mine) {
  if (!mine) return;
  targetMine = mine;
  if (IsBagFull()) return;
  if (!mine->IsFirstMiner(this)) MiningInto();
  if (IsRunning()) return;
  if (IsMiningInto()) return CartFollow();
  if (!IsPlayerControlled()) FaceDirection(mine->object().position().x >= position().x ? 1 : -1);
  Swing();
  // The swing begins by rolling the cart out of the way.
  if (!IsBefore(kCartParked)) CacheCartPoint();
}

void Miner::Swing() {
  const engine::Name swing = mineAnimations[kSwing];
  const float speed = SwingSpeed();
  // A rush or a selection can change the speed in the middle of a swing, so the running clip is
  // adjusted too.
  if (IsPlaying(swing)) CurrentEntry()->timeScale = speed;
  // Read before `PlayAnimation`, which may change the clip that both tests look at. The window
  // runs from 0.85 to 0.9 of the clip.
  const bool isNextDue = IsMining() && !IsBefore(kNextSwingDue);
  PlayAnimation(swing, false, speed);
  if (isNextDue) PlayAnimation(swing, false, speed, kBodyTrack, true);
}

// Only the first call of a swing sets the point. `MineGold` calls this repeatedly, and the cart
// must stay where it was first parked.
void Miner::CacheCartPoint() {
  if (!cartPoint) cartPoint = skeletonAnimation->BoneWorldPosition(cartBone);
}

// Needs a `targetMine`, which it reads without a test. The target wins a tie because another mine
// must be strictly nearer, and squared lengths give the same order as distances without a root.
Mine* Miner::NearestMineWithGold() const {
  const auto distanceTo = [this](const quillmar::Mine* mine) {
    return (mine->object().position().xy() - position().xy()).SquaredLength();
  };
  quillmar::Mine* nearest = targetMine->HasGold() ? targetMine.get() : nullptr;
  for (quillmar::Mine* mine : Battlefield::current->mines)
    if (mine->HasGold() && (!nearest || distanceTo(mine) < distanceTo(nearest))) nearest = mine;
  return nearest;
}

void Miner::Mine() {
  // During an attack clip the same call means a blow at an enemy, not at the rock.
  if (IsPlayingAnAttack()) return Hit();
  quillmar::Mine* mine = targetMine ? NearestMineWithGold() : nullptr;
  if (!mine || !CanMine(*mine)) return;
  PlayWorkSound("PickAxe", position(), kPickAxeVolume);
  const float towardMine = engine::Sign(mine->object().position().x - position().x);
  Battlefield::SpawnEffect("Mine Spark", 0, position() + Vec3(kSparkDistance * towardMine, 0, 0));
  // The last blow takes only what still fits: with 90 in a bag of 100 and 25 per hit, it asks for
  // 10.
  const int taken = mine->ExtractGold(std::min(amountMinedPerHit, EffectiveBagSize() - goldInBag));
  goldInBag += taken;
  // Testing `taken` ties the bonus to the blow that filled the bag, so a further blow with a full
  // bag pays nothing.
  if (taken > 0 && IsBagFull()) PayTournamentBonus();
}

// The bonus goes straight to the team and leaves the bag as it is: a full bag of 100 pays 10 now
// and its 100 at the wall.
void Miner::PayTournamentBonus() {
  if (!team->IsFriendly() || !CampaignData::IsInTournamentMode()) return;
  if (TournamentData::GetAvatarType() != TournamentData::AvatarType::MINER) return;
  const int bonus = engine::RoundToInt(goldInBag * kTournamentBonusShare);
  team->gold += bonus;
  ShowIncome(bonus);
}

// The bag is emptied last, because both the payment and the pop-up read it.
void Miner::DropOffGold() {
  Battlefield::SpawnEffect("Gold Drop Off", 0, position() + Vec3(0, kDropOffHeight, 0));
  team->gold += goldInBag;
  PlayWorkSound("CashGold", position(), kCashVolume);
  if (team->IsFriendly()) ShowIncome(goldInBag);
  goldInBag = 0;
}

void Miner::ShowIncome(int amount) const {
  const engine::Box bounds = RendererBounds();
  // Bounds 3.6 high put the number 1 above their centre.
  const Vec2 above{0, bounds.size().y / 2 / kIncomeHeightDivisor};
  Battlefield::ShowPopUp("GoldIncome", bounds.centre() + above, fmt::format("+{}", amount));
}

// A swing holds him in place, except that the garrison order lets him break off when the player is
// not steering him.
bool Miner::CanRun() const {
  if (IsStunned() || IsDead() || IsAttacking()) return false;
  return !IsMining() || (team->stance == Team::Stance::GARRISON && !IsPlayerControlled());
}

void Miner::UpdateDrag() {
  rigidbody2d->drag = DragForOrders(DragWhileRunning(runningDrag) * (IsSelectedByTeam() ? kSelectedDragShare : 1));
}

void Miner::OnPhysicsStep() {
  Unit::OnPhysicsStep();
  if (!team || IsDead()) return;
  UpdateMarkers();
  if (goldInBag > 0 && std::abs(position().x - team->WallX()) < kDropOffReach) DropOffGold();
}

void Miner::UpdateMarkers() {
  const auto show = [this](engine::Object& marker, bool isShown) {
    marker.SetActive(isShown);
    if (isShown) Battlefield::SetRenderLayer(marker, &object());
  };
  show(*goldRushParticleEffect, team->IsSpellActive(ShopData::Item::MINER_GOLD_RUSH));
  show(*goldCollectedBar, IsSelectedByTeam());
  // The clamp matters when a rush ends: 150 in a bag that holds 100 again shows as a full bar.
  if (IsSelectedByTeam())
    goldBar->fillAmount = engine::Clamp01(static_cast<float>(goldInBag) / static_cast<float>(EffectiveBagSize()));
}

void Miner::OnFrame() { UpdateAnimations(); }

// The cart is released first, so a swing that has ended does not pin it once more. Setting the
// bone here, after `OnFrame` has updated the animations, lets the parked point win over the clip.
void Miner::OnLateFrame() {
  if (cartPoint && !IsPlaying(mineAnimations[kSwing])) CartFollow();
  if (cartPoint) skeletonAnimation->SetBoneWorldPosition(cartBone, *cartPoint);
}

void Miner::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("amountMinedPerHit", amountMinedPerHit)("bagSize", bagSize)("miningRate", miningRate);
  fields("userControlledMiningMultiplier", userControlledMiningMultiplier);
  fields("mineAnimations", mineAnimations)("cartBone", cartBone);
  fields("goldRushParticleEffect", goldRushParticleEffect)("goldCollectedBar", goldCollectedBar)("goldBar", goldBar);
}

}  // namespace quillmar
