#pragma once

#include <string>
#include <string_view>

namespace testing_support {

/// The path of a file or folder of the source tree ("tests/platform/draw/content"), wherever the test runs from.
std::string SourcePath(std::string_view relative);

}  // namespace testing_support
