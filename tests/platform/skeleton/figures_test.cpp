/*
 * Loads each shipped figure and checks it against a table of the clips, blows and walking speeds
 * expected of its kind. ForEachKind goes through the table, builds a new object and skeleton for
 * each kind, hands it to a check with its row, and at the end wants no content errors counted. The
 * walking, dying and archer tests read their bones through BoneAt, which poses the figure first.
 * The last two tests leave the table, one to count distinct equipment pictures and one to follow
 * the archer's shot.
 */
#include <gmock/gmock.h>

#include "platform/skeleton/skeleton.h"

// The shipped figures have what the battle and the menus ask of them by name.

namespace engine {
namespace {

using Names = std::vector<std::string>;

// What a group of kinds has in common. A kind may stand in two rows, as duzudiva and giant_boss
// do, where the second row asks for clips that its relatives need not have. A row may leave out
// its last lists: they are then empty and their loops check nothing.
struct Family {
  Names kinds;
  Names clips;
  /// Clips that land one blow.
  Names attacks;
  /// Walks, and their speed over the ground in a second of the clip.
  std::vector<std::pair<std::string, float>> walks;
};

// These lists stand above kFamilies because it copies them while it is initialised, which follows
// the order of definition within a file.
const Names kSpearClips{"Stand", "Block", "Block-High", "Stand-Guard"};
const Names kZombieClips{"Idle", "GetUp", "Laying_Move", "Laying_Idle", "Laying_Die", "Zombie-Deathinto-Crawl"};
const Names kZombieAttacks{"Attack", "Attack1", "Throw", "Laying_Attack"};
// A negative speed, as for Walk-Back, means that the figure travels towards negative x while the
// clip runs.
const Family kFamilies[] = {
    {{"videvizeve", "videvizeve_general", "videvizeve_reduvaz_avoza", "minion"},
     {"Stand", "Block"},
     {"Attack", "Attack-Thrust", "Leap"},
     {{"Run", 2.27f}}},
    {{"miner"}, {"Stand", "Mine-Into"}, {"Attack", "Mine"}, {{"Run", 1.64f}}},
    {{"archer", "archer_elite"},
     {"Stand", "Walk-Slow", "Idle_Attack", "Idle_Attack_Foot"},
     {"Shoot"},
     {{"Run", 2}, {"Walk", 1.27f}, {"Walk-Back", -1.27f}}},
    {{"duzudiva", "duzudiva_elite", "duzudiva_gold", "duzudiva_orvelun"},
     kSpearClips,
     {"Attack", "Attack-Second-Line", "Duzudiva-Block-Attack1", "Duzudiva-Block-Attack2", "Throw"},
     {{"Run", 2}, {"Run-Ready", 2}, {"Run-Guard", 1.27f}}},
    {{"duzudiva"}, {"Duzudiva-Run", "Duzudiva-Lifted"}},
    {{"zadazodo"}, {"Stand"}, {"Blast", "Summon", "Attack"}, {{"Run", 1.45f}}},
    {{"vurud"}, {"Stand"}, {"Heal"}, {{"Run", 1.45f}}},
    {{"giant", "giant_leader", "giant_boss"}, {"Stand"}, {"Attack_1", "Attack_2", "Attack_3"}, {{"Run", 1.14f}}},
    {{"giant_boss"}, {"Giant-Stunned", "Giant-Grabbng-Duzudiva"}, {"Giant-Attack2"}},
    {{"zombie", "zombie_riser", "zombie_riser_crawler", "zombie_thrower", "zombie_novu", "zombie_leader"},
     kZombieClips,
     kZombieAttacks,
     {{"Walk", 1.25f}}},
    {{"zombie_runner"}, kZombieClips, kZombieAttacks, {{"Walk", 2.5f}}},
    {{"zombie_tank", "zombie_tank_leader"}, kZombieClips, kZombieAttacks, {{"Walk", 1}}},
};

// The trace puts the kind's name into each failure. An ASSERT inside a check returns only from
// that check, so the kinds after it are still tried.
void ForEachKind(const std::function<void(Skeleton&, const Family&)>& check) {
  for (const Family& family : kFamilies) {
    for (const std::string& kind : family.kinds) {
      SCOPED_TRACE(kind);
      Skeleton& figure = Object::Create(kind).Add<Skeleton>();
      figure.SetData(SkeletonAsset::Load("skeletons/" + kind));
      check(figure, family);
    }
  }
  EXPECT_EQ(ContentErrorCount(), 0);
}

// Leaves the figure posed by the clip, so a caller may go on to read or turn other bones of the
// same pose.
Vec2 BoneAt(Skeleton& figure, Name clip, float time, Name bone) {
  figure.ApplyClip(clip, time);
  return figure.BonePosition(bone);
}

TEST(Figures, HaveTheSlotsBonesAndClipsThatTheGameNames) {
  ForEachKind([](Skeleton& figure, const Family& family) {
    // Each slot must take the plain picture of its own name and then the red one, as "Red/R_Head"
    // for Head.
    for (const std::string slot : {"Hand_L", "Arm_L", "Head", "Leg_L1", "Leg_L2", "Leg_L3", "Body", "Leg_R1", "Leg_R2",
                                   "Leg_R3", "Arm_R", "Hand_R", "Punch_R", "Punch_L"})
      EXPECT_TRUE(figure.SetAttachment(slot, slot) && figure.SetAttachment(slot, "Red/R_" + slot)) << slot;
    EXPECT_TRUE(figure.HasSlot("Swoosh"));
    for (const char* bone : {"Body_3", "Hand_L", "Hand_R", "Arm_L", "Forearm_L"})
      EXPECT_TRUE(figure.data()->FindBone(bone)) << bone;
    for (const char* clip : {"Die", "Die-Headshot", "Die-Forward", "Die-Spear", "Cheer", "Fall", "Control-Unit1"})
      EXPECT_TRUE(figure.FindClip(clip)) << clip;
    for (const std::string& clip : family.clips) EXPECT_TRUE(figure.FindClip(clip)) << clip;

    for (const std::string& name : family.attacks) {
      const SkeletonClip* clip = figure.FindClip(name);
      // Stops here for this kind if the clip or its single event is lacking, as the lines below
      // read events[0].
      ASSERT_TRUE(clip && clip->events.size() == 1) << name;
      EXPECT_EQ(clip->events[0].name, Name("Hit")) << name;
      // The blow must land early enough to leave time for the recovery: a Throw of one second must
      // hit before 0.6 s, any other attack of that length before 0.8 s.
      EXPECT_LT(clip->events[0].time, clip->duration * (name == "Throw" ? 0.6f : 0.8f)) << name;
    }
    // Not every kind blocks, but one that does needs Stand and Run too, as both are read here.
    // With a Stand of 1 s and a shorter Run, Block must last more than 1.12 s.
    if (const SkeletonClip* guard = figure.FindClip("Block")) {
      EXPECT_GT(guard->duration,
                1.12f * std::max(figure.FindClip("Stand")->duration, figure.FindClip("Run")->duration));
    }
  });
}

TEST(Figures, KeepALandedFootWhereItIs) {
  ForEachKind([](Skeleton& figure, const Family& family) {
    for (const auto& [name, speed] : family.walks) {
      ASSERT_TRUE(figure.FindClip(name)) << name;
      const float length = figure.FindClip(name)->duration;
      const Vec2 landed = BoneAt(figure, name, 0.05f * length, "Leg_R3");
      // From 5% to 30% of the clip the body travels a quarter of the clip's length times its
      // speed. At speed 2 in a clip of 1 s that is 0.5, so the foot must have slipped back by 0.5
      // within the figure to stay in place on the ground.
      const Vec2 later = BoneAt(figure, name, 0.3f * length, "Leg_R3") + Vec2{speed * 0.25f * length, 0};
      EXPECT_LT(Distance(landed, later), 0.02f) << name;
    }
  });
}

TEST(Figures, StayAboveTheGroundAndEndLyingWhenDead) {
  ForEachKind([](Skeleton& figure, const Family&) {
    const float height = figure.data()->height * figure.data()->unit;
    for (const SkeletonClip& clip : figure.data()->clips) {
      // Starting from 0 means that only a bone below the ground can change it.
      float lowest = 0;
      for (float time = 0; time < clip.duration; time += 0.05f)
        for (const char* bone : {"Leg_L3", "Leg_R3", "Head"})
          lowest = std::min(lowest, BoneAt(figure, clip.name, time, bone).y);
      EXPECT_GE(lowest, 0) << clip.name.str();
      // Finds "Die" anywhere in the name, so Laying_Die counts as a death as well as Die-Spear.
      if (clip.name.str().find("Die") == std::string::npos) continue;
      EXPECT_LT(BoneAt(figure, clip.name, clip.duration, "Head").y, height / 5) << clip.name.str();
    }
  });
}

// A figure is left unposed, and undrawn, wherever its reach cannot touch what is asked about. Each piece of
// equipment is tried on, as a long spear held aloft reaches further than the one worn at first.
TEST(Figures, NeverReachBeyondTheirReach) {
  ForEachKind([](Skeleton& figure, const Family&) {
    // Taken before any other skin is put on, so this one box has to hold for all of them.
    const Box reach = figure.LocalReach();
    const SkeletonData& data = *figure.data();
    for (const SkeletonSkin& skin : data.skins) {
      // Starts again from the default wear for each skin, so that pieces tried earlier do not pile
      // up.
      std::vector<Name> worn = data.wears;
      worn.push_back(skin.name);
      figure.SetSkins(worn);
      for (const SkeletonClip& clip : data.clips) {
        for (float time = 0; time < clip.duration; time += 0.05f) {
          figure.ApplyClip(clip.name, time);
          const Box bounds = figure.LocalBounds();
          EXPECT_TRUE(reach.Contains(bounds.min) && reach.Contains(bounds.max))
              << skin.name.str() << ", " << clip.name.str() << " at " << time;
        }
      }
    }
  });
}

TEST(Figures, OfTheRosterHaveFourDifferentPiecesASlot) {
  // The number says how many of the parts below are checked, from the front: 2 means Head and
  // Left_hand, 3 adds Right_hand.
  const std::pair<std::string, int> roster[] = {{"miner", 2},    {"videvizeve", 2}, {"archer", 3},
                                                {"duzudiva", 3}, {"zadazodo", 2},   {"giant", 2}};
  const char* const parts[] = {"Head", "Left_hand", "Right_hand"};
  for (const auto& [kind, slots] : roster) {
    const SkeletonAsset data = SkeletonAsset::Load("skeletons/" + kind);
    EXPECT_TRUE(data->FindSkin("Default_1") && data->FindSkin("Right_hand/0") && data->FindSkin("Lv_5")) << kind;
    for (int slot = 0; slot < slots; ++slot) {
      // A set drops repeats, so both a missing skin and two pieces sharing a picture bring the
      // count below 4.
      std::set<std::string> pictures;
      for (int piece = 0; piece < 4; ++piece)
        if (const SkeletonSkin* skin = data->FindSkin(fmt::format("{}/{}", parts[slot], piece)))
          pictures.insert(skin->attachments.at(0).sprite.path());
      EXPECT_EQ(pictures.size(), 4u) << kind << " " << parts[slot];
    }
  }
  EXPECT_TRUE(SkeletonAsset::Load("skeletons/duzudiva")->FindSkin("Duzudiva"));
  EXPECT_TRUE(SkeletonAsset::Load("skeletons/level_up")->FindClip("Lv_up_1"));
}

TEST(Figures, TheArcherDrawsWithHisUpperBodyAndAimsUpward) {
  Skeleton& archer = Object::Create("Archer").Add<Skeleton>();
  archer.SetData(SkeletonAsset::Load("skeletons/archer"));
  const SkeletonClip& shot = *archer.FindClip("Shoot");
  EXPECT_GT(shot.events.at(0).time, 0.575f);
  EXPECT_GT(shot.duration, 0.98f);
  // With no leg bone in the shot, another clip can go on moving the legs beneath it.
  for (const auto& timeline : shot.timelines) EXPECT_THAT(timeline.boneName.str(), Not(testing::StartsWith("Leg")));

  archer.Play(0, "Idle_Attack_Foot", true);
  // At 0.46 s the shot has not yet been loosed, as its event comes after 0.575 s, so the arrow
  // must still lie in the right hand.
  const Vec2 nock = BoneAt(archer, "Shoot", 0.46f, "Arrow");
  EXPECT_LT(Distance(nock, archer.BonePosition("Hand_R")), 0.02f);
  // Turning this one bone has to carry the arrow along, to within a degree, for the aim to follow
  // it.
  archer.SetBoneRotation("Body_3", 30);
  EXPECT_NEAR(archer.BoneRotation("Arrow"), 30, 1);
}

}  // namespace
}  // namespace engine
