/*
 * Turns skeletons into grid cells in three ways: in both sides' colours, in each skin, or clip by
 * clip as strips of frames. Each mode loads the assets that the path names, poses a separate
 * figure for every cell and lets CellOf wrap it in a drawing function. DrawGrid calls those
 * functions later, so the figures must stay alive, and keep their pose, until it returns.
 */
#include "contact-sheet/sheet.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/strings.h"

namespace contact_sheet {
namespace {

using namespace engine;

constexpr int kUsualFrames = 10;
// In heights of the figure: what a cell shows, and how far above its bottom the ground lies.
constexpr float kStandingView = 1.6f, kMovingView = 2, kGround = 0.12f;

/// The skeletons of the files and folders that the request names; a folder's subfolders hold only rigs.
std::vector<SkeletonAsset> Skeletons(const std::string& paths) {
  std::vector<SkeletonAsset> assets;
  for (const std::string& path : Split(paths, ",")) {
    std::vector<std::string> files = ListContent(path, ".json");
    // A path that lists nothing is taken for a file itself, so a mistyped one goes on to the
    // loader.
    if (files.empty()) files.push_back(path);
    // The search starts behind the path and its slash: for "skeletons" it keeps "skeletons/miner"
    // and skips "skeletons/miner/arm". For a single file it starts past the end, finds nothing and
    // keeps the file.
    for (const std::string& file : files)
      if (file.find('/', path.size() + 1) == std::string::npos)
        Guarded(file, [&] { assets.push_back(SkeletonAsset::Load(file)); });
  }
  return assets;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string ShortName(SkeletonAsset asset) { return asset->path.substr(asset->path.rfind('/') + 1); }

/// A figure that only its cell draws.
Skeleton& Figure(SkeletonAsset asset) {
  Skeleton& skeleton = Object::Create("Figure").Add<Skeleton>();
  // Disabled, so that the scene does not draw it as well; the cell calls Draw directly.
  skeleton.SetEnabled(false);
  skeleton.SetData(asset);
  return skeleton;
}

// Touches only slots that have an attachment for the other side. Going back relies on a rule of
// the data: a slot's usual attachment bears the slot's own name.
void SetSide(Skeleton& skeleton, bool isOtherSide) {
  for (const Attachment& attachment : skeleton.data()->skins.front().attachments) {
    const Name slot = skeleton.data()->slots[attachment.slot].name;
    if (attachment.isOtherSide) skeleton.SetAttachment(slot, isOtherSide ? attachment.name : slot);
  }
}

Cell CellOf(std::string caption, Skeleton& skeleton, float view) {
  return {std::move(caption), [&skeleton, view](Painter& painter, const Box& box) {
            const float height = box.size().y / view;
            // A box 144 high with a view of 1.6 gives a figure 90 high, standing 10.8 above the
            // bottom. The division turns that height into a scale for the skeleton's own units.
            const float scale = height / (skeleton.data()->height * skeleton.data()->unit);
            const Vec2 feet{box.centre().x, box.min.y + height * kGround};
            painter.DrawRegion({}, {}, {box.min, {box.max.x, feet.y}}, {}, kBlack.WithAlpha(0.15f));
            skeleton.Draw(painter, Affine::From(feet, 0, {scale, scale}), kWhite);
          }};
}

/// Even steps through the clip, except that the step nearest to its first event lies on the event.
void AddStrip(SkeletonAsset asset, const SkeletonClip& clip, int frames, std::vector<Cell>& cells) {
  // The strip starts at 0 and stops one step short of the end: 10 frames of a 1 s clip lie at 0.0
  // to 0.9.
  const float step = clip.duration / static_cast<float>(frames);
  for (int frame = 0; frame < frames; ++frame) {
    float time = step * static_cast<float>(frame);
    std::string label = frame == 0 ? clip.name.str() : "";
    // With steps of 0.1 s, an event at 0.37 s rounds to frame 4, which then shows 0.37 under the
    // event's name. Frame 0 is left out and keeps the clip's name. An event at 0.96 s rounds to
    // 10, past the last frame, and moves none.
    if (frame > 0 && !clip.events.empty() && RoundToInt(clip.events.front().time / step) == frame) {
      time = clip.events.front().time;
      label = clip.events.front().name.str();
    }
    Skeleton& skeleton = Figure(asset);
    skeleton.ApplyClip(clip.name, time);
    cells.push_back(CellOf(fmt::format("{} {:.2f}", label, time), skeleton, kMovingView));
  }
}

}  // namespace

Bitmap DrawKinds(const Request& request) {
  std::vector<Cell> cells;
  for (const SkeletonAsset asset : Skeletons(request.path)) {
    for (const bool isOtherSide : {false, true}) {
      Skeleton& skeleton = Figure(asset);
      // Skeletons without a leading slot give no cells, so a path with nothing else ends in
      // DrawGrid's "nothing to draw" error.
      if (!asset->leadingSlot) continue;
      SetSide(skeleton, isOtherSide);
      cells.push_back(CellOf(ShortName(asset), skeleton, kStandingView));
    }
  }
  return DrawGrid(cells, request);
}

Bitmap DrawSkins(const Request& request) {
  std::vector<Cell> cells;
  for (const SkeletonAsset asset : Skeletons(request.path)) {
    for (const SkeletonSkin& skin : asset->skins) {
      // Skins listed in `wears` get no cell of their own.
      if (std::ranges::count(asset->wears, skin.name) > 0) continue;
      Skeleton& skeleton = Figure(asset);
      skeleton.SetSkin(skin.name);
      cells.push_back(CellOf(skin.name.str(), skeleton, kStandingView));
    }
  }
  return DrawGrid(cells, request);
}

Bitmap DrawClips(const Request& request) {
  // A request's usual single frame makes no strip, so 1 stands for the default of 10 here.
  const int frames = request.frames > 1 ? request.frames : kUsualFrames;
  std::vector<Cell> cells;
  for (const std::string& pattern : Split(request.path, ",")) {
    // Without a '#', `mark` is npos: substr then takes the whole pattern as the path, and the
    // empty prefix matches every clip.
    const std::size_t mark = pattern.find('#');
    const std::string prefix = mark == std::string::npos ? "" : pattern.substr(mark + 1);
    for (const SkeletonAsset asset : Skeletons(pattern.substr(0, mark)))
      for (const SkeletonClip& clip : asset->clips)
        if (clip.name.str().starts_with(prefix)) AddStrip(asset, clip, frames, cells);
  }
  // Each clip adds exactly `frames` cells, so with that many columns every clip fills one row.
  return DrawGrid(cells, request, frames);
}

}  // namespace contact_sheet
