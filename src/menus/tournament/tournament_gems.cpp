/*
 * Charges a price to one purse without splitting it: 30 shop gems stay untouched when the price is
 * 50.
 */
#include "menus/tournament/tournament_gems.h"

#include "data/data_manager.h"
#include "foundation/prefs/game_res.h"
#include "widgets/shortage.h"

namespace quillmar {

bool TryPayTournamentGems(int price) {
  if (ShopData::gems >= price) {
    ShopData::gems -= price;
    ShopData::Save();
    return true;
  }
  if (!Shortage::CanPay(sdk::RES_type::GEM, price)) return false;
  DataManager::AddGem(-price, 0, "tournament", true);
  return true;
}

}  // namespace quillmar
