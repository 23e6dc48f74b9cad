#pragma once

#include "platform/skeleton/reading/rig.h"

namespace engine {

/// Samples a clip's keys, waves and gait into frames. Faults are thrown as ContentError.
SkeletonClip BakeClip(Name name, const skeleton_file::Clip& written, const Rig& rig, const SkeletonData& data);

}  // namespace engine
