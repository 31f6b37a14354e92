/*
 * Turns the text of a script into a list of events ordered by frame and hands them out one frame
 * at a time. Load reads the text and passes it to Parse, which strips comments, skips blank lines
 * and gives each remaining line to ParseLine. The first bad line ends the parse with no script at
 * all, so a caller gets the whole script or nothing.
 */
#include "engine/platform/HeadlessScript.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Resources.h"

namespace engine {
namespace {

bool ReadNumber(std::istringstream& in, float& out) { return static_cast<bool>(in >> out); }

// Reads the words left to right from one stream, so each step starts where the last one stopped.
// On failure, problem holds the reason without a line number, which Parse adds.
bool ParseLine(const std::string& line, ScriptEvent& event, std::string& problem) {
  std::istringstream in(line);
  std::string name;
  if (!(in >> event.frame) || event.frame < 0) {
    problem = "expected a frame number";
    return false;
  }
  if (!(in >> name)) {
    problem = "expected an event";
    return false;
  }
  auto readPoint = [&]() {
    if (!ReadNumber(in, event.position.x) || !ReadNumber(in, event.position.y)) {
      problem = name + " needs X Y";
      return false;
    }
    return true;
  };
  // The ID is optional: without one the event keeps its default finger 0.
  auto readFinger = [&]() {
    int id = 0;
    if (in >> id) event.fingerId = id;
  };
  using K = ScriptEvent::Kind;
  if (name == "touch-begin" || name == "touch-move" || name == "touch-end") {
    event.kind = name == "touch-begin" ? K::TouchBegin : name == "touch-move" ? K::TouchMove : K::TouchEnd;
    if (!readPoint()) return false;
    readFinger();
  } else if (name == "tap") {
    event.kind = K::Tap;
    if (!readPoint()) return false;
  } else if (name == "tap-object") {
    event.kind = K::TapObject;
    if (!(in >> event.objectName)) {
      problem = "tap-object needs a NAME";
      return false;
    }
  } else if (name == "key") {
    event.kind = K::Key;
    std::string code;
    // KeyCode::None doubles as the mark of an unknown name, so a script cannot send it.
    if (!(in >> code) || (event.key = KeyCodeFromName(code)) == KeyCode::None) {
      problem = "key needs a known CODE";
      return false;
    }
  } else if (name == "app-pause") {
    event.kind = K::AppPause;
  } else if (name == "app-resume") {
    event.kind = K::AppResume;
  } else if (name == "quit") {
    event.kind = K::Quit;
  } else {
    problem = "unknown event \"" + name + "\"";
    return false;
  }
  // A leftover word is an error: "5 tap 10 20 30" fails here on "30".
  std::string extra;
  if (in >> extra) {
    problem = "unexpected \"" + extra + "\"";
    return false;
  }
  return true;
}

}  // namespace

std::optional<HeadlessScript> HeadlessScript::Parse(const std::string& text, std::string* error) {
  HeadlessScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Cutting before the blank test lets a line with just a comment be skipped. The cut applies
    // anywhere, so an object name cannot contain '#'.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    ScriptEvent event;
    std::string problem;
    if (!ParseLine(line, event, problem)) {
      if (error) *error = "script line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    script.events_.push_back(std::move(event));
  }
  // The sort is stable, so events of one frame keep their file order: frames 30, 10, 30 become 10,
  // the first 30, the second 30.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<HeadlessScript> HeadlessScript::Load(const std::string& path, std::string* error) {
  auto text = Resources::ReadFile(path);
  if (!text) {
    if (error) *error = "cannot read script " + path;
    return std::nullopt;
  }
  return Parse(*text, error);
}

std::vector<ScriptEvent> HeadlessScript::EventsAt(long frame) const {
  std::vector<ScriptEvent> out;
  for (const ScriptEvent& e : events_)
    if (e.frame == frame) out.push_back(e);
  return out;
}

}  // namespace engine
