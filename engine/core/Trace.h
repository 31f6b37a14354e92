#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The event trace: one JSON object a line, each with the frame number and the event's name, for
// tests and for checking the game from outside. Off unless a file or a sink is set.
class Trace {
 public:
  static bool enabled();
  static bool OpenFile(const std::string& path);
  // A sink that receives each line (tests). An empty function turns the trace off.
  static void SetSink(std::function<void(const std::string& line)> sink);
  static void Close();
  static void Write(const std::string& line);
};

// Builds one trace line and writes it when it goes out of scope:
//   TraceEvent("scene_loaded").Set("scene", "game").Set("index", 1);
class TraceEvent {
 public:
  explicit TraceEvent(std::string_view event);
  TraceEvent(const TraceEvent&) = delete;
  TraceEvent& operator=(const TraceEvent&) = delete;
  ~TraceEvent();

  TraceEvent& Set(std::string_view key, std::string_view value);
  TraceEvent& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
  TraceEvent& Set(std::string_view key, const std::string& value) { return Set(key, std::string_view(value)); }
  TraceEvent& Set(std::string_view key, std::int64_t value);
  TraceEvent& Set(std::string_view key, int value) { return Set(key, static_cast<std::int64_t>(value)); }
  TraceEvent& Set(std::string_view key, double value);
  TraceEvent& Set(std::string_view key, float value) { return Set(key, static_cast<double>(value)); }
  TraceEvent& Set(std::string_view key, bool value);
  // A value already in JSON form (an array, an object).
  TraceEvent& SetRaw(std::string_view key, std::string_view json);

 private:
  bool active_;
  std::string line_;
};

}  // namespace engine
