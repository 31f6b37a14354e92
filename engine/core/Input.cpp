/*
 * Turns raw pointer and key events into a stable per-frame view of input. Back ends report events
 * between frames into fingers_ and the keysDown_, keysHeld_ and keysUp_ arrays; BeginFrame then
 * builds touches_, keysPressed_ and keysReleased_ from them. It must run once per frame, after the
 * events and before game code reads input. All state is static, so there is a single input source
 * for the program.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

std::vector<Touch> Input::touches_;
std::vector<Input::Finger> Input::fingers_;
bool Input::keysDown_[static_cast<int>(KeyCode::Count)];
bool Input::keysHeld_[static_cast<int>(KeyCode::Count)];
bool Input::keysPressed_[static_cast<int>(KeyCode::Count)];
bool Input::keysUp_[static_cast<int>(KeyCode::Count)];
bool Input::keysReleased_[static_cast<int>(KeyCode::Count)];
Vec2 Input::screenSize_{540, 960};

KeyCode KeyCodeFromName(const std::string& name) {
  std::string n;
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "back" || n == "escape") return KeyCode::Back;
  if (n == "space") return KeyCode::Space;
  if (n == "return" || n == "enter") return KeyCode::Return;
  if (n == "left") return KeyCode::Left;
  if (n == "right") return KeyCode::Right;
  if (n == "up") return KeyCode::Up;
  if (n == "down") return KeyCode::Down;
  // Relies on the digits, like the letters below, being consecutive in KeyCode: "7" gives Alpha0 +
  // 7, which is Alpha7.
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  return KeyCode::None;
}

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && keysPressed_[static_cast<int>(key)]; }
bool Input::GetKey(KeyCode key) { return key != KeyCode::None && keysHeld_[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && keysReleased_[static_cast<int>(key)]; }

Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void Input::PointerDown(int fingerId, Vec2 position) {
  Finger* f = FindFinger(fingerId);
  // A second down for a finger still touching is ignored, so it can't restart the touch.
  if (f && f->down) return;
  if (!f) {
    fingers_.push_back({});
    f = &fingers_.back();
  }
  *f = Finger{fingerId, position, position, true, true, false, false, false};
}

void Input::PointerMove(int fingerId, Vec2 position) {
  // Just the latest position is kept: moves from x 10 to 14 and then 20 within one frame are
  // reported as a single delta of 10.
  if (Finger* f = FindFinger(fingerId); f && f->down) f->position = position;
}

void Input::PointerUp(int fingerId, Vec2 position) {
  if (Finger* f = FindFinger(fingerId); f && f->down) {
    f->position = position;
    f->down = false;
    f->ended = true;
  }
}

void Input::PointerCancel(int fingerId) {
  if (Finger* f = FindFinger(fingerId); f && f->down) {
    f->down = false;
    f->canceled = true;
  }
}

void Input::KeyDown(KeyCode key) {
  if (key == KeyCode::None) return;
  // Latched until the next BeginFrame, so a key pressed and released between two frames still
  // gives GetKeyDown and GetKeyUp, though GetKey is already false.
  keysDown_[static_cast<int>(key)] = true;
  keysHeld_[static_cast<int>(key)] = true;
}

void Input::KeyUp(KeyCode key) {
  if (key == KeyCode::None) return;
  keysHeld_[static_cast<int>(key)] = false;
  keysUp_[static_cast<int>(key)] = true;
}

void Input::BeginFrame() {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.reported ? f.position - f.lastReported : Vec2{};
    // This branch leaves ended or canceled set, which keeps the finger in the list. A quick tap
    // gives Began in one frame and Ended in the next, and is then erased.
    if (f.began && !f.reported) {
      // A tap that began and ended between two frames is still seen as began first; it ends next frame.
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      f.began = false;
    } else if (f.canceled) {
      t.phase = TouchPhase::Canceled;
      f.canceled = false;
    } else if (f.ended) {
      t.phase = TouchPhase::Ended;
      f.ended = false;
    } else {
      t.phase = f.position == f.lastReported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.reported = true;
    f.lastReported = f.position;
    touches_.push_back(t);
  }
  // Fingers whose end has been reported are gone.
  std::erase_if(fingers_, [](const Finger& f) { return !f.down && !f.ended && !f.canceled && f.reported; });
  // Copying before clearing makes a press visible for exactly one frame; events arriving
  // afterwards collect for the next one.
  std::memcpy(keysPressed_, keysDown_, sizeof keysDown_);
  std::memset(keysDown_, 0, sizeof keysDown_);
  std::memcpy(keysReleased_, keysUp_, sizeof keysUp_);
  std::memset(keysUp_, 0, sizeof keysUp_);
}

// Drops pending events as well as the current frame's view, so no Ended touch or key release is
// reported for what was held. The screen size is kept.
void Input::Reset() {
  touches_.clear();
  fingers_.clear();
  std::memset(keysDown_, 0, sizeof keysDown_);
  std::memset(keysHeld_, 0, sizeof keysHeld_);
  std::memset(keysPressed_, 0, sizeof keysPressed_);
  std::memset(keysUp_, 0, sizeof keysUp_);
  std::memset(keysReleased_, 0, sizeof keysReleased_);
}

}  // namespace engine
