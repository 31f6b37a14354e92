/*
 * Reads the input once a frame and offers each touch to a list of listeners, where registration
 * order is priority. Removal only blanks an entry, and the list is compacted at the end of a
 * delivery, so handlers may subscribe or unsubscribe while a touch is being handed round.
 */
#include "game/frame/TouchInput.h"

#include <algorithm>

#include "game/frame/SingleInstance.h"
#include "game/frame/catchUtil.h"
#include "online/ads/AdsHelper.h"
#include "ui/framework/GuiManager.h"
#include "ui/screens/Gameplay.h"

void TouchInput::OnCreate() {
  listeners.clear();
  Publish(this);
}

void TouchInput::OnDestroyed() { Unpublish(this); }

void TouchInput::AddListener(IInputEvents* listener) { listeners.push_back(listener); }

void TouchInput::RemoveListener(IInputEvents* listenerToRemove) {
  auto it = std::find(listeners.begin(), listeners.end(), listenerToRemove);
  if (it != listeners.end()) *it = nullptr;  // compacted after the delivery in progress
}

bool TouchInput::NotifyListeners(const engine::Touch& touch) {
  const bool adOverTheRun = AdsHelper::isProcessingAd && GuiManager::Instance && Gameplay::Instance &&
                            GuiManager::Instance->CurrentMenu() == Gameplay::Instance;
  // A listener that subscribes during this delivery first hears the next touch.
  const size_t count = listeners.size();
  bool consumed = false;
  // While an advertisement runs over the Gameplay screen, each listener gets TouchEnded whatever
  // the phase, so none goes on holding a touch. The results are ignored and false is returned, so
  // the frame's other touches follow too.
  if (adOverTheRun) {
    common::catchUtil::log("ADS HELPER IS PROCCESSING AN AD!");
    for (size_t i = 0; i < count; ++i)
      if (listeners[i]) listeners[i]->TouchEnded(touch);
  } else {
    // Indices survive a reallocation when a handler subscribes; entries blanked on the way are
    // skipped.
    for (size_t i = 0; i < count && !consumed; ++i) {
      IInputEvents* l = listeners[i];
      if (!l) continue;
      switch (touch.phase) {
        case engine::TouchPhase::Began:
          consumed = l->TouchBegan(touch);
          break;
        case engine::TouchPhase::Moved:
          consumed = l->TouchMoved(touch);
          break;
        // A cancelled finger is a lifted one: without its end the stalk would keep bending.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
          consumed = l->TouchEnded(touch);
          break;
        case engine::TouchPhase::Stationary:
          break;
      }
    }
  }
  std::erase(listeners, nullptr);
  return consumed;
}

void TouchInput::OnFrame() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Back) && GuiManager::Instance) GuiManager::Instance->OnBackKey();
  // A consumed touch ends the loop: with two touches in a frame, if the first is consumed the
  // second is not delivered in that frame.
  for (const engine::Touch& touch : engine::Input::touches())
    if (NotifyListeners(touch)) break;
}
