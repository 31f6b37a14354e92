#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "game/frame/IInputEvents.h"
#include "game/frame/SingleInstance.h"
#include "ui/framework/MenuBase.h"
#include "ui/popups/Popup.h"

class GuiPopup;

// The screen manager. Its object's direct children are the screens, registered by their object names
// ("Main", "Gameplay", ...). It keeps the stack of screens shown (the top is the current one; a screen may
// stand on it more than once), the queue of modal pop-up requests, and it is the first touch listener:
// touches go to the tutorial overlay, else the modal pop-up, else the shown screens.
class GuiManager : public SingleInstance<GuiManager>, public IInputEvents {
 public:
  static constexpr std::string_view MAIN_MENU = "Main";
  static constexpr std::string_view GAME_OVER = "GameOver";
  static constexpr std::string_view LEADERBOARD = "Leaderboard";
  static constexpr std::string_view IGM = "IGM";
  static constexpr std::string_view GAMEPLAY = "Gameplay";
  static constexpr std::string_view ABOUT = "About";
  static constexpr std::string_view NEW_RECORD = "NewRecord";
  static constexpr std::string_view SETTINGS = "Settings";
  static constexpr std::string_view COSTUMES = "Costumes";
  static constexpr std::string_view GACHA = "Gacha";
  static constexpr std::string_view ACHIEVEMENTS = "Achievements";
  // Between two tries to show a pop-up request held back by the in-run screen (game time).
  static constexpr float POPUP_RETRY_DELAY = 10;

  // The modal pop-up.
  GuiPopup* popup = nullptr;
  // The screens shown, the current one last.
  std::vector<MenuBase*> menuStack;
  // The screens by key, in the order of the manager's children.
  std::vector<std::pair<std::string, MenuBase*>> menus;
  std::deque<Popup> pendingPopups;

  // Publishes the instance, registers the screens and subscribes to touches before anyone else.
  void OnCreate() override;
  void OnDestroyed() override;

  // Shows a screen over the current one: Init, then Toggle(true). Pushes during an interstitial
  // advertisement wait until it has closed.
  void PushMenu(std::string_view key);
  // Hides the current screen and shows the one below: Toggle(true), then Resume.
  void PopMenu();
  // Goes back down the stack to a screen: Toggle(true), then Init.
  void PopToMenu(std::string_view key);
  // Replaces the current screen (nothing calls it).
  void SetMenu(std::string_view key);
  // The main screen adds itself to the stack at the end of each in-transition.
  void ActiveMainMenu(MenuBase* mainMenu);

  MenuBase* CurrentMenu() const { return menuStack.empty() ? nullptr : menuStack.back(); }
  // The object name of the screen on top; "" with an empty stack.
  std::string getCurrentState() const;
  // The key of the last push; empty until the first.
  const std::string& CurrentMenuStr() const { return currentMenuStr_; }
  // The registered screen of that key, or nullptr.
  MenuBase* FindMenu(std::string_view key);

  // The hardware back key: the tutorial, else the modal pop-up, else the current screen.
  void OnBackKey();
  // The standard click; the flag is not used.
  void PlayButtonEffect(bool backButton);

  void AddPopup(Popup request);
  void ShowNextPopup();
  void CloseCurrentPopup();

  bool TouchBegan(const engine::Touch& touch) override;
  bool TouchMoved(const engine::Touch& touch) override;
  bool TouchEnded(const engine::Touch& touch) override;

  // Every character is a digit (true for "").
  static bool isOnlyNumbers(std::string_view text);

  const engine::MethodTable& methods() const override;

 private:
  // Screens in registry order; the registry is built again when children came or went.
  const std::vector<std::pair<std::string, MenuBase*>>& Screens();
  std::vector<MenuBase*> ShownScreens();
  void BuildRegistry();
  void ToggleMenu(MenuBase* menu, bool active);
  bool MenuInStack(std::string_view key) const;
  void PopAbove(std::string_view key);
  bool OnTouchDown(engine::Vec2 position);
  void OnTouchMove(const engine::Touch& touch);
  bool OnTouchUp(engine::Vec2 position);
  engine::Routine PushWhenInterstitialEnds();

  std::string currentMenuStr_;
  int registeredChildCount_ = -1;
  std::vector<std::string> deferredPushes_;
};
