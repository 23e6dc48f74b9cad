#pragma once

#include <span>

#include "data/economy/res_info.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

class LayoutListRes;

/// What all days of the gift calendar share: a caption, a button, and the look of being ready or received.
class GiftDayButton : public engine::Component {
 public:
  virtual void setStateBtn(bool isClaimed, bool isToday);

  void Describe(engine::Fields& fields) override;

 protected:
  void SetDay(int day, engine::Action onClick);

 private:
  engine::Ref<engine::Object> bgReceived, iconReceived, notificationObj;
  engine::Ref<engine::Text> txtDay;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Image> bgBtnClaim;
};

/// A day with one gift.
class BtnClaimGift : public GiftDayButton {
 public:
  void setData(int day, const ResInfo& reward, engine::Action onClick);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> txtValGift;
  engine::Ref<engine::Image> iconGift;
};

/// The last day: a chest with several gifts.
class BtnClaimFinalGift : public GiftDayButton {
 public:
  void setDataDay7(int day, std::span<const ResInfo> rewards, engine::Action onClick);
  void setStateBtn(bool isClaimed, bool isToday) override;
  /// Does nothing: the gifts are always on show.
  void VisibleReward(bool /*visible*/) {}

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Object> iconGift, iconGiftReadyClaim, iconGiftClaimed;
  engine::Ref<LayoutListRes> layoutListGift2;
};

}  // namespace quillmar
