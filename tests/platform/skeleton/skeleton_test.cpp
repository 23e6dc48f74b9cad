/*
 * Plays clips on a small puppet from the test content and compares its bones, events, skins and
 * drawn quads with values worked out by hand. The fixture makes the puppet and gathers what its
 * events say in `heard`, while Scene::RunFor moves time on. Some tests drive SkeletonTracks
 * without a scene and compare its pose with one made by applying the same clips in turn, lowest
 * track first and the held clip last. Many expected numbers rest on Slide, which lasts one second
 * and carries the root one unit along x.
 */
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "platform/draw/draw_list.h"
#include "platform/draw/painter.h"
#include "platform/scene/scene.h"
#include "support/clean_state.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Allows a distance of 0.03 in a straight line. The expected values may be ints or doubles, hence
// the casts.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.03f;
}

class SkeletonTest : public testing::Test {
 protected:
  // Static, as it runs to initialise a member before the constructor's body, and a test may call
  // it again for a second figure. The content root has to be added before the load that looks in
  // it.
  static Skeleton& MakePuppet() {
    AddContentRoot(testing_support::SourcePath("tests/platform/skeleton/content"));
    Skeleton& made = Object::Create("Puppet").Add<Skeleton>();
    made.SetData(SkeletonAsset::Load("puppet/puppet"));
    return made;
  }
  SkeletonTest() {
    puppet.onEvent.Subscribe(nullptr, [this](const TrackEntry&, const SkeletonEvent& event) {
      // Name and text are joined without a gap, so an event with both is expected as one word.
      heard.push_back(event.name.str() + event.text);
    });
  }

  Skeleton& puppet = MakePuppet();
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, SpeedsMultiplyAndAFinishedEntryStays) {
  puppet.timeScale = 2;
  // The two speeds multiply: 2 times 0.25 is 0.5, so one second of the scene plays half a second
  // of Slide and the root gets to x 0.5.
  puppet.Play(0, "Slide", false)->timeScale = 0.25f;
  Scene::RunFor(1);
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(0.5, 0));

  puppet.Current(0)->timeScale = 0;
  Scene::RunFor(1);
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(0.5, 0));

  // Three seconds at twice the speed run far past the end. The entry stays on its track at the
  // last frame, and its events are not repeated.
  puppet.Current(0)->timeScale = 1;
  Scene::RunFor(3);
  EXPECT_EQ(puppet.Current(0)->AnimationTime(), puppet.Current(0)->AnimationEnd());
  EXPECT_THAT(puppet.BonePosition("Tip"), IsAt(2, 1));
  EXPECT_THAT(heard, ElementsAre("Start", "SoundStep"));

  // An unknown name gives null and leaves the entry that is playing alone.
  EXPECT_EQ(puppet.Play(0, "Unknown", false), nullptr);
  EXPECT_EQ(puppet.Current(0)->name(), Name("Slide"));
}

TEST_F(SkeletonTest, ALoopRepeatsItsEventsAndASetTimeSkipsThem) {
  // From 0.6 the track runs to 2.1, passing the ends at 1 and 2. Start is heard at each of them
  // and SoundStep once between, while what lies before 0.6 in the first pass stays silent. The
  // time within the clip is then 0.1.
  puppet.Play(0, "Slide", true)->trackTime = 0.6f;
  Scene::RunFor(1.5f);
  EXPECT_THAT(heard, ElementsAre("Start", "SoundStep", "Start"));
  EXPECT_NEAR(puppet.Current(0)->AnimationTime(), 0.1f, 0.02f);
}

