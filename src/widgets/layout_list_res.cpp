/*
 * Fills a row of reward cells from a list of rewards. LayoutListRes keeps a growing pool of cloned
 * cells, and each ResourceGameUI sets its background, icon and text in init. GetGiftTrans then
 * finds the cell of a given kind.
 */
#include "widgets/layout_list_res.h"

#include "data/economy/constant.h"
#include "foundation/text/ui_extensions.h"
#include "platform/scene/prefab.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ResourceGameUI, LayoutListRes>();

using sdk::RES_type;

}  // namespace

void ResourceGameUI::Describe(engine::Fields& fields) {
  fields("iconGift", iconGift)("txtValGift", txtValGift)("bgGift", bgGift);
  fields("goldBg", goldBg)("itemBg", itemBg)("gemBg", gemBg)("defaultBg", defaultBg);
}

void ResourceGameUI::init(RES_type kind, engine::Sprite icon, const std::string& text) {
  resourcesType = kind;
  // Kinds other than GOLD and ITEM_GAME share the gem background. A background that was left empty
  // falls back to defaultBg.
  const engine::Sprite background = kind == RES_type::GOLD ? goldBg : kind == RES_type::ITEM_GAME ? itemBg : gemBg;
  changeBg(background ? background : defaultBg);
  changeIcon(icon);
  changeValue(text);
}

void ResourceGameUI::changeBg(engine::Sprite background) { bgGift->sprite = background; }

void ResourceGameUI::changeIcon(engine::Sprite icon) { iconGift->sprite = icon; }

void ResourceGameUI::changeValue(const std::string& text) { sdk::UIExtensions::SetValue(txtValGift.get(), text); }

void LayoutListRes::Describe(engine::Fields& fields) { fields("uiItem", uiItem); }

void LayoutListRes::UpdateListRes(std::span<const ResInfo> rewards) {
  std::size_t used = 0;
  for (const ResInfo& reward : rewards) {
    if (reward.value <= 0) continue;
    // `used` counts the cells filled so far, so a clone is made only when the pool is exhausted.
    // With three cells and the values 5, 0 and 7, the first two cells are filled and the third is
    // hidden below.
    if (used == currListGiftUI.size()) currListGiftUI.emplace_back(&engine::Clone(*uiItem, &object()));
    ResourceGameUI& cell = *currListGiftUI[used++];
    cell.object().SetActive(true);
    cell.init(reward.typeGift, reward.iconGift, Constant::ConvertMoneyToString(reward.value));
  }
  for (; used < currListGiftUI.size(); ++used) currListGiftUI[used]->object().SetActive(false);
}

// Filled cells come before hidden ones in the pool, so a current reward is found ahead of a
// leftover cell of the same kind.
engine::Object& LayoutListRes::GetGiftTrans(RES_type kind) const {
  for (const auto& cell : currListGiftUI)
    if (cell->GetResType() == kind) return cell->object();
  return object();
}

}  // namespace quillmar
