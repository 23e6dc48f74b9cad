/*
 * Keeps one training card in step with the friendly team's build queue by reading it anew each
 * frame. Nothing happens until the battlefield is fully initialized; the first frame after that
 * checks that the kind has unit data at all. Cancelling goes straight to the team, and the card
 * shows the result when it next reads the queue.
 */
#include "flow/hud/hud_unit_button.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "data/audio/play_sound.h"
#include "foundation/text/ui_extensions.h"
#include "platform/tween/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<HudUnitButton>();

}  // namespace

void HudUnitButton::CancelButton() const {
  if (!Battlefield::IsFullyInitialized) return;
  Battlefield::current->friendlyTeam->DeQueueUnit(unitType);
  PlayScreenSound("UnitBuild-Cancel", 1, 1);
}

void HudUnitButton::OnFrame() {
  if (!Battlefield::IsFullyInitialized) return;
  // The exchange makes this a single check. A kind without data hides its queue display and
  // disables the component, which ends the frame updates.
  if (!std::exchange(hasLoadedUnitTypeBuildTime, true) && !Unit::GetUnitData(unitType)) {
    ShowQueue(false);
    return SetEnabled(false);
  }
  const Team& team = *Battlefield::current->friendlyTeam;
  // A card it cannot pay for is dimmed; a tap on it still says why nothing is trained.
  if (look) look->SetBool("dimmed", !team.CanPay(unitType));
  const auto queued = team.numberOfUnitsInBuildQueues.find(unitType);
  const int count = queued == team.numberOfUnitsInBuildQueues.end() ? 0 : queued->second;
  ShowQueue(count > 0);
  if (count <= 0) return;
  // The text is written only when the number changes. The count is above zero here and numToShow
  // starts at 0, so the first order is always written.
  if (std::exchange(numToShow, count) != count) sdk::UIExtensions::SetValue(queueCount, count);
  const Team::UnitBuildQueue& head = team.buildQueue.front();
  // Only the head of the queue is in training: with 3 of 12 seconds left its card shows 0.25,
  // while a kind still waiting shows a full 1.
  buildTimer->fillAmount = head.type == unitType && head.buildTime > 0 ? head.timeRemaining / head.buildTime : 1;
}

void HudUnitButton::ShowQueue(bool isShown) {
  queueCount->object().parent()->SetActive(isShown);
  buildTimer->object().SetActive(isShown);
  cancelButton->object().SetActive(isShown);
}

void HudUnitButton::Describe(engine::Fields& fields) {
  fields("buildTimer", buildTimer)("queueCount", queueCount)("cancelButton", cancelButton);
  fields("unitType", unitType)("cost", cost)("look", look);
}

void HudUnitButton::Listen(engine::Messages& messages) {
  messages("CancelButton", [this] { CancelButton(); });
}

}  // namespace quillmar