TEST_F(SkeletonTest, AQueuedEntryFollowsAtTheEndOfThePass) {
  // The pass under way ends at 2, a quarter of a second ahead. After 0.2 s High still waits; after
  // 0.5 s it has played for 0.25 s. Slide's Start is not heard at 2, because High takes over
  // there.
  puppet.Play(0, "Slide", true)->trackTime = 1.75f;
  puppet.Queue(0, "High", false);
  Scene::RunFor(0.2f);
  EXPECT_EQ(puppet.Next(0)->name(), Name("High"));
  Scene::RunFor(0.3f);
  EXPECT_EQ(puppet.Current(0)->name(), Name("High"));
  EXPECT_NEAR(puppet.Current(0)->trackTime, 0.25f, 0.02f);
  EXPECT_EQ(puppet.Next(0), nullptr);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SkeletonTest, ChangesFadeFromThePresentPoseExceptAfterClearingAll) {
  // One frame must have been run for there to be a pose to fade from; on a fresh figure a clip
  // shows at once.
  Scene::RunFrame();
  puppet.Play(0, "High", true);
  Scene::RunFor(0.25f);
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(0, 0.5));

  // Fades out over one second. The track has no current entry from now on, yet half a second later
  // the root has sunk only half way, from 0.5 to 0.25.
  puppet.ClearTrack(0, 1);
  EXPECT_EQ(puppet.Current(0), nullptr);
  Scene::RunFor(0.5f);
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(0, 0.25));

  // Forgets the present pose as well, so High stands at its full height without a frame being run.
  puppet.ClearTracks();
  puppet.Play(0, "High", true);
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(0, 1));
}

TEST_F(SkeletonTest, AnOverlayMovesOnlyItsOwnBones) {
  puppet.Play(0, "High", true);
  puppet.Play(1, "Point", true);
  EXPECT_THAT(puppet.BonePosition("Tip"), IsAt(1, 0));

  // Keeps only the arm's part of Slide. The root stays at (0, 1), where High put it, and the tip
  // ends one unit right of it and one above, as in the whole clip, hence (1, 2). The cut clip
  // brings no events with it.
  const SkeletonClip arms =
      puppet.FindClip("Slide")->WithBones("Arms", [](const std::string& bone) { return bone == "arm"; });
  puppet.Play(1, arms, false);
  Scene::RunFor(1.1f);
  EXPECT_THAT(puppet.BonePosition("Tip"), IsAt(1, 2));
  EXPECT_TRUE(heard.empty());
}

TEST_F(SkeletonTest, TracksPoseEachBoneExactlyAsTheClipsLaidInTurnWould) {
  const SkeletonData& data = *puppet.data();
  const SkeletonClip &high = *data.FindClip("High"), &slide = *data.FindClip("Slide"), &point = *data.FindClip("Point");
  const auto only = [&](const char* bone) {
    return slide.WithBones(bone, [bone](const std::string& name) { return name == bone; });
  };
  const SkeletonClip arm = only("arm"), root = only("Root");
  SkeletonTracks tracks;
  tracks.Reset(data.setup);
  SkeletonPose pose;  // kept, as a skeleton keeps its own
  // Lays the clips over the setup pose from the lowest track up, so that a later clip replaces
  // what an earlier one set, then wants the very same numbers from Evaluate. The comparison is
  // exact, with no leeway for blending or rounding.
  const auto expectLaid = [&](const SkeletonClip* held, const char* what) {
    SkeletonPose laid = data.setup;
    for (const int track : {0, 1, 2})
      if (const TrackEntry* entry = tracks.Current(track)) entry->clip->Apply(entry->AnimationTime(), laid);
    if (held) held->Apply(0, laid);
    tracks.Evaluate(pose);
    ASSERT_EQ(pose.bones.size(), laid.bones.size());
    for (std::size_t bone = 0; bone < laid.bones.size(); ++bone) {
      const BonePose &got = pose.bones[bone], &wanted = laid.bones[bone];
      EXPECT_TRUE(got.position == wanted.position && got.angle == wanted.angle && got.scale == wanted.scale)
          << what << ": " << data.bones[bone].name.str();
    }
    EXPECT_EQ(pose.slots, laid.slots) << what;
  };

  // The root comes from the top track, the arm from the middle one, the tip from the bottom one.
  tracks.Play(0, high, true);
  tracks.Play(1, arm, false).trackTime = 0.3f;
  tracks.Play(2, root, false).trackTime = 0.5f;
  expectLaid(nullptr, "three tracks");
  tracks.Hold(point, 0);
  expectLaid(&point, "a held clip over them");
  // A fade of 0 leaves nothing behind. Bones that only these tracks moved must return to the setup
  // pose, although `pose` still holds their old values.
  tracks.Clear(0, 0);
  tracks.Clear(2, 0);
  expectLaid(&point, "bones that no track moves");
}

