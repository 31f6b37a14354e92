#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/frame/IInputEvents.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/TouchInput.h"
#include "ui/framework/MenuBase.h"
#include "ui/popups/Popup.h"

// The screen manager. Minimal until the screen stack is built: a push shows the child screen of
// that name on top of a plain stack, and pop-up requests are queued.
class GuiManager : public SingleInstance<GuiManager>, public IInputEvents {
 public:
  std::deque<Popup> pendingPopups;
  std::vector<MenuBase*> menuStack;

  // Subscribes to touches before anyone else.
  void OnCreate() override {
    SingleInstance::OnCreate();
    if (TouchInput::Instance) TouchInput::Instance->AddListener(this);
  }

  MenuBase* CurrentMenu() const { return menuStack.empty() ? nullptr : menuStack.back(); }
  // The object name of the screen on top of the stack.
  std::string getCurrentState() const { return CurrentMenu() ? CurrentMenu()->gameObject().name() : std::string(); }
  const std::string& CurrentMenuStr() const { return currentMenuStr_; }

  void PushMenu(std::string_view key) {
    engine::Transform* child = transform().Find(key);
    MenuBase* menu = child ? child->gameObject().GetComponent<MenuBase>() : nullptr;
    if (!menu) return;
    currentMenuStr_ = std::string(key);
    menuStack.push_back(menu);
  }
  void OnBackKey() {}
  void AddPopup(Popup request) { pendingPopups.push_back(std::move(request)); }
  void CloseCurrentPopup() {
    if (!pendingPopups.empty()) pendingPopups.pop_front();
  }

  bool TouchBegan(const engine::Touch&) override { return false; }
  bool TouchMoved(const engine::Touch&) override { return false; }
  bool TouchEnded(const engine::Touch&) override { return false; }

 private:
  std::string currentMenuStr_;
};
