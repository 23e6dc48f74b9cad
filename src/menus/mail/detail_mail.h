#pragma once

#include <vector>

#include "menus/mail/mail.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace quillmar {

class LayoutListRes;

/// The open mail: its words and, under them, its rewards. Nothing grants those.
class DetailMail : public engine::Component {
 public:
  void resetDetailMail(const Mail& mail);
  /// Hides the rewards, and gives their room to the words.
  void clearContent();
  void evtBtnReward() const;

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void SetViewportBottom(float offset);

  engine::Ref<engine::ScrollView> viewportMail;
  engine::Ref<engine::Text> txtMail;
  /// `hint` shows until a mail is opened.
  engine::Ref<engine::Object> layoutRewardGift, hint;
  engine::Ref<engine::Button> btnReward;
  engine::Ref<LayoutListRes> layoutGift;
  std::vector<ResInfo> listResInfo;
  engine::Sprite spGold, spGem;
};

}  // namespace quillmar