TEST(SkeletonTracks, PoseAFigureOfManyBonesAsTheClipsLaidInTurnWould) {
  // Past the bones that a clip marks, each is laid by every clip in turn; the marked ones by the highest alone.
  constexpr int kBones = 70;
  SkeletonPose setup;
  for (int bone = 0; bone < kBones; ++bone)
    setup.bones.push_back({.position = {static_cast<float>(bone), 0}, .angle = static_cast<float>(bone)});
  // Makes a clip of two frames, stored frame by frame with the bones in the order of the
  // timelines. With `by` 2, bone 1 goes from (0, 2) to (2, 2) at an angle of 3. The bones are
  // marked last, once the timelines are filled in.
  const auto clipMoving = [](std::initializer_list<int> bones, float by) {
    SkeletonClip clip{.name = Name("Moving"), .duration = 1, .frameCount = 2};
    for (const int bone : bones) clip.timelines.push_back({bone, Name("bone")});
    for (const float step : {0.f, 1.f})
      for (const int bone : bones) clip.boneFrames.push_back({.position = {by * step, by}, .angle = by + bone});
    clip.MarkMovedBones();
    return clip;
  };
  // Bones 63 and 69 are moved by both low and high, where high must win; 64 by low and held, where
  // held must win; bone 1 by low alone. Bones 63 and 64 lie on either side of a 64-bit word.
  const SkeletonClip low = clipMoving({1, 63, 64, 69}, 2), high = clipMoving({63, 69}, 5), held = clipMoving({64}, 9);
  SkeletonTracks tracks;
  tracks.Reset(setup);
  tracks.Play(0, low, false).trackTime = 0.5f;
  tracks.Play(2, high, false).trackTime = 0.25f;
  tracks.Hold(held, 0.75f);
  SkeletonPose laid = setup;
  low.Apply(0.5f, laid);
  high.Apply(0.25f, laid);
  held.Apply(0.75f, laid);

  SkeletonPose pose;
  // Evaluate has to shrink the pose to 70 bones and write each one, or a bone that no clip moves
  // would keep its -1.
  pose.bones.assign(kBones + 3, {.position = {-1, -1}, .angle = -1});  // left over from a larger figure
  tracks.Evaluate(pose);
  ASSERT_EQ(pose.bones.size(), laid.bones.size());
  for (int bone = 0; bone < kBones; ++bone) {
    const BonePose &got = pose.bones[bone], &wanted = laid.bones[bone];
    EXPECT_TRUE(got.position == wanted.position && got.angle == wanted.angle && got.scale == wanted.scale) << bone;
  }
}

