#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/economy/res_info.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// One cell of a reward list: an icon and an amount on a background that tells the kind.
class ResourceGameUI : public engine::Component {
 public:
  void init(sdk::RES_type kind, engine::Sprite icon, const std::string& text);
  void changeBg(engine::Sprite background);
  void changeIcon(engine::Sprite icon);
  void changeValue(const std::string& text);
  sdk::RES_type GetResType() const { return resourcesType; }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> iconGift, bgGift;
  engine::Ref<engine::Text> txtValGift;
  engine::Sprite goldBg, itemBg, gemBg, defaultBg;
  sdk::RES_type resourcesType = sdk::RES_type::GOLD;
};

/// A row of rewards or prices. Its cells are copies of the hidden `uiItem`, made when first needed and then reused.
class LayoutListRes : public engine::Component {
 public:
  /// Rewards of 0 or less are left out.
  void UpdateListRes(std::span<const ResInfo> rewards);
  /// The first cell of that kind, shown or hidden; failing that, the list itself.
  engine::Object& GetGiftTrans(sdk::RES_type kind) const;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<ResourceGameUI> uiItem;
  std::vector<engine::Ref<ResourceGameUI>> currListGiftUI;
};

}  // namespace quillmar
