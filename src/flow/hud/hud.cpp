/*
 * Passes the player's taps on to the friendly team and sets the battle controls up for each new
 * battle. Button messages arrive through Listen and end in one of two helpers, Build for training
 * and OrderStance for stances, which both do nothing while there is no friendly team. Initialized
 * resets what the last battle left behind, and UpdateHudForLockedUnits then fits the training
 * cards to the level's kinds. Both read LevelRules::current, so the level must be in place before
 * either is called. The shop and the training orders are tied together by the global time scale.
 */
#include "flow/hud/hud.h"

#include <algorithm>

#include "battle/control/user_interface.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "data/audio/play_sound.h"
#include "data/profile/profile_manager.h"
#include "flow/hud/hud_inventory.h"
#include "flow/hud/hud_unit_button.h"
#include "flow/hud/pop_out_text.h"
#include "flow/hud/progress_timmer.h"
#include "flow/hud/start_of_game_scroll.h"
#include "flow/hud/top_bar.h"
#include "flow/menu_seam.h"
#include "foundation/text/ui_extensions.h"
#include "platform/tween/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Hud>();

constexpr float kBuildSoundVolume = 0.25f;

// Null while no battlefield exists, so callers have to test it.
Team* FriendlyTeam() { return Battlefield::current ? Battlefield::current->friendlyTeam : nullptr; }

// The call sounds only if the team's method returns true. A toggle that is off gives no order, so
// this may run on a change in either direction.
void OrderStance(const engine::Toggle& toggle, bool (Team::*take)(), std::string_view call) {
  Team* team = FriendlyTeam();
  if (toggle.isOn() && team && (team->*take)()) PlayScreenSound(call, 1, 0);
}

void Warn(engine::Animator& counter, PopOutText& warning) {
  counter.SetTrigger("NotEnough");
  // A warning may still be rising from the last refusal. The reset stops it and restores its place
  // and colour, so that each refusal shows the whole movement.
  warning.ResetEff();
  warning.StartEff();
}

// Level numbers from kLevelCount upwards, and these two modes whatever the level, offer all the
// trainable kinds.
bool TrainsEveryKind(GAME_TYPE mode) {
  return CampaignData::selectedLevel >= CampaignData::kLevelCount || mode == GAME_TYPE::RANKING ||
         mode == GAME_TYPE::REDUVAZ_AVOZA;
}

}  // namespace

void Hud::OnWake() {
  BattleHud::OnWake();
  instance = this;
}

void Hud::OnStart() {
  BtnShop->onClick.Subscribe(this, [this] { OpenShop(); });
  notEnoughGoldEff->InitEff();
  notEnoughPorpulationEff->InitEff();
}

void Hud::Initialized() {
  instance = this;
  tapPrompt->SetActive(false);
  // A battle opens with the defend toggle on. The silent setter keeps this from being taken for a
  // tap, which would send the team an order and play its call.
  defendButton->SetOnWithoutNotify(true);
  attackButton->SetOnWithoutNotify(false);
  garrisonButton->SetOnWithoutNotify(false);
  HideUnitControls();
  selectedUnit->SetActive(true);
  inventoryHud->SetActive(true);
  for (engine::Object* each : defaultActiveObjs) each->SetActive(true);
  // A refusal of the last battle may have been cut short: its red and its warning stay there.
  goldAnimator->Play("Rest");
  populationAnimator->Play("Rest");
  notEnoughGoldEff->Cancel();
  notEnoughPorpulationEff->Cancel();

  const GAME_TYPE mode = LevelRules::current->GetGameType();
  // Set both ways for every battle, so that a ranking battle does not leave the shop hidden in the
  // next one.
  BtnShop->object().SetActive(mode != GAME_TYPE::RANKING);
  BtnShop->object().parent()->SetActive(mode != GAME_TYPE::RANKING);
  // The pause button is missing only in a campaign battle before the first tutorial is completed.
  topBarGame->VisibeBtnPause(mode != GAME_TYPE::CAMPAIGN || ProfileManager::IsCompletedFirstTutorial());
}