TEST_F(SkeletonTest, AClipHeldDuringAFadeShowsItsBonesAsItHoldsThemAndTheRestStillFade) {
  const SkeletonData& data = *puppet.data();
  const SkeletonClip &high = *data.FindClip("High"), &slide = *data.FindClip("Slide"), &point = *data.FindClip("Point");
  SkeletonTracks tracks;
  tracks.Reset(data.setup);
  std::vector<SkeletonTracks::Fired> fired;
  tracks.Play(0, slide, false);
  tracks.Advance(0.5f, fired);
  tracks.Play(0, high, true);  // the root and the arm fade from where the slide left them
  tracks.Advance(0.1f, fired);

  SkeletonPose fading, held;
  tracks.Evaluate(fading);
  tracks.Hold(point, 0);
  tracks.Evaluate(held);
  // The expected pose is the half-faded one with the held clip laid on top: a held clip takes no
  // part in the fade and does not cut it short for other bones.
  SkeletonPose wanted = fading;
  point.Apply(0, wanted);
  ASSERT_EQ(held.bones.size(), wanted.bones.size());
  for (std::size_t bone = 0; bone < wanted.bones.size(); ++bone) {
    const BonePose &got = held.bones[bone], &laid = wanted.bones[bone];
    EXPECT_TRUE(got.position == laid.position && got.angle == laid.angle && got.scale == laid.scale)
        << data.bones[bone].name.str();
  }
  SkeletonPose arrived = data.setup;
  high.Apply(tracks.Current(0)->AnimationTime(), arrived);
  // Had the fade already ended, the comparison above would prove nothing about fading.
  EXPECT_NE(held.bones[0].position, arrived.bones[0].position) << "the root is still on its way";
}

TEST_F(SkeletonTest, AnAppliedClipAndBoneOverridesLastForOneFrame) {
  // With the figure at x 10 and mirrored, a bone at local x 2 is seen at 8. Slide at its end puts
  // the arm at local (2, 0), and an arm turned to -90 hangs the tip one unit below.
  puppet.object().SetPosition(Vec2{10, 0});
  puppet.scaleX = -1;
  puppet.ApplyClip("Slide", 1);
  puppet.SetBoneRotation("arm", -90);
  EXPECT_THAT(puppet.BoneWorldPosition("Tip"), IsAt(8, -1));
  // Moves the arm but keeps its turn, so the tip hangs one below it, at (3, 3).
  puppet.SetBoneWorldPosition("arm", {3, 4});
  EXPECT_THAT(puppet.BoneWorldPosition("Tip"), IsAt(3, 3));

  // The frame drops the clip and both overrides, but not the object's position or the mirroring,
  // so the tip of the setup pose, at local x 2, shows at 8.
  Scene::RunFrame();
  EXPECT_THAT(puppet.BoneWorldPosition("Tip"), IsAt(8, 0));
}

TEST_F(SkeletonTest, SkinsMixAndTheRebuildLetsTheOwnerDressItAgain) {
  EXPECT_EQ(puppet.ShownIn("Hat"), nullptr);
  puppet.onRebuilt.Subscribe(nullptr, [this] { puppet.SetAttachment("Body", "Red/R_Body"); });
  // The unknown skin is passed over. The handler above runs after the skins are in place;
  // otherwise the plain body would have covered its red one.
  puppet.SetSkins({"Plain", "Hat/0", "Unknown", "Hat/1"});
  EXPECT_EQ(puppet.ShownIn("Body")->sprite, Sprite::Load("puppet/parts#small@red"));
  EXPECT_THAT(puppet.LocalBounds().max, IsAt(1, 1));

  EXPECT_FALSE(puppet.SetAttachment("Hat", "Unknown"));
  // An empty name takes the hat off and counts as success, unlike an unknown one. The bounds then
  // shrink from 1 to the 0.5 of the body.
  EXPECT_TRUE(puppet.SetAttachment("Hat", {}));
  EXPECT_THAT(puppet.LocalBounds().max, IsAt(0.5, 0.5));
}

TEST_F(SkeletonTest, AHandlerMayDestroyAFigureThatStillHasEventsDue) {
  Skeleton& other = MakePuppet();
  other.onEvent.Subscribe(nullptr, [](const TrackEntry&, const SkeletonEvent&) { ADD_FAILURE(); });
  // Subscribed on behalf of `other`, which is gone by the time of the puppet's second event, while
  // the fixture's own handler still hears both.
  puppet.onEvent.Subscribe(&other, [&](const TrackEntry&, const SkeletonEvent&) { other.object().Destroy(); });
  puppet.Play(0, "Slide", false);
  other.Play(0, "Slide", false);
  Scene::RunFor(1);
  EXPECT_THAT(heard, ElementsAre("Start", "SoundStep"));
}

