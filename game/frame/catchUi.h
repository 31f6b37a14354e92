#pragma once

#include <string>

#include "game/frame/SingleInstance.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

// Owns the About screen's text: fills its "{version}" and "{platform}" placeholders. Also carries a
// diagnostics overlay (a coloured dot and the collected log) that nothing switches on.
class catchUi : public SingleInstance<catchUi> {
 public:
  static inline std::string updateCommand;

  engine::UiText* AboutText = nullptr;
  std::string AboutTextOriginal;
  engine::GameObject* ExceptionDotControl = nullptr;

  void OnCreate() override;
  void OnFrame() override;
  void aboutVersion();

  static void Register();
};
