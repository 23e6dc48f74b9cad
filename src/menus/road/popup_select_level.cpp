/*
 * Draws the campaign map from the player's current level and leads from a tapped dot to the start
 * of a battle. PopupSelectLevel numbers its dots and gives each the current level; a dot's tap
 * opens PopupLevelInfo with that dot's number. The play button there stores the number in
 * CampaignData and starts the screen change. Each object holds its own copy of the number, so its
 * Initialize must run before a tap or a log event uses it.
 */
#include "menus/road/popup_select_level.h"

#include "data/audio/sound_manager.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/prefs/game_res.h"
#include "foundation/text/ui_extensions.h"
#include "menus/road/popup_change_screen.h"
#include "menus/save_slot.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

using engine::Format;
using GamePlugins::PopupManager;
using sdk::FIRhelper;

const bool kRegistered = engine::Register<LevelUI, PopupSelectLevel, PopupLevelInfo>();

constexpr engine::Color kUnbeatenCircle{100 / 255.f, 25 / 255.f, 10 / 255.f, 1};
constexpr engine::Color kOpenNumber{0, 230 / 255.f, 1, 1};

}  // namespace

// The comparison with currentLevel gives three looks. With currentLevel 5, dot 4 has a white
// circle and an open number; dot 5 swaps the circle for the current mark; dot 6 has the dark
// circle, a white number and the lock, and cannot be pressed.
void LevelUI::Initialize(int number, int currentLevel) {
  level = number;
  sdk::UIExtensions::SetValue(txtLevel, level);
  imgLevelCircle->object().SetActive(level != currentLevel);
  imgCurrentLevel->object().SetActive(level == currentLevel);
  imgLevelCircle->color = level < currentLevel ? engine::kWhite : kUnbeatenCircle;
  txtLevel->color = level > currentLevel ? engine::kWhite : kOpenNumber;
  imgLock->object().SetActive(level > currentLevel);
  btnLevel->SetUsable(level <= currentLevel);
}

void LevelUI::OnStart() {
  btnLevel->onClick.Subscribe(this, [this] { ShowInfo(); });
}

void LevelUI::ShowInfo() const {
  FIRhelper::logEvent(Format("show_level_info_{0}", level));
  SoundManager::PlayClickButton();
  PopupManager::ShowPopup<PopupLevelInfo>()->Initialize(level, CampaignData::StoryKey(level));
}

void LevelUI::Describe(engine::Fields& fields) {
  fields("txtLevel", txtLevel)("imgLevelCircle", imgLevelCircle)("imgCurrentLevel", imgCurrentLevel)("imgLock",
                                                                                                     imgLock);
  fields("btnLevel", btnLevel);
}

void PopupSelectLevel::Initialize() {
  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  const int current = sdk::GameRes::GetLevel(sdk::Level_type::Normal);
  // Without the clear, a second call would append the whole path again after the first one.
  lineRender->points.clear();
  int level = 0;
  for (LevelUI* dot : points) {
    // The increment comes before the call, so the first entry of points is level 1 and the order
    // of the list decides the numbering.
    dot->Initialize(++level, current);
    // Local positions fit here because the line sits on the dots' parent and so shares their
    // space.
    lineRender->points.push_back(dot->object().localPosition().xy());
  }
}

void PopupSelectLevel::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("points", points)("lineRender", lineRender);
}

void PopupLevelInfo::Initialize(int number, std::string_view descriptionKey) {
  level = number;
  SetTextWith(txtTitle, CampaignData::kNumberedTitleKey, level);
  sdk::UIExtensions::SetText(txtDescription, descriptionKey);
}

void PopupLevelInfo::OnStart() {
  btnPlay->onClick.Subscribe(this, [this] { StartGame(); });
}

void PopupLevelInfo::StartGame() const {
  FIRhelper::logEvent(Format("play_campaign_{0}", level));
  SoundManager::PlayClickButton();
  // The slot, the game type and the level are all set before the screen change is asked for.
  // HideAllPopups is handed over as a function, not called here.
  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  Game::GameType = GAME_TYPE::CAMPAIGN;
  CampaignData::selectedLevel = level;
  PopupChangeScreen::CoverBattleStart(PopupManager::HideAllPopups);
}

void PopupLevelInfo::OnCloseClick() {
  FIRhelper::logEvent(Format("close_campaign_{0}", level));
  BasePopup::OnCloseClick();
}

void PopupLevelInfo::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnPlay", btnPlay)("txtTitle", txtTitle)("txtDescription", txtDescription);
}

}  // namespace quillmar
