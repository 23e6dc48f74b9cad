#pragma once

#include "platform/core/json.h"
#include "platform/core/math.h"

namespace playtest {

class Session;

/// What a player could see and hear now, and what is saved; see docs/playtest.md. Looking changes nothing.
engine::Json DescribeState(const Session& session);
/// The kind of the declared form of each stored entry that has one ("whole", "fraction" or "text"), every declaration
/// with its key, prefix or a sample key, and the stored entries that do not read in their forms, which the game mends
/// once it reads them.
engine::Json DescribeForms();
/// A box of the canvas as left, top, width and height, in pixels.
engine::Json PixelRect(const Session& session, const engine::Box& box);

}  // namespace playtest
