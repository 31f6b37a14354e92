#pragma once

#include <string>
#include <vector>

#include "ui/framework/MenuBase.h"

class SoundSource;
namespace engine {
class GameObject;
}

// The main screen ("Main"): play, costumes, settings, the fortune-cookie machine and the online buttons.
class MainMenu : public MenuBase {
 public:
  static inline MainMenu* Instance = nullptr;

  SoundSource* playSound = nullptr;
  // Buttons that need the online back end; the first is the online button.
  std::vector<GuiButton*> guiButtonsFTU;
  std::vector<GuiButton*> _gachap;
  engine::GameObject* gachaShine = nullptr;
  engine::GameObject* secondLine = nullptr;
  bool firstTime = true;

  void OnCreate() override;
  void OnDestroyed() override;
  void Init() override { firstTime = false; }
  void Toggle(bool active) override;
  void OnTransitionInFinished() override;
  void SetBtnCallBack(GuiButton* btn, const std::string& name) override;

  void PlayAction();
  void ActiveGachaShine();
  void EnableFTUEButtons();

 private:
  void Push(std::string_view key);
};
