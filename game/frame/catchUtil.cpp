/*
 * Passes messages to the engine's log while a shared switch is on, and cuts text into equal
 * pieces. The switch takes its first value from the build or the environment when first asked for.
 * Each hook reads it anew, so a change takes effect from the next message.
 */
#include "game/frame/catchUtil.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace common {
namespace {

bool DefaultDeveloperLog() {
#ifdef MORVO_DEVELOPER_BUILD
  return true;
#else
  const char* env = std::getenv("MORVO_DEV_LOG");
  return env && std::strcmp(env, "1") == 0;
#endif
}

std::atomic<bool>& DeveloperLog() {
  // A local static is initialised once even when threads race to it; the atomic covers later reads
  // and writes.
  static std::atomic<bool> on{DefaultDeveloperLog()};
  return on;
}

}  // namespace

void catchUtil::SetDeveloperLog(bool on) { DeveloperLog().store(on); }
bool catchUtil::developerLog() { return DeveloperLog().load(); }

// engine::Log is itself thread-safe.
void catchUtil::log(std::string_view text) {
  if (developerLog()) engine::Log::Info(text);
}
void catchUtil::logError(std::string_view text) {
  if (developerLog()) engine::Log::Error(text);
}
void catchUtil::logWarning(std::string_view text) {
  if (developerLog()) engine::Log::Warning(text);
}

void catchUtil::catchManager(const std::exception& ex, exMsg exMsgIndex, std::string_view invokedFrom) {
  if (!developerLog()) return;
  engine::Log::Error(std::string(invokedFrom) + (exMsgIndex == exMsg::ONLINE ? " (online): " : ": ") + ex.what());
}

std::vector<std::string> catchUtil::SplitEnum(std::string_view str, int chunkSize) {
  std::vector<std::string> pieces;
  // A step of 0 would keep the loop below from advancing.
  if (chunkSize <= 0) return pieces;
  const size_t size = static_cast<size_t>(chunkSize);
  // "abcdefg" in threes gives "abc" and "def".
  for (size_t i = 0; i + size <= str.size(); i += size) pieces.emplace_back(str.substr(i, size));
  return pieces;
}

std::string catchUtil::Split(std::string_view str, int chunkSize) {
  std::string out;
  for (const std::string& piece : SplitEnum(str, chunkSize)) {
    if (!out.empty()) out += '\n';
    out += piece;
  }
  return out;
}

}  // namespace common
