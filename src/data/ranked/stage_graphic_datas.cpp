/*
 * Loads the table of battlefield layers once, on the first call of Instance, and shares that copy
 * from then on. The quoted names in the Describe methods tie each member to its field in the
 * table.
 */
#include "data/ranked/stage_graphic_datas.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "GameData/StageGraphicDatas";
const bool kChecked = engine::RegisterTable<StageGraphicDatas>(kTablePath);

}  // namespace

void StageGraphicData::Describe(engine::Fields& fields) {
  fields("background", background)("middleground", middleground)("foreground", foreground);
}

const StageGraphicDatas& StageGraphicDatas::Instance() {
  static const auto table = engine::LoadTable<StageGraphicDatas>(kTablePath);
  return table;
}

void StageGraphicDatas::Describe(engine::Fields& fields) { fields("data", data); }

}  // namespace quillmar
