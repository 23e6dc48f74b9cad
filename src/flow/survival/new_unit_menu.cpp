/*
 * Fills a panel from a list of entries keyed by unit type and freezes game time while it is up.
 * The panel hides itself as it wakes; Show looks the kind up, fills the widgets and sets the time
 * scale to 0, and Hide, which the "Hide" message also reaches, sets it back to 1.
 */
#include "flow/survival/new_unit_menu.h"

#include "platform/text/terms.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ReduvazAvozaNewUnitMenu, ReduvazAvozaAlert, ReduvazAvozaAlertManager>();

}  // namespace

void ReduvazAvozaNewUnitMenu::UnitData::Describe(engine::Fields& fields) {
  fields("type", type)("title", title)("description", description)("points", points);
  fields("notificationImage", notificationImage)("actionImage", actionImage);
}

void ReduvazAvozaNewUnitMenu::Describe(engine::Fields& fields) {
  fields("units", units)("title", title)("description", description)("points", points)("preview", preview);
}

void ReduvazAvozaNewUnitMenu::Listen(engine::Messages& messages) {
  messages("Hide", [this] { Hide(); });
}

void ReduvazAvozaNewUnitMenu::OnWake() {
  instance = this;
  object().SetActive(false);
}

void ReduvazAvozaNewUnitMenu::Show(UnitType type) {
  const auto entry = std::ranges::find(units, type, &UnitData::type);
  if (entry == units.end()) return;
  object().SetActive(true);
  // The title is shown as it is stored, while the description and points are terms and go through
  // the translation.
  title->SetText(entry->title + "!");
  description->SetText(engine::terms::Translate(entry->description));
  points->SetText(engine::terms::Translate(entry->points));
  preview->sprite = entry->actionImage;
  engine::Time::SetScale(0);
}

void ReduvazAvozaNewUnitMenu::Hide() {
  // Returns to normal speed, whatever the scale was before Show.
  engine::Time::SetScale(1);
  object().SetActive(false);
}

ReduvazAvozaNewUnitMenu::UnitData ReduvazAvozaNewUnitMenu::GetNewUnitData(UnitType type) const {
  const auto entry = std::ranges::find(units, type, &UnitData::type);
  return entry == units.end() ? UnitData{} : *entry;
}

void ReduvazAvozaAlert::Describe(engine::Fields& fields) { fields("image", image); }

}  // namespace quillmar
