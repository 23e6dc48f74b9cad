#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/align.h"

namespace engine {

/// Written as a number, [x, y] or [left, top, right, bottom].
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
  void Read(const Json& json, Source& source);
};

/// Tells the layout on the parent how to treat this object.
class LayoutItem : public Component {
 public:
  bool ignore = false;
  /// Its share of the length that the other children of a row or column leave; 0 keeps its own.
  float grow = 0;

  void Describe(Fields& fields) override;
};

/// Places its active children that have a rectangle, at the end of every frame. A child is only touched when its place
/// changes, so it can be animated in between.
class LayoutGroup : public Component {
 public:
  Padding padding;
  Align align = Align::kCentre;
  Fit fit = Fit::kNone;

  /// Lays out now, the groups below it first.
  void Rebuild() { RebuildBelow(object()); }
  static void RebuildBelow(Object& root);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnResize() override;

 protected:
  /// A child, and its box: `corner` is right of and below the top left corner of the whole block.
  struct Cell {
    Ref<Object> child;
    Vec2 corner, size;
    float grow = 0;
  };

  /// Gives the cells, which come with their children's sizes, their boxes in `room`; returns the block's size.
  virtual Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const = 0;

 private:
  static void ArrangeAll();
  static const bool kHooked;
  void Arrange();
  /// Whether anything had to move.
  bool ArrangeOnce();
  void Cells(std::vector<Cell>& cells) const;

  std::vector<Cell> placed;
  /// The cells being planned, kept so that a frame's layout allocates nothing.
  std::vector<Cell> planning;
  bool arranging = false;
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
 public:
  float gap = 8;
  /// Makes every child as high as the row, or as wide as the column.
  bool stretch = false;

  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(bool horizontal) : horizontal(horizontal) {}

 private:
  Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;

  bool horizontal;
};

/// Left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(true) {}
};

/// Top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(false) {}
};

/// Equal cells, row by row.
class Grid : public LayoutGroup {
 public:
  /// Zero takes the size of the first child.
  Vec2 cell;
  Vec2 gap{8, 8};
  /// With neither, as many columns as fit.
  int columns = 0, rows = 0;

  void Describe(Fields& fields) override;

 private:
  Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;
};

}  // namespace engine
