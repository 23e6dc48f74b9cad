#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>

#include "foundation/popups/unsaved_progress.h"
#include "platform/input/input.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text.h"
#include "platform/window/leaving.h"
#include "support/log_capture.h"
#include "support/other_program.h"

namespace GamePlugins {
namespace {

using engine::Scene;
using engine::prefs::Notice;
using testing::HasSubstr;
using testing::IsEmpty;

using testing_support::OtherProgram;

/// The game with 10 gold saved, and 20 in play that another program keeps from being saved.
class Leaving : public testing::Test {
 protected:
  Leaving() {
    Restart();
    engine::prefs::SetInt("gold", 10);
    engine::Prefab::Load("Managers/Foundation").Instantiate();
    Scene::RunFrame();
    writer.emplace(engine::data_folder::PathOf("prefs.db"));
    engine::prefs::SetInt("gold", 20);
    Scene::RunFor(1);
  }
  ~Leaving() override { EXPECT_THAT(log.errors, IsEmpty()); }

  static void Restart() { engine::prefs::Open(engine::data_folder::Path()); }

  /// Asks to leave, and gives the popup that asks the player, if one does.
  static engine::Ref<PopupUnsaved> AskToLeave() {
    engine::leaving::Ask();
    Scene::RunFor(1);
    return Scene::Find<PopupUnsaved>();
  }

  static void Tap(std::string_view name) {
    const engine::Object* control = Scene::FindObject(name);
    ASSERT_TRUE(control) << name;
    const engine::Vec2 point = control->WorldBox().centre();
    for (const auto kind : {engine::TouchEvent::Kind::kDown, engine::TouchEvent::Kind::kUp}) {
      engine::Input::Inject(engine::TouchEvent{.kind = kind, .position = point});
      Scene::RunFrame();
    }
  }

  /// The gold and the notices of the next start, once the game has closed and the other program let go.
  static std::pair<int, std::vector<Notice>> NextStart() {
    engine::prefs::Close();
    Restart();
    std::vector<Notice> notices;
    while (const std::optional<Notice> notice = engine::prefs::TakeNotice()) notices.push_back(*notice);
    return {engine::prefs::GetInt("gold"), notices};
  }

  std::optional<OtherProgram> writer;
  testing_support::LogCapture log;
};

TEST_F(Leaving, TheLastTryThatSavesClosesTheGameWithoutAWord) {
  writer.reset();
  EXPECT_FALSE(AskToLeave());
  EXPECT_TRUE(engine::leaving::Decided());
  EXPECT_EQ(NextStart(), std::pair(20, std::vector<Notice>()));
}

TEST_F(Leaving, QuittingWithoutSavingIsToldAtTheNextStart) {
  const engine::Ref<PopupUnsaved> popup = AskToLeave();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(engine::leaving::Decided()) << "the close waits for the answer";
  std::string words;
  for (const engine::ui::TextInfo& text : engine::ui::VisibleTexts()) {
    EXPECT_FALSE(text.overflows) << text.text->text();
    words += text.text->text() + "\n";
  }
  EXPECT_THAT(words, HasSubstr("last minute is not saved"));
  EXPECT_THAT(words, HasSubstr("Another program is using your saved game"));
  Tap("PopupUnsaved/Panel/Body/quitButton");
  EXPECT_TRUE(engine::leaving::Decided());
  engine::prefs::Close();  // as the game closes, still held
  writer.reset();
  EXPECT_EQ(NextStart(), std::pair(10, std::vector<Notice>{Notice::LeftUnsaved}));
}

TEST_F(Leaving, TryingAgainAsksAgainUntilTheSaveWorksAndThenCloses) {
  ASSERT_TRUE(AskToLeave());
  Tap("PopupUnsaved/Panel/Body/retryButton");
  EXPECT_FALSE(engine::leaving::Decided());
  Scene::RunFor(1);
  EXPECT_TRUE(Scene::Find<PopupUnsaved>()) << "asked again";
  writer.reset();
  Tap("PopupUnsaved/Panel/Body/retryButton");
  EXPECT_TRUE(engine::leaving::Decided());
  EXPECT_EQ(NextStart(), std::pair(20, std::vector<Notice>()));
}

TEST_F(Leaving, AStoreRemovedJustBeforeLeavingIsWrittenAnewWithoutAsking) {
  writer.reset();
  Scene::RunFor(1);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(engine::data_folder::PathOf(std::string("prefs.db") + suffix));
  }
  engine::prefs::SetInt("gold", 30);
  EXPECT_FALSE(AskToLeave()) << "nothing is lost, so nothing is asked";
  EXPECT_TRUE(engine::leaving::Decided());
  EXPECT_EQ(NextStart().first, 30);
}

}  // namespace
}  // namespace GamePlugins
