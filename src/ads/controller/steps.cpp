/*
 * Walks the networks of one ad format: first the circle list from a rotating index, then the retry
 * list from its start. Restart sets the list, the cursor and the number of steps. Next spends one
 * step per network and gives none once they have run out.
 */
#include "ads/controller/steps.h"

#include <algorithm>

#include "ads/adapters/ads_base.h"

namespace vormeg::sdk {

AdsBase& TakeTurn(const Adapters& list, std::size_t& index) {
  if (index >= list.size()) index = 0;
  AdsBase& adapter = *list[index];
  index = (index + 1) % list.size();
  return adapter;
}

bool Steps::Holds(const engine::Ref<AdsBase>& adapter) const {
  return adapter && (std::ranges::count(circle, adapter) > 0 || std::ranges::count(retry, adapter) > 0);
}

void Steps::Restart() const {
  if (showIndex >= circle.size()) showIndex = 0;
  cursor = showIndex;
  list = circle.empty() ? List::kRetry : List::kCircle;
  stepsLeft = circle.empty() ? retry.size() : circle.size();
}

AdsBase* Steps::Next(std::size_t& circleCursor) const {
  const bool inCircle = list == List::kCircle;
  const Adapters& walked = inCircle ? circle : retry;
  if (stepsLeft == 0 || walked.empty()) return nullptr;
  AdsBase& adapter = TakeTurn(walked, inCircle ? circleCursor : cursor);
  // With circle {A, B}, retry {C} and showIndex 1, the walk gives B, A, C and then none.
  if (--stepsLeft == 0 && inCircle) {
    list = List::kRetry;
    cursor = 0;
    stepsLeft = retry.size();
  }
  return &adapter;
}

}  // namespace vormeg::sdk
