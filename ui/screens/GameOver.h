#pragma once

#include <string>
#include <vector>

#include "ui/framework/MenuBase.h"

class GameText;
class NewRecord;
class SoundSource;
namespace engine {
class Animator;
class GameObject;
class WorldText;
}  // namespace engine

// The end-of-run screen ("GameOver"): the run's score, the high score, the saved coins and a tip or fact,
// with retry, costumes, settings, the fortune-cookie machine and the online buttons.
class GameOver : public MenuBase {
 public:
  static inline GameOver* Instance = nullptr;
  static constexpr int WhenToShowFact = 2;
  // Characters on one line of the tip text.
  static constexpr size_t kTipLineChars = 34;

  engine::Animator* PandaPeeking = nullptr;
  engine::Animator* PandaGong = nullptr;
  GameText* TipText = nullptr;
  engine::Animator* TipTextAnimator = nullptr;
  SoundSource* PlaySound = nullptr;
  NewRecord* _record = nullptr;
  // Buttons that need the online back end; the first is the online button.
  std::vector<GuiButton*> GuiButtonsFTU;
  std::vector<GuiButton*> _gachap;
  engine::GameObject* _shareBtn = nullptr;
  engine::GameObject* _moreGamesBtn = nullptr;
  engine::WorldText* _newCoins = nullptr;
  engine::GameObject* GachaShine = nullptr;

  bool loginReminderActive = false;
  bool _shared = false;
  bool _sharedLocked = false;
  bool _comingFromGameplay = false;
  std::string _currentTip;
  int _showFactId = 0;

  void OnCreate() override;
  void OnDestroyed() override;
  void Init() override;
  void Toggle(bool active) override;
  void OnTransitionInFinished() override;
  void Resume() override;
  void SetBtnCallBack(GuiButton* btn, const std::string& name) override;

  void RefreshTotalCoins();
  void PlayEffect();
  void EnableFTUEButtons();
  // Tip, tip, fact, tip, tip, fact, ... over the launch.
  void ChooseLine();

  const engine::MethodTable& methods() const override;

 private:
  void Push(std::string_view key);
};
