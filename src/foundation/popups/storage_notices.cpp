/*
 * Takes storage notices one at a time, shows the text of each in a banner and hides it after a set
 * time.
 */
#include "foundation/popups/storage_notices.h"

#include "platform/ui/text.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<StorageNotices>();

constexpr std::string_view kHideCall = "Hide";

}  // namespace

void StorageNotices::Describe(engine::Fields& fields) {
  fields("banner", banner)("message", message)("textKeys", textKeys)("seconds", seconds);
}

void StorageNotices::OnFrame() {
  if (IsCallPending(kHideCall)) return;  // each notice gets its time
  const std::optional<engine::prefs::Notice> notice = engine::prefs::TakeNotice();
  if (!notice) return;
  // Throws for a notice without an entry, so `textKeys` must cover each kind that can arrive.
  message->SetKey(textKeys.at(*notice));
  banner->SetActive(true);
  // A write failure starts no timer, so the next notice can replace it on a following frame.
  if (!engine::prefs::IsWriteFailure(*notice)) {
    CallLater(
        kHideCall, seconds,
        [this, shown = *notice] {
          banner->SetActive(false);
          engine::prefs::Seen(shown);
        },
        engine::Clock::kReal);
  }
}

}  // namespace vormeg::sdk