void Hud::UpdateHudForLockedUnits() {
  std::vector<UnitType>& kinds = LevelRules::current->friendlyTeam.unitTypes;
  // The list is a reference into the level's rules, so this replaces the level's own kinds for
  // whatever reads them afterwards, not just for these buttons.
  if (TrainsEveryKind(LevelRules::current->GetGameType())) kinds.assign(kTrainedKinds.begin(), kTrainedKinds.end());
  for (std::size_t i = 0; i < kTrainedKinds.size(); ++i) {
    const bool isOffered = std::ranges::find(kinds, kTrainedKinds[i]) != kinds.end();
    // Button and kind are matched by index alone: the third button has to be the archer's, because
    // ARCHER is third in kTrainedKinds.
    engine::Button& button = *unitBuildButtons[i];
    const auto& card = button.object().Require<HudUnitButton>();
    button.SetUsable(isOffered);
    button.object().SetActive(isOffered);
    card.cancelButton->object().SetActive(false);
    if (const Unit* kind = Unit::GetUnitData(kTrainedKinds[i]); kind && isOffered)
      sdk::UIExtensions::SetValue(card.cost, kind->GetCost(true));
  }
}

void Hud::EnableBuildButtons() {
  // Only usability changes here. A kind that UpdateHudForLockedUnits has hidden stays hidden.
  for (engine::Button* button : unitBuildButtons) button->SetUsable(true);
}

void Hud::DisableBuildButtons() {
  for (engine::Button* button : unitBuildButtons) button->SetUsable(false);
}

void Hud::Build(UnitType kind) {
  // The open shop holds the scale at 0, so a training order that comes in meanwhile is dropped
  // rather than kept for later.
  if (engine::Time::Scale() != 1 || !FriendlyTeam()) return;
  FriendlyTeam()->QueueUnit(kind);
  UnitBuildSound();
}

void Hud::UnitBuildSound() { PlayScreenSound("UnitCreate", kBuildSoundVolume, 0); }

void Hud::Defend() { OrderStance(*defendButton, &Team::Defend, "EffCallDefend"); }
void Hud::Attack() { OrderStance(*attackButton, &Team::Attack, "EffCallAttack"); }
void Hud::Garrison() { OrderStance(*garrisonButton, &Team::Garrison, "EffCallBackFort"); }

void Hud::OpenShop() {
  engine::Time::SetScale(0);
  // The battle stands still until this callback runs, since it is what sets the scale back to 1.
  // The bar is refreshed because purchases change the counts on its cards.
  MenuSeam::Get().OpenShopItems(engine::Owned(this, [] {
    engine::Time::SetScale(1);
    if (HudInventory::instance) HudInventory::instance->UpdateInventory();
  }));
}

void Hud::WarnNotEnoughGold() { Warn(*goldAnimator, *notEnoughGoldEff); }
void Hud::WarnNotEnoughPopulation() { Warn(*populationAnimator, *notEnoughPorpulationEff); }

void Hud::Describe(engine::Fields& fields) {
  BattleHud::Describe(fields);
  fields("startOfGameScroll", startOfGameScroll)("topBarGame", topBarGame)("unitBuildButtons", unitBuildButtons);
  fields("defaultActiveObjs", defaultActiveObjs)("deselectButton", deselectButton);
  fields("attackButton", attackButton)("defendButton", defendButton)("garrisonButton", garrisonButton)("training",
                                                                                                       training);
  fields("goldAnimator", goldAnimator)("populationAnimator", populationAnimator)("inventoryHud", inventoryHud);
  fields("swipeAnimation", swipeAnimation)("tapPrompt", tapPrompt)("skipTutorialButton", skipTutorialButton);
  fields("BtnShop", BtnShop)("progressTimmer", progressTimmer);
  fields("notEnoughGoldEff", notEnoughGoldEff)("notEnoughPorpulationEff", notEnoughPorpulationEff);
}

void Hud::Listen(engine::Messages& messages) {
  messages("BuildMiner", [this] { BuildMiner(); })("BuildVidevizeve", [this] { BuildVidevizeve(); });
  messages("BuildArcher", [this] { BuildArcher(); })("BuildDuzudiva", [this] { BuildDuzudiva(); });
  messages("BuildZadazodo", [this] { BuildZadazodo(); })("BuildGiant", [this] { BuildGiant(); });
  messages("Defend", [this] { Defend(); })("Attack", [this] { Attack(); })("Garrison", [this] { Garrison(); });
  // Selection belongs to the user interface object, which may not exist when the message comes.
  messages("DeselectUnit", [] {
    if (UserInterface::instance) UserInterface::instance->DeselectUnit();
  });
}

}  // namespace quillmar
