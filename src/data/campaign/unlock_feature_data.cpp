/*
 * Loads the table of modes that open with progress and keeps, for each, a preference flag that
 * says whether it has opened. The table is shared and read-only; the state lives in the flags
 * alone, which is why SetUnlocked can be const.
 */
#include "data/campaign/unlock_feature_data.h"

#include "data/storage/stored.h"
#include "platform/text/strings.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "GameData/UnlockFeatureData";
const bool kChecked = engine::RegisterTable<UnlockFeatureData>(kTablePath);

// PvpMode becomes "is_unlocked_feature_pvpmode". The prefix has to match the one declared below.
std::string FlagKey(UnlockFeatureData::FeatureType type) {
  return "is_unlocked_feature_" + engine::ToLower(engine::EnumName(type));
}

const bool kFormsDeclared = engine::prefs::DeclarePrefix("is_unlocked_feature_", engine::prefs::Flag());

}  // namespace

bool UnlockFeatureData::UnlockFeature::isUnlocked() const { return stored::GetFlag(FlagKey(featureType)); }

void UnlockFeatureData::UnlockFeature::SetUnlocked(bool value) const { stored::SetFlag(FlagKey(featureType), value); }

void UnlockFeatureData::UnlockFeature::Describe(engine::Fields& fields) {
  fields("featureType", featureType)("unlockLevel", unlockLevel);
  fields("featureNameKey", featureNameKey)("featureDescriptionKey", featureDescriptionKey);
  fields("background", background)("backgroundColor", backgroundColor);
  fields("skeletonDataAsset", skeletonDataAsset)("animationName", animationName)("skinName", skinName);
}

const UnlockFeatureData& UnlockFeatureData::Instance() {
  // A local static: the table is loaded once and kept until the program ends.
  static const auto table = engine::LoadTable<UnlockFeatureData>(kTablePath);
  return table;
}

void UnlockFeatureData::Describe(engine::Fields& fields) { fields("features", features); }

}  // namespace quillmar
