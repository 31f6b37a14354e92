#pragma once

#include "ui/framework/MenuBase.h"

namespace engine {
class GameObject;
}

// The pause screen ("IGM"): stops time while shown; its "backBtn" and the back key pop it, which resumes
// the run through the countdown.
class IGM : public MenuBase {
 public:
  // A developer button, hidden whenever the pause screen shows.
  engine::GameObject* cheatsBtn = nullptr;

  void Toggle(bool active) override;
  void OnBackKey() override;
  void SetBtnCallBack(GuiButton* btn, const std::string& name) override;
};
