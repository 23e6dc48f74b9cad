/*
 * Moves a warning text up from its resting place, fades it and hides it again; InitEff must run
 * before StartEff, as it finds the text and records the starting height.
 */
#include "flow/hud/pop_out_text.h"

#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopOutText>();

}  // namespace

void PopOutText::InitEff() {
  tmp = object().Get<engine::Text>();
  positionStartY = object().anchoredPosition().y;
  EndEff();
}

void PopOutText::ResetEff() {
  seq.Kill();
  object().SetAnchoredPosition({object().anchoredPosition().x, positionStartY});
  tmp->color = engine::kWhite;
}

void PopOutText::Cancel() {
  if (tmp) ResetEff();  // else it was never shown
  EndEff();
}

void PopOutText::StartEff() {
  object().SetActive(true);
  const engine::Vec2 top{object().anchoredPosition().x, positionStartY + heightChange};
  // The fade is placed to end with the rise: by default it starts at 1 - 0.5 = 0.5 seconds and
  // lasts the second half.
  seq = engine::tween::Sequence(*this)
            .Append(engine::tween::MoveAnchored(object(), top, timeChangeHeight))
            .Insert(timeChangeHeight - timeFade, engine::tween::Fade(*tmp, 0, timeFade))
            .OnComplete([this] { EndEff(); });
}

void PopOutText::Describe(engine::Fields& fields) {
  fields("timeFade", timeFade)("timeChangeHeight", timeChangeHeight)("heightChange", heightChange);
}

}  // namespace quillmar
