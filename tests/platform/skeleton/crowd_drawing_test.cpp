#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <map>

#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/scene_drawing.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton.h"

// A crowd of the shipped figures, drawn frame after frame while it moves, turns, dresses and thins out. The draw list
// is summed up in one number: any change to a corner, a colour, a run or the order of the quads changes it.

namespace engine {
namespace {

const char* const kKinds[] = {"videvizeve", "archer", "duzudiva", "minion", "zadazodo", "vurud", "giant", "zombie"};
const char* const kClips[] = {"Stand", "Run", "Attack", "Idle", "Walk"};

/// FNV-1a over the bits of what it is given.
class Digest {
 public:
  void Add(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) value = (value ^ ((word >> shift) & 0xff)) * 0x100000001b3ull;
  }
  void Add(float number) { Add(std::bit_cast<std::uint32_t>(number)); }
  void Add(Vec2 point) { Add(point.x), Add(point.y); }
  void Add(const Box& box) { Add(box.min), Add(box.max); }

  std::uint64_t value = 0xcbf29ce484222325ull;
};

/// The pictures by the order in which the list first shows them, so that the sum does not depend on addresses.
void AddList(Digest& digest, const DrawList& list, std::map<const Picture*, std::uint32_t>& pictures) {
  digest.Add(static_cast<std::uint32_t>(list.quads.size()));
  for (const DrawList::Quad& quad : list.quads) {
    for (const DrawList::Corner& corner : quad.corners) {
      digest.Add(corner.position);
      digest.Add(corner.uv);
      digest.Add(std::bit_cast<std::uint32_t>(corner.color));
    }
  }
  for (const DrawList::Run& run : list.runs) {
    digest.Add(pictures.emplace(run.picture, static_cast<std::uint32_t>(pictures.size())).first->second);
    digest.Add(run.squaredScale);
    digest.Add(static_cast<std::uint32_t>(run.quads));
    digest.Add(static_cast<std::uint32_t>(run.clip));
    digest.Add(static_cast<std::uint32_t>(run.additive));
  }
  for (const DrawList::Clip& clip : list.clips) digest.Add(clip.box);
}

TEST(CrowdDrawing, DrawsTheSameListFrameAfterFrame) {
  SetScreenSize({1280, 720});
  Object& field = Object::Create("Field");
  field.SetLocalPosition(Vec3(-3.5f, -2.25f, 0.5f));
  Object& ranks = Object::Create("Ranks", &field);
  ranks.SetLocalScale({0.9f, 0.8f});
  ranks.SetZ(0.25f);

  std::vector<Ref<Skeleton>> figures;
  std::vector<Ref<SpriteRenderer>> shadows;
  for (int index = 0; index < 48; ++index) {
    Object& place = Object::Create("Place", index % 3 == 0 ? &field : &ranks);
    // Several stand at one depth, so that the order in which they came settles ties.
    place.SetLocalPosition(Vec3(index % 12 * 0.75f, index / 12 * 0.5f, static_cast<float>(index % 5) * 0.1f));
    if (index % 7 == 0) place.SetLocalRotation(4.f * static_cast<float>(index % 3) - 4);
    place.SetDrawOffset({0.01f * static_cast<float>(index % 4), 0});
    Object& body = Object::Create("Body", &place);
    Skeleton& figure = body.Add<Skeleton>();
    figure.SetData(SkeletonAsset::Load(std::string("skeletons/") + kKinds[index % std::size(kKinds)]));
    for (int tried = 0; tried < std::ssize(kClips); ++tried) {
      if (TrackEntry* entry = figure.Play(0, kClips[(index + tried) % std::size(kClips)], true)) {
        entry->trackTime = 0.05f * static_cast<float>(index);
        break;
      }
    }
    ASSERT_NE(figure.Current(0), nullptr);
    figure.rim = 1.6f;
    figure.scaleX = index % 2 ? -1 : 1;
    figure.outlineWidth = 2;
    figure.outlined = index % 11 == 0;
    if (index % 9 == 0) figure.color.a = 0.6f;
    if (index % 13 == 0) figure.sortingOrder = 1;
    figures.emplace_back(&figure);

    auto& shadow = Object::Create("Shadow", &place).Add<SpriteRenderer>();
    shadow.size = Vec2{0.8f, 0.2f};
    shadow.color = Color{0, 0, 0, 0.3f};
    shadow.sortingLayer = SortingLayer::kGround;
    shadows.emplace_back(&shadow);
  }
  Prefab::Parse(R"({ "scale": 0.02, "rect": { "size": [48, 9] },
    "components": { "Canvas": { "world": true, "layer": "overlay" } },
    "children": [ { "rect": "fill", "components": { "Image": {} } } ] })")
      .Instantiate()
      .SetParent(&ranks, false);
  Prefab::Parse(R"({ "components": { "Canvas": { "order": 3 } },
    "children": [ { "rect": { "size": [300, 40] }, "components": { "Image": { "color": "#3366e6" } } } ] })")
      .Instantiate();

  Digest digest;
  std::map<const Picture*, std::uint32_t> pictures;
  DrawList list;
  for (int frame = 0; frame < 40; ++frame) {
    Scene::RunFrame();
    switch (frame) {
      case 8:
        figures[5]->object().parent()->SetZ(-1);
        break;
      case 12:
        figures[7]->scaleX = 1;
        break;
      case 16:
        figures[20]->SetEnabled(false);
        break;
      case 18:
        figures[20]->SetEnabled(true);
        break;
      case 22:
        figures[3]->object().parent()->Destroy();
        break;
      case 26:
        ranks.SetLocalRotation(3);
        break;
      case 30:  // once it has been posed, as when the battle asks where a figure is before it is drawn
        digest.Add(figures[10]->Bounds());
        figures[10]->SetAttachment("Head", "");
        break;
      case 34:
        figures[14]->SetSkin("Default_1");
        break;
      default:
        break;
    }
    DrawScene(list);
    AddList(digest, list, pictures);
    for (const Ref<Skeleton>& figure : figures)
      if (figure) digest.Add(figure->Bounds());
    for (const Ref<SpriteRenderer>& shadow : shadows)
      if (shadow) digest.Add(shadow->Bounds());
  }
  EXPECT_GT(list.quads.size(), 1500u);
  EXPECT_EQ(ContentErrorCount(), 0);
  EXPECT_EQ(digest.value, 4055149395488301420u);
}

}  // namespace
}  // namespace engine
