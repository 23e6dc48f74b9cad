/*
 * Turns a package's daily announcement into gold, gems and spin tickets, asking InappHelper for
 * each amount and handing the positive ones to DataManager as one gift.
 */
#include "app/daily_rewards.h"

#include "data/data_manager.h"
#include "services/purchases/inapp_helper.h"

namespace quillmar {
namespace {

void Pay(const std::string& packageId, int /*day*/) {
  using enum sdk::RES_type;
  std::vector<ResInfo> gifts;
  for (const auto& [key, type] : {std::pair{"gold", GOLD}, {"gem", GEM}, {"spin_ticket", SPIN_TICKET}}) {
    if (const int amount = sdk::InappHelper::Instance()->getMoneyRcv(packageId, key); amount > 0)
      gifts.emplace_back(type, amount);
  }
  DataManager::ReceiveGift("inapp", false, gifts);
}

}  // namespace

void PayDailyRewards() {
  for (auto* event : {&sdk::InappHelper::SubCallback, &sdk::InappHelper::FakeSubDailyCallback}) {
    // Dropping the ownerless subscription first keeps a second call from paying each day twice.
    event->Unsubscribe(nullptr);
    event->Subscribe(nullptr, Pay);
  }
}

}  // namespace quillmar
