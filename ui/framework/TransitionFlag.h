#pragma once

#include "game/frame/MainGame.h"

// The root component's flag for a running screen in-transition; buttons and back actions refuse input
// meanwhile. Without a root component (small fixture scenes) no transition ever counts as running.
inline bool IsInTransition() { return MainGame::Instance && MainGame::Instance->InTransition(); }

inline void SetInTransition(bool value) {
  if (MainGame::Instance) MainGame::Instance->SetInTransition(value);
}
