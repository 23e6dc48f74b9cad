#pragma once

#include <span>
#include <vector>

#include "menus/mail/mail.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace quillmar {

class PopupMail;
class ScrollviewMail;

/// The row of one mail in the list.
class ButonSelectMail : public engine::Component {
 public:
  void updateBtn(const Mail& mail);
  /// Dims the row and takes its unread mark away.
  void SetMailReaded() { ShowRead(true); }
  void evtClickBtn(const Mail& mail);
  void ChangeBgBtn(engine::Sprite sprite);
  void setParent(ScrollviewMail* parent);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowRead(bool isRead);

  engine::Ref<engine::Object> iconNoti;
  engine::Ref<engine::Image> iconMail, bgButton;
  engine::Ref<engine::Text> txtTitleMail;
  engine::Ref<engine::Button> button;
  Mail currentMail;
  engine::Ref<ScrollviewMail> scrollviewParent;
};

/// The scrolling list of the mailbox, with a row for every mail. The content's layout gives it its height.
class ScrollviewMail : public engine::Component {
 public:
  void updateListMail(std::span<const Mail> listMail);
  /// The row selected before is dimmed only now.
  void openDetailMail(const Mail& mail, ButonSelectMail& btn);
  void SetParent(PopupMail* parent);
  static void onScrollMailChanged(engine::Vec2 position);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override { currBtnSelect = nullptr; }

 private:
  engine::Ref<ButonSelectMail> prefabBtnMail, currBtnSelect;
  engine::Ref<engine::Object> layoutBtnMail;
  engine::Ref<engine::ScrollView> scrollview;
  engine::Sprite spBtnSelect, spBtnUnSelect;
  std::vector<engine::Ref<ButonSelectMail>> listButonSlMail;
  engine::Ref<PopupMail> popupParent;
};

}  // namespace quillmar
