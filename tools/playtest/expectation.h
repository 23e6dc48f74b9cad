#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace playtest {

/// Compares what a JSON pointer finds in `state` with `wanted`; throws Failure, showing what is there, when the
/// comparison does not hold. A pointer that finds nothing satisfies only `== null`.
void Expect(const engine::Json& state, std::string_view pointer, std::string_view operation,
            const engine::Json& wanted);

}  // namespace playtest
