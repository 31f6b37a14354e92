#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Messages go to one sink (stderr by default); thread-safe.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; an empty function silences the log. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Messages below this level are dropped before they reach the sink.
  static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
