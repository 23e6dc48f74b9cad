/*
 * Feeds and drives the debug panel. OnFrame copies the opponent and the rank into the texts, while
 * the buttons act on Game::instance: two end the battle at once, and a third turns the typed
 * number into the new rank and restarts.
 */
#include "flow/rank_debugger.h"

#include <algorithm>

#include "battle/teams/personality.h"
#include "flow/game.h"
#include "flow/levels/persona_levels.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<RankDebugger>();
}

void RankDebugger::Describe(engine::Fields& fields) {
  fields("info", info)("btnShowHide", btnShowHide)("btnWin", btnWin)("btnLose", btnLose);
  fields("btnNewRankPoint", btnNewRankPoint)("ipfNewRankPoint", ipfNewRankPoint);
  fields("textEnemyAlias", textEnemyAlias)("textEnemyRankRange", textEnemyRankRange)("textPlayerRank", textPlayerRank);
}

// Switches off the whole object, so the button that shows the panel goes too.
void RankDebugger::OnWake() {
  if (!engine::settings::Developer()) object().SetActive(false);
}

void RankDebugger::OnStart() {
  btnShowHide->onClick.Subscribe(this, [this] { OnButtonShowHideClick(); });
  btnNewRankPoint->onClick.Subscribe(this, [this] { OnButtonStartNewGameWithNewRank(); });
  btnWin->onClick.Subscribe(this, OnButtonWinClick);
  btnLose->onClick.Subscribe(this, OnButtonLoseClick);
}

void RankDebugger::OnFrame() {
  // The cast gives null for a level of another kind, and the personality may be unset; either way
  // the texts keep what they had.
  const auto* level = Game::instance ? dynamic_cast<FakeRankingLevel*>(Game::instance->level.get()) : nullptr;
  if (!level || !level->personality) return;
  textEnemyAlias->SetText(SetEnemyAliasText(engine::EnumName(level->personality->type)));
  textEnemyRankRange->SetText(SetEnemyRankRangeText(level->rankRangeMin, level->rankRangeMax));
  textPlayerRank->SetText(SetRankText(RankData::rankPoint));
}

std::string RankDebugger::SetEnemyRankRangeText(int rankMin, int rankMax) {
  return engine::Format("{0} - {1}", rankMin, rankMax);
}

void RankDebugger::OnButtonWinClick() { Game::instance->Win(); }

void RankDebugger::OnButtonLoseClick() { Game::instance->Lose(); }

void RankDebugger::OnButtonStartNewGameWithNewRank() const {
  if (const auto rank = engine::ParseInt(ipfNewRankPoint->text())) StartNewGameWithNewRank(*rank);
}

// The first band must hold the lowest points and the last the highest, since they bound the clamp:
// with 0 and 3000, an input of 5000 becomes 3000 and -5 becomes 0. The rank is set before the
// restart, so the new battle finds it in place.
void RankDebugger::StartNewGameWithNewRank(int newRank) {
  const auto& bands = RankData::GetData().rankDataConfig.rankDatas;
  RankData::rankPoint = std::clamp(newRank, bands.at(0).rankPointMin, bands.back().rankPointMax);
  Game::instance->Restart(false);
}

}  // namespace quillmar
