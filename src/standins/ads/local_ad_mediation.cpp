/*
 * Serves test ads by raising the mediation's events through the presenter, after its latency. A
 * load that fills puts its unit in `ready`, and a show takes it out again before handing the
 * presenter callbacks that raise the matching events. Banners skip that cycle: each has its own
 * view in `banners`, which becomes visible once it is both filled and wanted, in whichever order
 * those come.
 */
#include "standins/ads/local_ad_mediation.h"

#include "platform/storage/settings.h"

namespace quillmar {
namespace {

using Format = AdPresenter::Format;

const bool kRegistered = engine::Register<LocalAdMediation>();
const engine::Setting<std::string> kNetwork{"ads.servingNetwork", "The network that the test mediation says it used."};

constexpr double kRevenue = 0.001;

engine::MediatedAd TestAd(const std::string& unit, const char* format) {
  return {unit, kNetwork.Get(), format, kRevenue, "stand-in"};
}

engine::MediatedAd TestAd(const std::string& unit, Format format) {
  return TestAd(unit, format == Format::kRewarded ? "REWARDED" : "INTER");
}

}  // namespace

void LocalAdMediation::Initialize() {
  // Only the first call schedules the event; later calls do nothing.
  if (!std::exchange(isStarted, true)) presenter().Answer([this] { initialized.Raise(); });
}

LocalAdMediation::FullScreenEvents& LocalAdMediation::EventsOf(Format format) {
  return format == Format::kRewarded ? rewarded : interstitial;
}

void LocalAdMediation::Load(const std::string& unit, Format format) {
  presenter().Answer([this, unit, format] {
    if (!AdPresenter::Fills(unit)) return EventsOf(format).loadFailed.Raise(unit, TestAd(unit, format));
    // `ready` is a set, so loading a unit twice before a show still gives one show.
    ready.insert(unit);
    EventsOf(format).loaded.Raise(unit, TestAd(unit, format));
  });
}

void LocalAdMediation::Show(const std::string& unit, Format format) {
  const FullScreenEvents& events = EventsOf(format);
  // The event is held by reference, as it is a member of this object, but the unit and the ad are
  // copied because the callbacks run after Show has returned.
  const auto raising = [unit, ad = TestAd(unit, format)](const AdEvent& event) {
    return [&event, unit, ad] { event.Raise(unit, ad); };
  };
  // The unit is used up here whatever becomes of the show, so a failed show needs a new load as
  // well. A unit that was not ready fails after the latency, not inside the call.
  if (ready.erase(unit) == 0) return presenter().Answer(raising(events.displayFailed));
  AdPresenter::Show show{format};
  // One callback raises both events, so the revenue always follows the display.
  show.shown = [displayed = raising(events.displayed), paid = raising(events.revenuePaid)] {
    displayed();
    paid();
  };
  if (format == Format::kRewarded) show.rewarded = raising(rewardReceived);
  show.dismissed = raising(events.hidden);
  show.failed = raising(events.displayFailed);
  presenter().Present(std::move(show));
}

LocalAdMediation::Banner* LocalAdMediation::FindBanner(const std::string& unit) {
  const auto found = banners.find(unit);
  return found == banners.end() ? nullptr : &found->second;
}

void LocalAdMediation::CreateBanner(const std::string& unit, BannerPosition position) {
  // A unit has one banner at most. Without this, the old view would stay in the scene with nothing
  // pointing to it.
  DestroyBanner(unit);
  engine::Object& view = presenter().MakeBanner();
  banners[unit] = {&view, view.size().x};
  MoveBanner(unit, position);
  presenter().Answer(engine::Owned(&view, [this, unit] {
    const engine::MediatedAd ad = TestAd(unit, "BANNER");
    if (!AdPresenter::Fills(unit)) return bannerLoadFailed.Raise(unit, ad);
    banners[unit].isFilled = true;
    // A ShowBanner that came before the fill was only remembered; applying the wish again now
    // makes the view visible.
    WantBanner(unit, banners[unit].isWanted);
    bannerLoaded.Raise(unit, ad);
    bannerRevenuePaid.Raise(unit, ad);
  }));
}

void LocalAdMediation::SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value) {
  const Banner* banner = FindBanner(unit);
  // Only this name with this value has an effect: it restores the width the view was made with,
  // undoing any SetBannerWidth.
  if (banner && name == "adaptive_banner" && value == "true") SetBannerWidth(unit, banner->naturalWidth);
}

void LocalAdMediation::SetBannerWidth(const std::string& unit, float width) {
  if (const Banner* banner = FindBanner(unit)) banner->view->SetSize({width, banner->view->size().y});
}

void LocalAdMediation::MoveBanner(const std::string& unit, BannerPosition position) {
  if (const Banner* banner = FindBanner(unit))
    AdPresenter::PlaceBanner(*banner->view, position == BannerPosition::kTopCenter);
}

void LocalAdMediation::WantBanner(const std::string& unit, bool wanted) {
  Banner* banner = FindBanner(unit);
  if (!banner) return;
  banner->isWanted = wanted;
  banner->view->SetActive(wanted && banner->isFilled);
}

void LocalAdMediation::DestroyBanner(const std::string& unit) {
  if (const Banner* banner = FindBanner(unit)) banner->view->Destroy();
  banners.erase(unit);
}

engine::Box LocalAdMediation::BannerLayout(const std::string& unit) const {
  const auto found = banners.find(unit);
  return found == banners.end() ? engine::Box() : found->second.view->WorldBox();
}

}  // namespace quillmar
