#pragma once

#include <string>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

namespace quillmar {

/// Asks for a new name, and offers to keep it only while it is a valid one.
class PopupInputName : public GamePlugins::BasePopup {
 public:
  /// Call it right after showing the popup.
  void Initialize();
  void ValidateName(const std::string& name);
  void InputNameOnEndEdit(const std::string& name) { ValidateName(name); }
  void OnConfirmInputName();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnStart() override;

 private:
  /// An empty key is no warning.
  void ShowWarning(std::string_view key);

  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::TextField> inputName;
  engine::Ref<engine::Text> txtWarning;
  std::string userNewName;
};

}  // namespace quillmar
