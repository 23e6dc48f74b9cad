#include <gmock/gmock.h>

#include "foundation/popups/popup_manager.h"
#include "foundation/screens/screen_manager.h"
#include "foundation/seam.h"
#include "platform/input/input.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

namespace GamePlugins {
namespace {

using engine::Scene;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;
const bool kCleared = Scene::WhenCleared([] { events.clear(); });

engine::Action Note(std::string event) {
  return [event] { events.push_back(event); };
}

class TestDialog : public BasePopup {
 public:
  void Listen(engine::Messages& messages) override {
    BasePopup::Listen(messages);
    messages("Claim", [this] { Hide(), events.push_back("claimed"); });
  }
};
class TestKept : public SingletonPopup<TestKept> {};
class TestThird : public BasePopup {};
class TestMissing : public BasePopup {};

class TestHome : public BaseScreen {
 public:
  void onEnableControl() override { controlsOn = true; }
  void onDisableControl() override { controlsOn = false; }
  void OnEnable() override { BaseScreen::OnEnable(), ++enables; }

  bool controlsOn = false;
  int enables = 0;
};
class TestField : public BaseScreen {};
class TestCareless : public BaseScreen {
 public:
  void OnWake() override {}
};

const bool kRegistered = engine::Register<TestDialog, TestKept, TestThird, TestHome, TestField>();

class Views : public testing::Test {
 protected:
  Views() {
    engine::AddContentRoot(testing_support::SourcePath("tests/foundation/content"));
    home = SingletonScreen<TestHome>::Instance();
    Scene::RunFrame();
  }
  ~Views() override { EXPECT_THAT(log.errors, IsEmpty()); }

  static void Tap(engine::Object& root, std::string_view name) {
    const engine::Vec2 point = root.Find(name)->WorldBox().centre();
    for (const auto kind : {engine::TouchEvent::Kind::kDown, engine::TouchEvent::Kind::kUp}) {
      engine::Input::Inject(engine::TouchEvent{.kind = kind, .position = point});
      Scene::RunFrame();
    }
  }

  /// What the popups' canvas shows, from back to front.
  static std::vector<std::string> Layers() {
    std::vector<std::string> names;
    for (const engine::Object* child : Scene::FindObject("Popups")->children()) {
      if (engine::ui::VisibleBox(*child)) names.push_back(child->name());
    }
    return names;
  }

  testing_support::LogCapture log;
  engine::Ref<TestHome> home;
};

/// Runs with time going and with time standing still.
class Popups : public Views, public testing::WithParamInterface<int> {
 protected:
  Popups() { engine::Time::SetScale(static_cast<float>(GetParam())); }
};
INSTANTIATE_TEST_SUITE_P(TimeScale, Popups, testing::Values(1, 0));

TEST_P(Popups, StackOverOneBackdropAndLockTheScreen) {
  sdk::Seam::Get().playClickSound = Note("click");
  const auto dialog = PopupManager::ShowPopup<TestDialog>(Note("shown"), Note("dropped"));
  const auto kept = PopupManager::ShowPopup<TestKept>();
  Scene::RunFor(1);
  // Only the top one's ribbon and close button show: the one beneath fades out whole.
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestKept"));
  ASSERT_EQ(engine::ui::ReachableControls().size(), 1u);

  Tap(kept->object(), "closeButton");
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestDialog"));
  EXPECT_FALSE(home->controlsOn);

  Tap(dialog->object(), "closeButton");
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), IsEmpty());
  EXPECT_TRUE(home->controlsOn);
  EXPECT_THAT(events, ElementsAre("shown", "click", "click"));
  EXPECT_FALSE(dialog);
  EXPECT_EQ(PopupManager::ShowPopup<TestKept>().get(), kept.get());
  Scene::RunFor(1);
  EXPECT_EQ(engine::ui::ReachableControls().size(), 1u);
}

TEST_P(Popups, ShowingAnOpenOneRaisesItAndKeepsItsCallbacks) {
  const auto dialog = PopupManager::ShowPopup<TestDialog>(Note("shown"), Note("hidden"));
  PopupManager::ShowPopup<TestKept>();
  EXPECT_EQ(PopupManager::ShowPopup<TestDialog>(Note("ignored"), Note("ignored")).get(), dialog.get());
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestDialog"));
  EXPECT_TRUE(PopupManager::Instance()->CheckStack<TestDialog>());
  dialog->JustHide();
  Scene::RunFor(1);
  EXPECT_THAT(events, ElementsAre("shown", "hidden"));
}

// A pointer or a busy notice is about what lies beneath; a page beneath has no ribbon to be confused with the top
// one's.
TEST_P(Popups, WhatTheTopOneIsAboutAndAPageBeneathStayInView) {
  const auto dialog = PopupManager::ShowPopup<TestDialog>();
  const auto pointer = PopupManager::ShowPopup<TestKept>();
  pointer->coversBeneath = false;
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("TestDialog", "transparent", "TestKept"));

  pointer->coversBeneath = true;
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestKept"));
  dialog->fadesWhenCovered = false;
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("TestDialog", "transparent", "TestKept"));

  dialog->fadesWhenCovered = true;
  Scene::RunFor(1);
  pointer->Hide();
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestDialog"));
}

