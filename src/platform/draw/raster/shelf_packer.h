#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a sheet, in rows of similar height.
class ShelfPacker {
 public:
  struct Spot {
    int x = 0, y = 0;
  };

  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  /// None when the sheet has no room for it.
  std::optional<Spot> Place(int width, int height) {
    if (width > width_) return std::nullopt;
    for (Shelf& shelf : shelves_) {
      const bool suits = height <= shelf.height && shelf.height <= height + height / 3 + kHeightStep;
      if (suits && shelf.used + width <= width_) {
        shelf.used += width;
        return Spot{shelf.used - width, shelf.top};
      }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const int shelf_height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    if (top + shelf_height > height_) return std::nullopt;
    shelves_.push_back({top, shelf_height, width});
    return Spot{0, top};
  }

  void Clear() { shelves_.clear(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  static constexpr int kHeightStep = 8;

  struct Shelf {
    int top, height, used;
  };

  int width_;
  int height_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