TEST_F(SkeletonTest, InTheUiItFillsItsRectangleAndPlaysThroughAPause) {
  puppet.object().SetRect({});
  puppet.object().SetSize({100, 200});
  puppet.Play(0, "Slide", false);
  Time::SetScale(0);
  Scene::RunFor(1.1f);
  const Box box = puppet.object().LocalBox();
  // The root has moved one unit, which becomes 200 here: the rectangle's height sets the scale,
  // not its width of 100. The figure stands at the middle of the bottom edge.
  EXPECT_THAT(puppet.BonePosition("Root"), IsAt(box.centre().x + 200, box.min.y));
}

TEST_F(SkeletonTest, AFaultNamesTheFileAndThePlace) {
  // Each message is matched in part only, so a case pins down just the words that lead to the
  // fault.
  const std::pair<const char*, const char*> cases[] = {
      {"faulty/channel", "faulty/channel.json: clips.Wave: no channel \"Tail.angle\""},
      {"faulty/pose", "made from itself"},
      {"faulty/circle", "faulty/circle.json: extends itself"},
      {"faulty/picture", "faulty/picture.json: skins: Plain"},
      {"faulty/event", "clips.Slide: an event lies outside"},
  };
  for (const auto& [path, message] : cases)
    EXPECT_THAT([&] { SkeletonAsset::Load(path); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// The upright box round one quad of a draw list.
Box QuadBox(const DrawList::Quad& quad) {
  // Starts from a corner, as an empty box at the origin would pull the origin into the result.
  Box box{quad.corners[0].position, quad.corners[0].position};
  for (const DrawList::Corner& corner : quad.corners) box = box.Union({corner.position, corner.position});
  return box;
}

TEST_F(SkeletonTest, TheRimAndTheOutlineGrowEveryPartByTheirWidthOnScreen) {
  DrawList list;
  const auto draw = [&] {
    // Each call begins the list anew, so the counts below are for one drawing, and a box needed
    // later has to be worked out before the next call.
    Painter painter(list, {720, 720}, 1);
    puppet.Draw(painter, Affine::From({360, 360}, 0, {72, 72}), kWhite);
  };
  draw();
  ASSERT_EQ(list.quads.size(), 1u);
  const Box body = QuadBox(list.quads[0]);

  puppet.rim = 2;
  puppet.outlineWidth = 3;
  draw();
  ASSERT_EQ(list.quads.size(), 2u) << "a rim for each part, and no outline until it is asked for";
  const Box rim = QuadBox(list.quads[0]);
  // Two pixels on each side make the quad 4 wider and 4 higher.
  EXPECT_NEAR(rim.size().x, body.size().x + 4, 0.01f);
  EXPECT_NEAR(rim.size().y, body.size().y + 4, 0.01f);
  EXPECT_GT(rim.centre().y, body.centre().y) << "lit from above";

  puppet.outlineColor = Rgb(0xffe14a);
  puppet.outlined = true;
  draw();
  ASSERT_EQ(list.quads.size(), 4u) << "an edge, the outline, the rim and the part";
  // Quads come from back to front. The outline's 3 pixels are added to the rim's 2, so each side
  // grows by 5 and the width by 10.
  EXPECT_NEAR(QuadBox(list.quads[1]).size().x, body.size().x + 10, 0.01f) << "the outline lies outside the rim";
  EXPECT_GT(QuadBox(list.quads[0]).size().x, QuadBox(list.quads[1]).size().x) << "its edge lies outside it";
  EXPECT_LT(list.quads[0].corners[0].color.g, list.quads[1].corners[0].color.g)
      << "and is darker, to stand out on pale ground";
}

}  // namespace
}  // namespace engine
