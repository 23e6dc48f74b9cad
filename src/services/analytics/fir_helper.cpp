#include "services/analytics/fir_helper.h"

namespace vormeg::sdk {

void FIRhelper::logEvent(std::string_view name) { logEvent(name, {}); }

void FIRhelper::logEvent(std::string_view name, EventParameters parameters) {
  listWaitLog.push_back({std::string(name), std::move(parameters)});
}

}  // namespace vormeg::sdk
