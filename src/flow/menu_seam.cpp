/*
 * Keeps the one supplied set of menus, and falls back to a do-nothing instance without it.
 */
#include "flow/menu_seam.h"

#include <utility>

namespace quillmar {
namespace {

MenuSeam* supplied = nullptr;

}  // namespace

MenuSeam& MenuSeam::Get() {
  static MenuSeam none;
  return supplied ? *supplied : none;
}

MenuSeam* MenuSeam::Supply(MenuSeam* menus) { return std::exchange(supplied, menus); }

}  // namespace quillmar
