#pragma once

#include <vector>

#include "platform/scene/prefab.h"

namespace quillmar {

/// The far, middle and near layers of one battlefield.
struct StageGraphicData {
  engine::Prefab background;
  engine::Prefab middleground;
  engine::Prefab foreground;

  void Describe(engine::Fields& fields);
};

/// The battlefields from which a ranked battle picks one.
struct StageGraphicDatas {
  std::vector<StageGraphicData> data;

  /// The game's table, loaded on first use.
  static const StageGraphicDatas& Instance();

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
