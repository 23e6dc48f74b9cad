#pragma once

#include "foundation/prefs/game_res.h"
#include "platform/core/event.h"

namespace quillmar {

/// A price that could not be paid. The resource counters on screen hear of it and say what is missing, so that a
/// refused tap is never a silent one.
struct Shortage {
  /// Raised with the kind that is missing.
  static inline engine::Event<sdk::RES_type> OnShortage;

  static void Report(sdk::RES_type kind) { OnShortage.Raise(kind); }
  /// Whether the player holds `price` of `kind`; when not, the shortage is reported.
  static bool CanPay(sdk::RES_type kind, int price) {
    if (sdk::GameRes::getRes(kind) >= price) return true;
    Report(kind);
    return false;
  }
};

}  // namespace quillmar
