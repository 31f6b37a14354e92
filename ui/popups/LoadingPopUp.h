#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

class MenuBase;
namespace engine {
class Button;
class GameObject;
class UiText;
}  // namespace engine

// The spinner of a rewarded-video request and the error panel with its try-again and close buttons.
class LoadingPopUp : public engine::Component {
 public:
  using Action = std::function<void()>;

  static inline LoadingPopUp* Instance = nullptr;

  engine::GameObject* OnLoadingPopUp = nullptr;
  engine::GameObject* OnErrorPopUp = nullptr;
  engine::UiText* ErrorMessage = nullptr;
  engine::Button* TryAgainBtn = nullptr;
  engine::Button* CloseBtn = nullptr;

  void OnCreate() override { Instance = this; }
  void OnDestroyed() override;

  // Also marks the advertisement as being processed, so the run's pause and resume wait.
  void ShowLoadingPopUp(bool active);
  void ShowErrorPopUp(bool active);
  void TryAgainSetAction(Action action);
  void CloseSetAction(Action action);
  void ChangeErrorMessage(const std::string& text);

 private:
  void Cover(bool covered);
  MenuBase* coveredScreen_ = nullptr;
};
