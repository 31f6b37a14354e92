/*
 * Writes trace events as lines of JSON to a file, a sink or both. A TraceEvent opens its object in
 * the constructor, gains fields through the Set calls and is closed and written by the destructor.
 * One shared state holds both outputs, and its mutex covers opening, closing and writing.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct TraceState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::function<void(const std::string&)> sink;
  bool on = false;
};
// Built on first use, so tracing works from other static initialisers too.
TraceState& State() {
  static TraceState state;
  return state;
}
}  // namespace

bool Trace::enabled() { return State().on; }

bool Trace::OpenFile(const std::string& path) {
  TraceState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(path.c_str(), "w");
  if (!s.file) Log::Error("trace: cannot write " + path);
  s.on = s.file || s.sink;
  return s.file != nullptr;
}

void Trace::SetSink(std::function<void(const std::string&)> sink) {
  TraceState& s = State();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
  // With a file open, an empty sink leaves the trace on.
  s.on = s.file || s.sink;
}

void Trace::Close() {
  TraceState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.sink = nullptr;
  s.on = false;
}

void Trace::Write(const std::string& line) {
  TraceState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) {
    std::fputs(line.c_str(), s.file);
    std::fputc('\n', s.file);
    // Flushed line by line, so the file can be read while the game runs.
    std::fflush(s.file);
  }
  // Called with the mutex held: a sink must not write, open or close the trace itself.
  if (s.sink) s.sink(line);
}

// The on state is read once here; an event begun while the trace is off stays silent even if it is
// turned on before the destructor.
TraceEvent::TraceEvent(std::string_view event) : active_(Trace::enabled()) {
  if (!active_) return;
  line_ = "{\"frame\":" + std::to_string(Time::frameCount()) + ",\"event\":" + JsonQuote(event);
}

TraceEvent::~TraceEvent() {
  if (!active_) return;
  line_ += '}';
  Trace::Write(line_);
}

TraceEvent& TraceEvent::SetRaw(std::string_view key, std::string_view json) {
  if (active_) {
    line_ += ',';
    line_ += JsonQuote(key);
    line_ += ':';
    line_ += json;
  }
  return *this;
}

TraceEvent& TraceEvent::Set(std::string_view key, std::string_view value) {
  return active_ ? SetRaw(key, JsonQuote(value)) : *this;
}
TraceEvent& TraceEvent::Set(std::string_view key, std::int64_t value) {
  return active_ ? SetRaw(key, std::to_string(value)) : *this;
}
TraceEvent& TraceEvent::Set(std::string_view key, double value) {
  if (!active_) return *this;
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) return SetRaw(key, "null");
  char buffer[32];
  // Six significant digits: 0.1234567 becomes 0.123457.
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return SetRaw(key, buffer);
}
TraceEvent& TraceEvent::Set(std::string_view key, bool value) {
  return active_ ? SetRaw(key, value ? "true" : "false") : *this;
}

}  // namespace engine
