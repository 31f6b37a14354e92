/*
 * Moves the game between screens by editing menuStack, whose last entry is the current screen. A
 * key is looked up in a registry built from the manager's children; then the old top is hidden,
 * the stack changed and the new top shown. Pushes asked for during an interstitial wait in
 * deferredPushes_ until a coroutine replays them through PushMenu. The stack holds plain pointers
 * to screens and does not own them.
 */
#include "ui/framework/GuiManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/audio/SoundManager.h"
#include "game/frame/TouchInput.h"
#include "game/frame/catchUtil.h"
#include "online/ads/AdsHelper.h"
#include "online/session/OnlineController.h"
#include "ui/framework/CloudSaveCheck.h"
#include "ui/framework/TransitionFlag.h"
#include "ui/framework/TutorialOverlay.h"
#include "ui/popups/GuiPopup.h"
#include "ui/screens/Gameplay.h"

using common::catchUtil;

void GuiManager::OnCreate() {
  SingleInstance::OnCreate();
  menuStack.clear();
  BuildRegistry();
  if (TouchInput::Instance) TouchInput::Instance->AddListener(this);
  pendingPopups.clear();
}

void GuiManager::OnDestroyed() {
  // Tested again because the touch input may already be gone by now; otherwise it would keep a
  // listener that no longer exists.
  if (TouchInput::Instance) TouchInput::Instance->RemoveListener(this);
  SingleInstance::OnDestroyed();
}

void GuiManager::BuildRegistry() {
  menus.clear();
  menus.reserve(static_cast<size_t>(transform().childCount()));
  for (engine::Transform* child : transform().children()) {
    const std::string& key = child->gameObject().name();
    MenuBase* menu = child->gameObject().GetComponent<MenuBase>();
    if (!menu) {
      catchUtil::logError("GuiManager: screen object without a screen component: " + key);
      continue;
    }
    // A linear search in a vector keeps the children's order, which touch handling relies on. A
    // replaced duplicate keeps the slot of the earlier child.
    auto same = std::find_if(menus.begin(), menus.end(), [&](const auto& entry) { return entry.first == key; });
    if (same != menus.end())
      same->second = menu;  // a later child of the same name replaces the earlier one
    else
      menus.emplace_back(key, menu);
  }
  // Counts the skipped children too, because Screens() compares it with childCount(). Storing
  // menus.size() would rebuild the registry on each lookup once a child had been skipped.
  registeredChildCount_ = transform().childCount();
}

// Returns the live registry, which a rebuild clears. Code that lets screens act while it loops
// should take a copy first, as ShownScreens does. The starting count of -1 matches no real count,
// so a lookup before OnCreate builds the registry.
const std::vector<std::pair<std::string, MenuBase*>>& GuiManager::Screens() {
  if (registeredChildCount_ != transform().childCount()) BuildRegistry();
  return menus;
}

MenuBase* GuiManager::FindMenu(std::string_view key) {
  for (const auto& [name, menu] : Screens())
    if (name == key) return menu;
  return nullptr;
}

std::string GuiManager::getCurrentState() const {
  return CurrentMenu() ? CurrentMenu()->gameObject().name() : std::string();
}

void GuiManager::ToggleMenu(MenuBase* menu, bool active) {
  if (menu) menu->Toggle(active);
}

bool GuiManager::MenuInStack(std::string_view key) const {
  for (const MenuBase* menu : menuStack)
    if (menu->gameObject().name() == key) return true;
  return false;
}

// Stops at the topmost entry with that name, and empties the stack if there is none, so PopToMenu
// checks the key first. With Main, Settings, About on the stack, "Main" leaves just Main.
void GuiManager::PopAbove(std::string_view key) {
  while (!menuStack.empty() && menuStack.back()->gameObject().name() != key) menuStack.pop_back();
}

void GuiManager::PushMenu(std::string_view key) {
  MenuBase* menu = FindMenu(key);
  // Pushing the screen that is already on top does nothing. An unknown key passes this test even
  // with an empty stack, so that it can reach the error below.
  if (menu && menu == CurrentMenu()) return;
  catchUtil::log("GuiManager PushMenu: " + std::string(key));
  if (key == GAME_OVER) ArmCloudSaveCheck<OnlineController>();
  if (AdsHelper::isShowingInterstitial) {
    catchUtil::log("GuiManager isShowingInterstitial");
    // Dropping it could strand the player (the run's end pushes only once): push when the ad has closed.
    if (deferredPushes_.empty()) StartCoroutine(PushWhenInterstitialEnds(), "PushWhenInterstitialEnds");
    // Stored as a string because the caller's view may not outlive the wait. Later keys join the
    // same list, so one coroutine serves them all in order.
    deferredPushes_.emplace_back(key);
    return;
  }
  if (!menu) {
    catchUtil::logError("GuiManager PushMenu incorrect menu key: " + std::string(key));
    return;
  }
  // Must come before push_back, after which CurrentMenu() would be the new screen.
  ToggleMenu(CurrentMenu(), false);
  menuStack.push_back(menu);
  menu->Init();
  menu->Toggle(true);
  currentMenuStr_ = std::string(key);
  engine::TraceEvent("screen_pushed").Set("screen", key);
}

