#pragma once

#include <string>

#include "platform/skeleton/skeleton_data.h"

namespace engine {

/// Reads a skeleton file and the files that it extends. Throws ContentError, naming the file and the place.
SkeletonData ReadSkeleton(const std::string& path);

}  // namespace engine
