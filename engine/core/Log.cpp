/*
 * Filters messages by level and passes the rest to one replaceable sink. The level helpers go
 * through Write, which tests an atomic threshold before it takes the mutex, so a dropped message
 * costs no lock. SetSink swaps under that same mutex and therefore waits for a message still being
 * written.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  // A string_view need not end in a null byte, so the precision bounds what is printed.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStderr;
  return sink;
}

std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  if (static_cast<int>(level) < minimumLevel.load(std::memory_order_relaxed)) return;
  // The lock is held while the sink runs, so a sink must not log or call SetSink itself: this
  // mutex is not recursive.
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel.store(static_cast<int>(level), std::memory_order_relaxed); }

}  // namespace engine
