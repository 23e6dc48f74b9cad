#pragma once

#include "platform/core/json.h"

namespace playtest {

class Session;

/// What a player could see and hear now, and what is saved; see docs/playtest.md. Looking changes nothing.
engine::Json DescribeState(const Session& session);

}  // namespace playtest
