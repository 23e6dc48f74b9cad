/*
 * Stands up a playable battle without a screen and lets scene frames drive it. The constructor
 * creates the lasting parts under one world object (managers, castles, HUD, level) and waits for
 * the asset cache; Build then adds the statues, walls and teams of a single battle, and Restart
 * repeats just that. A component on the world updates the teams in physics steps and the AIs in
 * frames, gated by IsFullyInitialized. A fallen statue or a call to Win ends in Decide, which
 * settles the winner.
 */
#include "battle/test_battlefield.h"

#include "battle/control/user_interface.h"
#include "battle/pools/asset_cache.h"
#include "battle/structures/statue.h"
#include "battle/teams/team_ai.h"
#include "platform/core/random.h"
#include "platform/draw/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace quillmar {
namespace {

using engine::Object;
using engine::Prefab;
using engine::Vec3;

/// Does what the battle screen and its level do in each step.
class TestBattleLoop : public engine::Component {
 public:
  void OnPhysicsStep() override {
    // The component joins the world before the teams exist, and frames already run while the asset
    // cache loads. Without this check those steps would reach for teams that have not been
    // created.
    if (Battlefield::IsFullyInitialized) battle->UpdateTeams();
  }
  void OnFrame() override {
    if (!Battlefield::IsFullyInitialized || battle->winningTeam) return;
    if (battle->level->enemyAi) battle->level->enemyAi->Update();
    if (battle->level->friendlyAi) battle->level->friendlyAi->Update();
    // The friendly statue is looked at first, so if both fall in the same frame the enemy wins,
    // because Decide ignores a second winner.
    for (Team* team : {battle->friendlyTeam, battle->enemyTeam})
      if (team->statue && team->statue->IsDead()) battle->Decide(*team->enemyTeam);
  }

  // Not owned. The battlefield sets it right after adding the component, and destroys the world
  // that holds the component in its own destructor.
  TestBattlefield* battle = nullptr;
};

// Runs during static initialisation, so the name TestHud in the JSON below is known when the
// constructor parses the template.
const bool kRegistered = engine::Register<TestHud>();

// The extra components and children are pasted as raw JSON behind an existing entry, so a
// non-empty text must begin with a comma. Nothing is escaped.
std::string ControlsSet(const std::string& name, const std::string& components = "", const std::string& children = "") {
  return R"({ "name": ")" + name + R"(", "rect": "fill", "active": false,
    "components": { "Controls": {})" +
         components + R"( },
    "children": [
      { "name": "Base", "rect": { "anchor": "bottom-left", "size": [200, 200], "at": [60, 60] },
        "children": [{ "name": "joystick", "rect": { "size": [80, 80] } }] })" +
         children + "] }";
}

std::string HudTemplate() {
  const std::string buttons = R"(,
    { "name": "attackButton", "rect": { "anchor": "bottom-right", "size": [100, 100], "at": [-20, 20] },
      "components": { "Button": {} } },
    { "name": "blockButton", "rect": { "anchor": "bottom-right", "size": [100, 100], "at": [-140, 20] },
      "components": { "Button": {} } })";
  const std::string bow = R"(,
    { "name": "pullBackLine", "components": { "LineRenderer": {} } },
    { "name": "arrowCam", "rect": { "anchor": "top-right", "size": [60, 60] }, "components": { "Button": {} } })";
  // The archer gets a bow line and an arrow camera button, while the other four sets share the
  // attack and block buttons.
  std::string sets = ControlsSet("archerControls", R"(, "ArcherControls": {})", bow);
  for (const std::string kind : {"videvizeve", "miner", "duzudiva", "zadazodo"})
    sets += "," + ControlsSet(kind + "Controls", "", buttons);
  return R"({ "name": "Hud", "components": { "Canvas": {}, "TestHud": {} }, "children": [
    { "name": "Field", "tag": "Battlefield", "rect": "fill", "components": { "Image": { "color": "clear" } } },
    { "name": "selectedUnit" },
    { "name": "personalityMessage", "active": false, "components": { "PersonalityMessage": {} }, "children": [
      { "name": "contents", "children": [
        { "name": "speaker", "components": { "Text": {} } },
        { "name": "words", "components": { "Text": {} } },
        { "name": "portrait", "components": { "Image": {} } } ] } ] },
    { "name": "parentBtnCtrl", "rect": "fill", "children": [)" +
         sets + "] } ] }";
}

Object& MakeCastle(Object& world, float x) {
  Object& castle = Object::Create("Castle", &world);
  castle.SetPosition(Vec3(x, 0, 0));
  castle.Add<engine::Collider>().size = {2, 10};
  return castle;
}

void Place(Object& object, float x, float z) {
  object.SetPosition(Vec3(x, Battlefield::kBandMiddle, z));
  // Mirrors the two sides: x = -23 gives a horizontal scale of 1, x = 23 gives -1.
  object.SetLocalScale({-engine::Sign(x), 1});
}

}  // namespace

