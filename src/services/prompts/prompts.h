#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vormeg::sdk {

/// Asks for one to five stars, and sends good ratings on to the store's review.
class PopupRateCtl : public engine::Component {
 public:
  void onclickStar(int count);
  void onClickRate();
  void onClose() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override { onclickStar(0); }

 private:
  static constexpr int kStars = 5;

  std::array<engine::Ref<engine::Object>, kStars> stars;
  std::array<engine::Ref<engine::Button>, kStars> starButtons;
  engine::Ref<engine::Button> Rate, Close;
  int countStar = 0;
};

/// Offers a newer version, or requires it.
class UpdateGameController : public engine::Component {
 public:
  static constexpr int kOffered = 1, kRequired = 2;

  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des);
  void onClickUpdate();
  void onclickClose();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;

 private:
  engine::Ref<engine::Text> txtTitle, txtDes;
  engine::Ref<engine::Object> btClose;
  int statusUpdate = 0;
  std::string gameidUpdate, linkUpdate;
};

/// A popup of the services that only tells something. It answers the messages "Close" and "Quit".
class ServiceNotice : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("holdsGame", holdsGame); }
  void Listen(engine::Messages& messages) override;
  void OnEnable() override;
  void OnDisable() override { hold.reset(); }

 private:
  bool holdsGame = false;
  std::optional<engine::Hold> hold;
};

}  // namespace vormeg::sdk
