/*
 * Packs rectangles greedily, first fit: Place tries the shelves from the top down and opens a new
 * one below the last when none suits. Space is given back only all at once, by Clear.
 */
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

  ShelfPacker(int width, int height) : sheetWidth(width), sheetHeight(height) {}

  /// None when the sheet has no room for it.
  std::optional<Spot> Place(int width, int height) {
    if (width > sheetWidth) return std::nullopt;
    for (Shelf& shelf : shelves) {
      // A shelf may be somewhat taller than asked, but not so tall that much is wasted: height 30
      // accepts shelves from 30 to 48.
      const bool suits = height <= shelf.height && shelf.height <= height + height / 3 + kHeightStep;
      if (suits && shelf.used + width <= sheetWidth) {
        shelf.used += width;
        return Spot{shelf.used - width, shelf.top};
      }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // Rounded up to whole steps, so 30 opens a shelf of 32.
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    if (top + shelfHeight > sheetHeight) return std::nullopt;
    shelves.push_back({top, shelfHeight, width});
    return Spot{0, top};
  }

  void Clear() { shelves.clear(); }
  int width() const { return sheetWidth; }
  int height() const { return sheetHeight; }

 private:
  static constexpr int kHeightStep = 8;

  struct Shelf {
    int top, height, used;
  };

  int sheetWidth;
  int sheetHeight;
  std::vector<Shelf> shelves;
};

}  // namespace engine