TestBattlefield::TestBattlefield() {
  // A fixed seed starts each battlefield with the same random sequence.
  engine::Random::Seed(1);
  current = this;
  world = &Object::Create("World");
  for (const char* path : {"Managers/Foundation", "Managers/Data", "Stones"}) Prefab::Load(path).Instantiate(world);
  screenEdgeLeft = &MakeCastle(*world, -kCastleX);
  screenEdgeRight = &MakeCastle(*world, kCastleX);
  world->Add<TestBattleLoop>().battle = this;
  world->Add<UserInterface>();
  hud = &Prefab::Parse(HudTemplate()).Instantiate<TestHud>(world);
  level = &Object::Create("Level", world).Add<TestLevel>();
  LevelRules::current = level;
  level->friendlyTeam.statue = level->enemyTeam.statue = Prefab::Load("Statues/Swordsman");
  AssetCache::Init();
  // The cache loads over several frames, so they must be run here. Build takes the walls from the
  // cache and cannot come earlier.
  if (!RunUntil([] { return AssetCache::didInit; })) throw std::runtime_error("the asset cache did not load");
  Build();
}

TestBattlefield::~TestBattlefield() {
  // Lowered before the field is cleared, so that the loop no longer regards the battle as running
  // while its parts go away. The world goes last, since it holds the rest.
  IsFullyInitialized = false;
  ClearField();
  world->Destroy();
}

void TestBattlefield::Build() {
  friendlyStatue = &level->friendlyTeam.statue.Instantiate<Statue>(world);
  enemyStatue = &level->enemyTeam.statue.Instantiate<Statue>(world);
  friendlyWall = &AssetCache::GetGameObject("Wall");
  enemyWall = &AssetCache::GetGameObject("Wall");
  Place(friendlyStatue->object(), -kStatueX, 0);
  Place(enemyStatue->object(), kStatueX, 0);
  Place(*friendlyWall, -kWallX, -1);
  Place(*enemyWall, kWallX, -1);
  InitStars();
  CreateTeams();
  timeStartLevel = engine::Time::Now();
  // Raised last, since it lets the loop start updating the teams made above.
  IsFullyInitialized = hasStarted = true;
}

void TestBattlefield::Restart() {
  // The AIs were made for the old teams, so they go before the field is cleared. A test that wants
  // a computer player after a restart must create a new one.
  level->enemyAi.reset();
  level->friendlyAi.reset();
  ClearField();
  Build();
}

void TestBattlefield::AddMines(const Team& team) {
  // Distances run from the castle towards the field. With the castle at -31 and direction 1, 10.5
  // puts the first mine at x = -20.5; the other side mirrors this.
  for (const auto& [distance, depth] : {std::pair{10.5f, 0.8f}, {10.75f, 0.2f}, {14.f, 0.5f}, {17.5f, 0.8f}})
    InitMine({team.CastleX() + distance * static_cast<float>(team.direction), YAtDepth(depth)}, &team);
}

Unit& TestBattlefield::Spawn(Team& team, UnitType type, float x, float y) {
  Unit& unit = *team.BuildUnit(type, true);
  unit.SetPosition({x, y, 0});
  return unit;
}

bool TestBattlefield::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame, and zero seconds still test it once.
  for (int frames = engine::RoundToInt(seconds / engine::kFrameSeconds); !condition(); --frames) {
    if (frames == 0) return false;
    engine::Scene::RunFrame();
  }
  return true;
}

std::vector<Object*> TestBattlefield::ActiveEffects(std::string_view name) {
  // Instances carry the template's name with this suffix. The match is exact, and inactive
  // instances, such as ones waiting for reuse, are left out.
  const std::string instanceName = std::string(name) + "(Clone)";
  std::vector<Object*> found = engine::Scene::Root().Descendants();
  std::erase_if(found, [&](const Object* each) { return each->name() != instanceName || !each->activeInScene(); });
  return found;
}

void TestBattlefield::SetCameraPosition(float position, float lerp) {
  Object& camera = engine::Camera::Main().object();
  // Keeps the view one unit inside the castles: a screen 20 wide allows -20 to 20. The width must
  // not exceed 60, because std::clamp needs its lower bound not to lie above the upper one.
  const float limit = kCastleX - 1 - ScreenWidth() / 2;
  camera.SetPosition(engine::Vec2{std::clamp(engine::Lerp(camera.position().x, position, lerp), -limit, limit), 0});
}

void TestBattlefield::Decide(Team& winner) {
  // The first decision stands, so the loser's statue falls once even if another call follows.
  if (winningTeam) return;
  winningTeam = &winner;
  StatueFall();
}

}  // namespace quillmar
