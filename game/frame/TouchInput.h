#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/frame/IInputEvents.h"

// Hands the back key to the screen manager and each touch of the frame to the listeners in order,
// until one consumes it (the screen manager first, the stalk during a run).
class TouchInput : public engine::Component {
 public:
  static inline TouchInput* Instance = nullptr;

  std::vector<IInputEvents*> listeners;

  void AddListener(IInputEvents* listener);
  void RemoveListener(IInputEvents* listenerToRemove);
  // Delivers one touch; true when a listener consumed it.
  bool NotifyListeners(const engine::Touch& touch);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
};
