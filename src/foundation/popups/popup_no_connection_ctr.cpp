/*
 * Fills the title and message of the connection notice, falling back to standard words when a
 * given text is too short.
 */
#include "foundation/popups/popup_no_connection_ctr.h"

#include "platform/text/strings.h"
#include "platform/ui/text.h"

namespace GamePlugins {
namespace {

const bool kRegistered = engine::Register<PopupNoConnectionCtr>();

constexpr int kShortestText = 6;

// Counts characters, not bytes: "Oops" has 4 and is replaced, "Notice" has 6 and stays.
std::string OrStandard(const std::string& text, const char* standard) {
  return engine::CharacterCount(text) < kShortestText ? standard : text;
}

}  // namespace

void PopupNoConnectionCtr::Describe(engine::Fields& fields) { fields("title", title)("msgtxt", msgtxt); }

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  object().SetRect(engine::Rect::Fill());
  title->SetText(OrStandard(ti, "Warning!"));
  msgtxt->SetText(OrStandard(msg, "Can't load new levels from server. Please check the connection and try again"));
}

}  // namespace GamePlugins
