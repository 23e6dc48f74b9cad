/*
 * Moves a content object inside its parent, the view, by drag, wheel and leftover speed. No scroll
 * offset is stored: it is measured from the content's box whenever it is needed, so layout or code
 * may move the content in between. Drag events move the content directly and the wheel leaves
 * travel to be done, while `OnAnimate` samples the finger's speed or glides, then places the
 * scrollbar. Offsets count right and down, but normalized positions count y upward.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/layout.h"

namespace engine {
namespace {

const bool kRegistered = Register<ScrollView>();

constexpr float kUnitsPerNotch = 96;
/// How much of a pull past an end shows.
constexpr float kStretch = 0.35f;
/// Fractions for each frame: of the speed that is kept, of an overshoot that is taken back, of the wheel's travel that
/// is done, and of the finger's speed that is taken on.
constexpr float kGlide = 0.95f, kSpring = 0.25f, kWheelEase = 0.3f, kSpeedEase = 0.4f;
/// Canvas units in a frame; anything slower stops.
constexpr float kCrawl = 0.1f;
constexpr float kShortestThumb = 0.1f;

/// Scrolling counts y downward.
constexpr Vec2 kFlipY{1, -1};

Vec2 AtLeastZero(Vec2 value) { return {std::max(value.x, 0.f), std::max(value.y, 0.f)}; }

}  // namespace

Vec2 ScrollView::Axes() const {
  return {direction == Direction::kVertical ? 0.f : 1.f, direction == Direction::kHorizontal ? 0.f : 1.f};
}

Vec2 ScrollView::Excess() const { return contents->size() * contents->localScale() - contents->parent()->size(); }
Vec2 ScrollView::Range() const { return AtLeastZero(Excess()) * Axes(); }

// With a pivot x of 0.5, content 100 wide in a view of 300 starts 100 right of the view's edge;
// that gives -100, and `rest` adds 200 * 0.5, so it reads as 0.
Vec2 ScrollView::Scrolled() const {
  const Box view = contents->parent()->LocalBox();
  const Box box = contents->LocalMatrix() * contents->LocalBox();
  // Content that is smaller than the view rests where its pivot puts it.
  const Vec2 pivot = contents->rect() ? contents->rect()->pivot : Vec2{0, 1};
  const Vec2 rest = AtLeastZero(-Excess()) * Vec2{pivot.x, 1 - pivot.y};
  return (Vec2{view.min.x - box.min.x, box.max.y - view.max.y} + rest) * Axes();
}

// Moves by the difference from the measured offset, so anchors and pivot need no handling here.
// Raising y by 10 lifts the content by 10.
void ScrollView::SetScrolled(Vec2 value) {
  contents->SetAnchoredPosition(contents->anchoredPosition() - (value - Scrolled()) * Axes() * kFlipY);
}

Vec2 ScrollView::Clamped(Vec2 scrolled) const {
  const Vec2 range = Range();
  return {std::clamp(scrolled.x, 0.f, range.x), std::clamp(scrolled.y, 0.f, range.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  const Vec2 scrolled = Clamped(Scrolled());
  return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? 1 - scrolled.y / range.y : 1};
}

// The range depends on the content's size, hence the layout first. `dragged` is set as well, so
// that a drag under way continues from the new place.
void ScrollView::SetNormalizedPosition(Vec2 value) {
  LayoutGroup::RebuildBelow(*contents);
  StopMovement();
  dragged = Clamped(Range() * Vec2{value.x, 1 - value.y});
  SetScrolled(dragged);
}

void ScrollView::ScrollTo(const Object& item) {
  LayoutGroup::RebuildBelow(*contents);
  StopMovement();
  const Object* view = contents->parent();
  Vec2 centre = item.LocalBox().centre();
  // Carries the item's centre up through its parents into the view's space, where it can be
  // compared with the view's own centre.
  for (const Object* each = &item; each && each != view; each = each->parent()) centre = each->LocalMatrix() * centre;
  SetScrolled(Clamped(Scrolled() + (centre - view->LocalBox().centre()) * kFlipY));
}

bool ScrollView::TakesDrag(Vec2 way) const {
  // A pull that is exactly diagonal goes to a vertical view, not to a horizontal one.
  return direction == Direction::kBoth || (std::abs(way.x) > std::abs(way.y)) == (direction == Direction::kHorizontal);
}

void ScrollView::OnBeginDrag(const Pointer&) {
  StopMovement();
  dragging = isLive();
  dragged = Scrolled();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!dragging) return;
  const Vec2 step = -contents->parent()->WorldMatrix().Inverse().Direction(pointer.delta) * kFlipY * Axes();
  dragStep += step;
  dragged += step;
  const Vec2 inside = Clamped(dragged);
  if (!elastic) dragged = inside;
  // `dragged` keeps the full pull, so the finger finds its place again on the way back. With a
  // range of 500, a pull to 600 shows as 535.
  MoveByPlayer(Mix(inside, dragged, kStretch));
}

void ScrollView::OnWheel(Vec2 notches) {
  velocity = {};
  const Vec2 travel = direction == Direction::kHorizontal ? Vec2{notches.x - notches.y, 0} : notches * kFlipY;
  const Vec2 scrolled = Scrolled();
  // Holds the travel still to be done, cut at the ends: at 450 of 500, one notch down leaves 50
  // and not 96.
  wheelTravel = Clamped(scrolled + wheelTravel + travel * kUnitsPerNotch) - scrolled;
}

void ScrollView::MoveByPlayer(Vec2 scrolled) {
  const Vec2 before = NormalizedPosition();
  SetScrolled(scrolled);
  // The normalized position is clamped, so movement wholly beyond an end raises no event.
  if (const Vec2 after = NormalizedPosition(); after != before) onChanged.Fire(object(), after);
}

void ScrollView::Glide() {
  if (!inertia || velocity.Length() < kCrawl) velocity = {};
  // The last crumb is taken whole, since a fixed fraction would never use it up.
  const Vec2 wheelStep = wheelTravel.Length() < kCrawl ? wheelTravel : wheelTravel * kWheelEase;
  wheelTravel -= wheelStep;
  const Vec2 from = Scrolled();
  Vec2 to = from + velocity + wheelStep;
  const Vec2 past = to - Clamped(to);
  velocity = velocity * Vec2{past.x == 0 ? kGlide : kStretch, past.y == 0 ? kGlide : kStretch};
  // An overshoot of 40 shrinks to 30, then 22.5, until it is small enough to drop at once. This
  // works without `inertia` too, which governs the speed alone.
  to -= elastic && past.Length() > kCrawl ? past * kSpring : past;
  // Rounding alone must not count as movement.
  if (Distance(from, to) > kCrawl * kCrawl) MoveByPlayer(to);
}

void ScrollView::PlaceScrollbar() {
  if (!scrollbar) return;
  const auto axis = direction == Direction::kHorizontal ? &Vec2::x : &Vec2::y;
  const float range = Range().*axis;
  scrollbar->SetActive(range > 1);
  if (range <= 1) return;
  const float view = contents->parent()->size().*axis;
  // A view of 300 on content of 1200 gives a thumb of 0.25, whose anchors run from 0.75 to 1 at
  // the top.
  const float length = std::max(view / (view + range), kShortestThumb);
  Rect rect = scrollbar->rect().value_or(Rect::Fill());
  rect.anchorMin.*axis = NormalizedPosition().*axis * (1 - length);
  rect.anchorMax.*axis = rect.anchorMin.*axis + length;
  rect.offset.*axis = rect.sizeDelta.*axis = 0;
  scrollbar->SetRect(rect);
}

void ScrollView::Describe(Fields& fields) {
  fields("content", contents)("direction", direction)("inertia", inertia)("elastic", elastic)("onChanged", onChanged);
  fields.Optional("scrollbar", scrollbar);
}

void ScrollView::OnAnimate() {
  if (dragging) {
    // Runs in frames without a drag event too, so a finger that rests before lifting lets the
    // speed die away.
    velocity = Mix(velocity, dragStep, kSpeedEase);
  } else {
    Glide();
  }
  dragStep = {};
  PlaceScrollbar();
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

}  // namespace engine
