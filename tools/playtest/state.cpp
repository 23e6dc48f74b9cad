/*
 * Describes the running game as JSON for scripts to inspect. DescribeState gathers what is on
 * screen and playing, the resources, the saved entries and the battle, while DescribeForms covers
 * only the saved entries and their declared forms. Managers that do not exist yet lead to null, an
 * empty list or a stored value, so a description can be asked for early. Boxes pass through
 * PixelRect, which gives controls and texts the same pixel coordinates.
 */
#include "playtest/state.h"

#include <fmt/core.h>

#include <cmath>

#include "data/audio/sound_manager.h"
#include "data/economy/energy_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/prefs/game_res.h"
#include "foundation/screens/screen_manager.h"
#include "platform/core/color.h"
#include "platform/core/enums.h"
#include "platform/storage/forms.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text.h"
#include "playtest/battle.h"
#include "playtest/session.h"
#include "playtest/targets.h"

namespace playtest {
namespace {

using namespace engine;

/// Text sizes are given to a tenth of a canvas unit.
constexpr float kSizeSteps = 10;

Json Screen() {
  const auto manager = GamePlugins::ScreenManager::CheckInstance();
  // Null both before the manager exists and while it has no current screen. The name is that of
  // the object's dynamic class, not of BaseScreen.
  const GamePlugins::BaseScreen* screen = manager ? manager->currentScreen() : nullptr;
  return screen ? Json(ClassName(typeid(*screen))) : Json();
}

Json Popups() {
  Json popups = Json::Array();
  if (const auto manager = GamePlugins::PopupManager::CheckInstance())
    for (const GamePlugins::BasePopup* popup : manager->OpenPopups()) popups.Append(ClassName(typeid(*popup)));
  return popups;
}

Json Music() {
  const auto& sound = quillmar::SoundManager::instance;
  // A clip that is loaded but not playing counts as no music.
  return sound && sound->BgMusicIsPlaying() ? Json(sound->musicAudio->clip.name()) : Json();
}

Json Resources() {
  using sdk::GameRes, sdk::RES_type;
  // The manager's own figure is used while one is in the scene; without it, the stored amount
  // stands in.
  const auto* energy = Scene::Find<quillmar::EnergyManager>();
  return Json::Object({{"gold", GameRes::getRes(RES_type::GOLD)},
                       {"gem", GameRes::getRes(RES_type::GEM)},
                       {"energy", energy ? energy->GetCurrentEnergy() : GameRes::getRes(RES_type::ENERGY)},
                       {"spin_ticket", GameRes::getRes(RES_type::SPIN_TICKET)}});
}

Json Preferences() {
  Json entries = Json::Object();
  // Each entry holds one of several types, and the visit keeps that type in the JSON, so a number
  // stays a number and does not become text.
  for (const auto& [key, value] : prefs::All())
    entries.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
  return entries;
}

/// An enumerator's name without its "k", in lower case, as the soak reads it: `kWholeNumber` is "wholenumber".
template <class E>
std::string LowerName(E value) {
  // The first character is dropped unseen, so this fits only enumerators that start with a prefix
  // of one letter.
  return engine::ToLower(engine::EnumName(value).substr(1));
}

Json Controls(const Session& session) {
  Json controls = Json::Array();
  for (const auto& [object, box, usable] : ui::ReachableControls())
    controls.Append(
        Json::Object({{"path", ShortPath(*object)}, {"rect", PixelRect(session, box)}, {"usable", usable}}));
  return controls;
}

/// A colour of the theme by its name, any other as "#rrggbb", with "aa" after it when it is not opaque.
std::string ColorName(Color color) {
  // The comparison is exact, so a shade slightly off a theme colour comes out in hex.
  for (const char* name : {"ink", "cream", "gold", "slate", "blue", "red", "green", "white", "black", "clear"})
    if (Color::Parse(name) == color) return name;
  // Clamping keeps each channel to two hex digits: 0.5 becomes 127.5, rounds to 128 and prints as
  // "80", and 1.2 prints as "ff".
  const auto channel = [](float value) { return static_cast<unsigned>(std::lround(Clamp01(value) * 255)); };
  std::string hex = fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
  if (color.a < 1) hex += fmt::format("{:02x}", channel(color.a));
  return hex;
}

Json Texts(const Session& session) {
  Json texts = Json::Array();
  // Sizes are rounded by scaling up and back: 23.46 becomes 234.6, then 235, then 23.5.
  for (const auto& [text, box, overflows, size] : ui::VisibleTexts()) {
    texts.Append(Json::Object({{"path", ShortPath(text->object())},
                               {"text", text->text()},
                               {"rect", PixelRect(session, box)},
                               {"size", std::round(size * kSizeSteps) / kSizeSteps},
                               {"color", ColorName(text->color)},
                               {"overflows", overflows}}));
  }
  return texts;
}

}  // namespace

Json PixelRect(const Session& session, const Box& box) {
  // Canvas y grows upwards and pixel y downwards, so the top left corner pairs the least x with
  // the greatest y. In a picture as high as the canvas, H, a box from y 10 to y 30 has its top at
  // H - 30 and a height of 20.
  const Vec2 corner = session.ToPixel({box.min.x, box.max.y});
  const Vec2 size = session.ToPixel({box.max.x, box.min.y}) - corner;
  // Corner and size are rounded separately, so left plus width can miss the rounded right edge by
  // a pixel: edges at 10.4 and 20.8 give left 10 and width 10, not a right edge of 21.
  return Json::Array({RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)});
}

Json DescribeState(const Session& session) {
  return Json::Object({{"timeScale", Time::Scale()},
                       {"screen", Screen()},
                       {"popups", Popups()},
                       {"music", Music()},
                       {"resources", Resources()},
                       {"prefs", Preferences()},
                       {"controls", Controls(session)},
                       {"texts", Texts(session)},
                       {"battle", DescribeBattle(session)}});
}

Json DescribeForms() {
  Json forms = Json::Object(), damaged = Json::Array(), declared = Json::Array();
  // The two tests are independent, so an entry can be listed with its form and as damaged too.
  for (const auto& [key, value] : prefs::All()) {
    if (const prefs::Form* form = prefs::FormOf(key)) forms.Set(key, LowerName(form->kind));
    if (!prefs::Reads(key, value)) damaged.Append(key);
  }
  for (const prefs::Declared& each : prefs::AllDeclared())
    declared.Append(Json::Object({{"by", LowerName(each.by)}, {"key", each.key}, {"kind", LowerName(each.kind)}}));
  return Json::Object({{"forms", forms}, {"declared", declared}, {"damaged", damaged}});
}

}  // namespace playtest