engine::Routine GuiManager::PushWhenInterstitialEnds() {
  co_await engine::WaitWhile{[] { return AdsHelper::isShowingInterstitial; }};
  std::vector<std::string> keys;
  // Emptying the member first means that a push deferred again during the replay starts a new
  // coroutine and goes into a fresh list, not into the one being looped over.
  keys.swap(deferredPushes_);
  for (const std::string& key : keys) PushMenu(key);
}

void GuiManager::PopMenu() {
  catchUtil::log("GuiManager PopMenu");
  catchUtil::log(std::string("PopMenu@In Transition: ") + (IsInTransition() ? "True" : "False"));
  catchUtil::log("GuiManager LastCurrentMenu: " + getCurrentState());
  if (menuStack.empty()) return;
  MenuBase* popped = CurrentMenu();
  popped->Toggle(false);
  menuStack.pop_back();
  MenuBase* uncovered = CurrentMenu();
  ToggleMenu(uncovered, true);
  engine::TraceEvent("screen_popped").Set("screen", popped->gameObject().name()).Set("uncovered", getCurrentState());
  // Popping the last screen is allowed: the trace then carries an empty "uncovered" and there is
  // nothing to resume.
  if (!uncovered) return;
  catchUtil::log("GuiManager NewCurrentMenu: " + getCurrentState());
  if (Gameplay::Instance) static_cast<MenuBase*>(Gameplay::Instance)->RestoreDragonShotVolume();
  uncovered->Resume();
}

void GuiManager::PopToMenu(std::string_view key) {
  // Checked before anything is hidden: a wrong key leaves the current screen up.
  if (!MenuInStack(key)) {
    catchUtil::logError("GuiManager PopToMenu not in stack menu key: " + std::string(key));
    return;
  }
  // Hiding the top is enough, since a push has already hidden the screen it covered.
  ToggleMenu(CurrentMenu(), false);
  PopAbove(key);
  if (MenuBase* menu = CurrentMenu()) {
    menu->Toggle(true);
    menu->Init();
  }
  engine::TraceEvent("screen_popped_to").Set("screen", key);
}

void GuiManager::SetMenu(std::string_view key) {
  MenuBase* menu = FindMenu(key);
  if (!menu) {
    catchUtil::logError("GuiManager setMenu incorrect menu key: " + std::string(key));
    return;
  }
  ToggleMenu(CurrentMenu(), false);
  // Swaps the top entry, so the depth stays the same; with an empty stack this acts as a first
  // push.
  if (!menuStack.empty()) menuStack.pop_back();
  menuStack.push_back(menu);
  menu->Init();
  menu->Toggle(true);
  currentMenuStr_ = std::string(key);
  engine::TraceEvent("screen_pushed").Set("screen", key);
}

// Just records the screen, without Init or Toggle, as it is already up by then. Each call adds an
// entry, even if the screen is on the stack.
void GuiManager::ActiveMainMenu(MenuBase* mainMenu) {
  catchUtil::log("GuiManager ActiveMainMenu: Main");
  if (!mainMenu) return;
  menuStack.push_back(mainMenu);
  currentMenuStr_ = std::string(MAIN_MENU);
}

void GuiManager::OnBackKey() {
  // One press is used once: if it removes the tutorial, the pop-up and the screen do not get it.
  if (TutorialOverlay::IsOverlayShowing()) {
    TutorialOverlay::Current->Remove();
  } else if (popup && popup->IsShowing()) {
    popup->Dismiss();
  } else if (MenuBase* current = CurrentMenu()) {
    current->OnBackKey();
  }
}

void GuiManager::PlayButtonEffect(bool /*backButton*/) {
  if (SoundManager::Instance) SoundManager::Instance->Play(SoundGroupId::UI_CLICK, 0, 0);
}

bool GuiManager::isOnlyNumbers(std::string_view text) {
  // Compares with the ten digits directly, so signs, dots and spaces fail: "42" is true, "-42"
  // false.
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

const engine::MethodTable& GuiManager::methods() const {
  // The string must match the one ShowNextPopup hands to Invoke.
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("ShowNextPopup", &GuiManager::ShowNextPopup);
  return table;
}