// Three deep, closed in any order: whichever is on top is the only one whose title and close button show, and the
// only one that takes a tap.
TEST_P(Popups, ThreeDeepClosedOutOfOrder) {
  struct Case {
    const char* name;
    std::array<int, 3> closing;  // the order, by place from the bottom
  };
  for (const auto& [name, closing] :
       {Case{"middle first", {1, 2, 0}}, Case{"bottom first", {0, 2, 1}}, Case{"top, then bottom", {2, 0, 1}}}) {
    SCOPED_TRACE(name);
    const std::array<engine::Ref<BasePopup>, 3> open{PopupManager::ShowPopup<TestDialog>(),
                                                     PopupManager::ShowPopup<TestKept>(),
                                                     PopupManager::ShowPopup<TestThird>()};
    Scene::RunFor(1);
    EXPECT_THAT(Layers(), ElementsAre("transparent", "TestThird"));
    const std::array<std::string, 3> names{"TestDialog", "TestKept", "TestThird"};
    std::vector<std::string> left(names.begin(), names.end());
    for (const int place : closing) {
      open[place]->Hide();
      Scene::RunFor(1);
      std::erase(left, names[place]);
      if (left.empty()) {
        EXPECT_THAT(Layers(), IsEmpty());
        continue;
      }
      EXPECT_THAT(Layers(), ElementsAre("transparent", left.back()));
      const auto reachable = engine::ui::ReachableControls();
      ASSERT_FALSE(reachable.empty());
      for (const auto& control : reachable) EXPECT_TRUE(control.object->IsWithin(*Scene::FindObject(left.back())));
    }
    EXPECT_TRUE(home->controlsOn);
  }
}

TEST_P(Popups, WithoutOverlayTheOthersGoFirst) {
  PopupManager::ShowPopup<TestDialog>({}, Note("dropped"));
  Scene::RunFor(1);
  PopupManager::ShowPopup<TestKept>(Note("shown"), {}, false);
  EXPECT_THAT(Layers(), testing::Not(testing::Contains("TestKept")));
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestKept"));
  EXPECT_THAT(events, ElementsAre("shown"));
  EXPECT_FALSE(home->controlsOn);
}

TEST_P(Popups, HidingAllOrTheTop) {
  EXPECT_FALSE(PopupManager::SequenceHidePopup(Note("never")));
  PopupManager::ShowPopup<TestKept>({}, Note("dropped"));
  PopupManager::ShowPopup<TestDialog>();
  EXPECT_TRUE(PopupManager::SequenceHidePopup([] { PopupManager::ShowPopup<TestDialog>(Note("again")); }));
  Scene::RunFor(1);
  PopupManager::HideAllPopups();
  Scene::RunFor(1);
  EXPECT_THAT(events, ElementsAre("again"));
  EXPECT_THAT(Layers(), IsEmpty());
  EXPECT_TRUE(home->controlsOn);
}

TEST_F(Views, AHidingPopupTakesNoInputAndCanBeShownAgain) {
  const auto dialog = PopupManager::ShowPopup<TestDialog>();
  Scene::RunFor(1);
  Tap(dialog->object(), "claimButton");
  Tap(dialog->object(), "claimButton");
  EXPECT_THAT(events, ElementsAre("claimed"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(PopupManager::ShowPopup<TestDialog>().get(), dialog.get());
  Scene::RunFor(1);
  Tap(dialog->object(), "claimButton");
  EXPECT_THAT(events, ElementsAre("claimed", "claimed"));
}

TEST_F(Views, PausingInTheMiddleOfAHideStrandsNothing) {
  PopupManager::ShowPopup<TestDialog>();
  PopupManager::ShowPopup<TestKept>({}, {}, false);
  engine::Time::SetScale(0);
  Scene::RunFor(1);
  EXPECT_THAT(Layers(), ElementsAre("transparent", "TestKept"));
}

TEST_F(Views, MistakesOfAuthoringAreReported) {
  EXPECT_FALSE(PopupManager::ShowPopup<TestMissing>());
  engine::Object::Create("Careless").Add<TestCareless>();
  Scene::RunFrame();
  EXPECT_THAT(log.errors, testing::IsSupersetOf({HasSubstr("TestMissing"), HasSubstr("screen flow")}));
  log.errors.clear();
}

TEST_F(Views, FinishingAScreenBringsBackTheOneBelow) {
  const auto field = SingletonScreen<TestField>::Instance();
  field->Show(true, Note("shown"));
  EXPECT_FALSE(home->object().activeSelf() || home->controlsOn);
  EXPECT_THAT(events, IsEmpty());
  Scene::RunFor(1);
  field->Finish(false, Note("finished"));
  EXPECT_TRUE(ScreenManager::Instance()->CheckCurrentScreen<TestField>());
  Scene::RunFor(1);
  EXPECT_THAT(events, ElementsAre("shown", "finished"));
  EXPECT_FALSE(field);
  EXPECT_TRUE(home->object().activeSelf() && home->controlsOn);
  EXPECT_TRUE(ScreenManager::Instance()->CheckStack(typeid(TestHome)));
}

TEST_F(Views, ShowingTheCurrentScreenAgainRestartsIt) {
  home->Show();
  Scene::RunFor(1);
  EXPECT_EQ(home->enables, 2);
  EXPECT_TRUE(home->controlsOn);
  EXPECT_EQ(home->screenStatus, ScreenStatus::Foreground);
  home->Finish();
  EXPECT_FALSE(home);
}

TEST(StorageNotices, ThePlayerIsToldOfADamagedSave) {
  engine::files::Write(engine::data_folder::PathOf("prefs.db"), "this is no database at all");
  engine::prefs::Open(engine::data_folder::Path());
  engine::Prefab::Load("Managers/Foundation").Instantiate();
  Scene::RunFor(1);
  const std::vector<engine::ui::TextInfo> texts = engine::ui::VisibleTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_THAT(texts[0].text->text(), HasSubstr("damaged"));
  EXPECT_FALSE(texts[0].overflows);
  Scene::RunFor(10);
  EXPECT_THAT(engine::ui::VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace GamePlugins
