#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "services/promotion/promotion_records.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace vormeg::sdk {

/// A slot that shows one promoted game's pictures in turn, and opens its page when tapped.
class PromoGame : public engine::Component {
 public:
  void intitGame(engine::Button* button, engine::Image* image, std::shared_ptr<PromoGameOb> game);
  void intitGame(std::shared_ptr<PromoGameOb> game);
  /// Without a sprite, the slot appears when the first picture has been downloaded.
  void show(engine::Sprite sprite = {});
  void onclickOtherGame();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 private:
  /// A picture that arrives when the slot is gone, or shows another game, is ignored.
  void LoadPicture(std::size_t index, std::function<void(engine::Sprite)> onLoaded);
  void LoadOtherPictures();
  void AnimateIfComplete();
  engine::Routine Animate();
  void RecordImpression() const;

  std::shared_ptr<PromoGameOb> gameOb;
  engine::Ref<engine::Button> uiBt;
  engine::Ref<engine::Image> uiImg;
  engine::RoutineHandle animation;
  std::size_t idxImg = 0;
  bool isLoadOk = false;
};

/// The single promotion button, which changes its game at most every 90 seconds.
class WrapperBtOtherGame : public engine::Component {
 public:
  void showPromoGame();

  void Describe(engine::Fields& fields) override { fields("gameOther", gameOther); }
  void OnStart() override;
  void OnEnable() override;

 private:
  std::shared_ptr<PromoGameOb> ChooseGame();

  engine::Ref<PromoGame> gameOther;
  std::shared_ptr<PromoGameOb> gameProCurr;
  std::int64_t timeShoPromogame = 0;
  bool isfirst = true;
};

/// The panel of up to three promoted games.
class ListOtherGame : public engine::Component {
 public:
  void showListOther();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override { showListOther(); }

 private:
  engine::Ref<engine::Object> obList;
  engine::Sprite spGameDef;
  std::vector<engine::Ref<PromoGame>> listGames;
};

}  // namespace vormeg::sdk
