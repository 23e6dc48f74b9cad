#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// The screen of all the ad stand-ins, and the settings that script them. It shows one ad at a time, above everything.
/// Like a phone's ad it holds game time, takes all input, pauses the sound and pauses the application.
class AdPresenter : public engine::Component {
 public:
  enum class Format { kInterstitial, kRewarded, kAppOpen, kConsent };

  /// A show gets `shown`, perhaps `rewarded`, and `dismissed`; or else `failed`.
  struct Show {
    Format format = Format::kInterstitial;
    engine::Action shown{}, rewarded{}, dismissed{}, failed{};
  };

  /// Whether a load of that unit gets an ad.
  static bool Fills(const std::string& unit);
  /// Runs `answer` after the stand-ins' latency, so never inside the call.
  void Answer(engine::Action answer);
  void Present(Show show);
  /// An ad is up, or the application is being told of its end.
  bool IsBusy() const { return current || isResuming; }

  /// A new banner, out of sight.
  engine::Object& MakeBanner();
  static void PlaceBanner(engine::Object& placed, bool atTop, float shift = 0);

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Open(Show show);
  void Close();
  void Refresh();
  float Length() const;
  bool IsClosable() const;

  engine::Ref<engine::Object> view, banner;
  engine::Ref<engine::Text> title, note, status;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Button> closeButton;
  float closableSeconds = 2, rewardSeconds = 5;

  std::optional<Show> current;
  std::optional<engine::Hold> hold;
  float elapsed = 0;
  bool isResuming = false;
};

}  // namespace quillmar
