#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // pixels, y measured up from the bottom of the screen
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Key codes the game asks for; back ends map their own keys onto these.
enum class KeyCode { None, Back, Space, Return, Left, Right, Up, Down, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4,
                     Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q,
                     R, S, T, U, V, W, X, Y, Z, Count };

// Parses "back", "space", "a", "7", ... (case-insensitive); None when unknown.
KeyCode KeyCodeFromName(const std::string& name);

// This frame's input, fed by a back end before the frame runs.
class Input {
 public:
  static const std::vector<Touch>& touches() { return touches_; }
  static int touchCount() { return static_cast<int>(touches_.size()); }
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  // Released this frame.
  static bool GetKeyUp(KeyCode key);
  static Vec2 screenSize() { return screenSize_; }

  // Back-end side: raw pointer events collected between frames.
  static void SetScreenSize(Vec2 size) { screenSize_ = size; }
  static void PointerDown(int fingerId, Vec2 position);
  static void PointerMove(int fingerId, Vec2 position);
  static void PointerUp(int fingerId, Vec2 position);
  static void PointerCancel(int fingerId);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // Turns the collected events into this frame's touches and key presses.
  static void BeginFrame();
  static void Reset();

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 lastReported;
    bool down;      // still touching
    bool began;     // began since the last frame
    bool ended;     // lifted since the last frame
    bool canceled;  // lost since the last frame
    bool reported;  // has been reported at least once
  };
  static Finger* FindFinger(int id);

  static std::vector<Touch> touches_;
  static std::vector<Finger> fingers_;
  static bool keysDown_[static_cast<int>(KeyCode::Count)];
  static bool keysHeld_[static_cast<int>(KeyCode::Count)];
  static bool keysPressed_[static_cast<int>(KeyCode::Count)];
  static bool keysUp_[static_cast<int>(KeyCode::Count)];
  static bool keysReleased_[static_cast<int>(KeyCode::Count)];
  static Vec2 screenSize_;
};

}  // namespace engine
