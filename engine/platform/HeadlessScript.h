#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

// One scripted event: "<frame> <event> [args]". Coordinates are pixels of the screen, y up.
struct ScriptEvent {
  enum class Kind { TouchBegin, TouchMove, TouchEnd, Tap, TapObject, Key, AppPause, AppResume, Quit };
  long frame = 0;
  Kind kind = Kind::Tap;
  Vec2 position;
  int fingerId = 0;
  KeyCode key = KeyCode::None;
  std::string objectName;
};

// The script of a headless run: plain text, one event a line; '#' starts a comment.
//   30 touch-begin 400 200 [ID] | touch-move X Y [ID] | touch-end X Y [ID] | tap X Y | tap-object NAME
//   key back | key CODE | app-pause | app-resume | quit
class HeadlessScript {
 public:
  // Parses the whole text; a malformed line is an error naming its line number.
  static std::optional<HeadlessScript> Parse(const std::string& text, std::string* error);
  static std::optional<HeadlessScript> Load(const std::string& path, std::string* error);

  // Events of a frame, in file order.
  std::vector<ScriptEvent> EventsAt(long frame) const;
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace engine
