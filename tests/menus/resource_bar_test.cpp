/*
 * Checks that the labels of the resource bar follow the stored gold and energy, with counting,
 * colour flashes and a note on shortage. The fixture starts the game data, instantiates the bar
 * and runs one frame; the tests then change the stores, step the scene and compare the shown text
 * with the stored amounts.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/economy/energy_manager.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using engine::Scene;
using sdk::GameRes;
using sdk::RES_type;

class ResourceBar : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartGameData();
    bar = &engine::Prefab::Load("Widgets/ResourceBar").Instantiate();
    Scene::RunFrame();
  }

  engine::Text& Label(std::string_view path) const { return bar->Find(path)->Require<engine::Text>(); }
  int ShownGold() const { return std::stoi(Label("btnCoin/label").text()); }
  static void Earn(int gold, bool animated = true) { DataManager::AddCoin(gold, 0, "test", animated); }
  static int Gold() { return GameRes::getRes(RES_type::GOLD); }

  engine::Object* bar = nullptr;
};

TEST_F(ResourceBar, CountsToTheNewAmountAlsoWhilePaused) {
  // At a time scale of zero, only a count that runs on unscaled time can advance.
  engine::Time::SetScale(0);
  const int start = Gold();
  Earn(1000);
  Scene::RunFor(0.1f);
  EXPECT_GT(ShownGold(), start);
  EXPECT_LT(ShownGold(), start + 1000);
  // This gain lands 0.1 seconds into the first count, and the label must end on the sum of both,
  // 1500 above the start.
  Earn(500);
  Scene::RunFor(1);
  EXPECT_EQ(ShownGold(), start + 1500);
}

TEST_F(ResourceBar, EndsOnTheStoredAmountWhateverInterruptsTheCount) {
  // Each entry breaks into a running count: a gain without animation, a change made straight in
  // the store, both together, the bar switched off and on, and a gain while it is off.
  const std::vector<engine::Action> interruptions{
      [] { Earn(7, false); },
      [] { GameRes::AddRes(RES_type::GOLD, 7); },
      [] { GameRes::AddRes(RES_type::GOLD, 7), Earn(7); },
      [this] { bar->SetActive(false), bar->SetActive(true); },
      [this] { bar->SetActive(false), Earn(7), bar->SetActive(true); },
  };
  for (const engine::Action& interrupt : interruptions) {
    Earn(1000);
    Scene::RunFor(0.1f);
    interrupt();
    Scene::RunFor(1.1f);
    // Compared with the store and not with a fixed sum, since the interruptions add different
    // amounts.
    EXPECT_EQ(ShownGold(), Gold());
  }
}

TEST_F(ResourceBar, EnergyShowsItsChangesAndNeverCountsPastTheMaximum) {
  const engine::Text& energy = Label("txtEnergy");
  const engine::Color normal = energy.color;
  EXPECT_FALSE(bar->Find("recharge")->activeSelf());

  // The meter starts full at 10, so spending 2 shows 8 and starts the recharge clock, which 0.6
  // seconds later reads just under five minutes.
  EnergyManager::Instance()->UseEnergy(2);
  EXPECT_EQ(energy.color, engine::Color(1, 0, 0, 1));
  Scene::RunFor(0.6f);
  EXPECT_EQ(energy.text(), "8");
  EXPECT_EQ(energy.color, normal);
  EXPECT_EQ(Label("recharge").text(), "04:59");

  EnergyManager::Instance()->RestoreEnergy(10);
  // Restoring 10 on top of 8 must stop at 10. Checking each frame catches a count that runs
  // towards 18 and is corrected only at the end.
  for (int frame = 0; frame < 70; ++frame, Scene::RunFrame()) ASSERT_LE(std::stoi(energy.text()), 10);
  EXPECT_EQ(energy.text(), "10");
  EXPECT_EQ(energy.color, normal);
  EXPECT_FALSE(bar->Find("recharge")->activeSelf());
}

TEST_F(ResourceBar, AShortageFlashesAndSaysSoForAWhile) {
  const engine::Text& energy = Label("txtEnergy");
  const engine::Object& note = *bar->Find("btnEnergy/Shortage");
  EXPECT_FALSE(note.activeSelf());
  EnergyManager::Instance()->UseEnergy(10);
  // Lets the red of the spend fade, so that the red seen next comes from the shortage.
  Scene::RunFor(1);
  EnergyManager::Instance()->TryToUseEnergy(1, [] { FAIL(); });
  EXPECT_EQ(energy.color, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(note.activeSelf());
  EXPECT_EQ(Label("btnEnergy/Shortage/label").text(), "Not enough energy");
  // The flash is over within a second while the note outlasts it, and is gone after three.
  Scene::RunFor(1);
  EXPECT_NE(energy.color, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(note.activeSelf());
  Scene::RunFor(2);
  EXPECT_FALSE(note.activeSelf());
}

}  // namespace
}  // namespace quillmar
