#include "engine/audio/VoiceStatus.h"

#include <thread>

namespace engine {

void VoiceStatus::Publish(const Snapshot& snapshot) {
  // No fences (ThreadSanitizer does not model them): each field is a release store, so a reader that sees
  // any new field also sees the odd sequence before it and retries.
  const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
  sequence_.store(sequence + 1, std::memory_order_relaxed);
  position_.store(snapshot.playback.position, std::memory_order_release);
  serial_.store(snapshot.serial, std::memory_order_release);
  state_.store(static_cast<std::uint8_t>(snapshot.playback.state), std::memory_order_release);
  sequence_.store(sequence + 2, std::memory_order_release);
}

VoiceStatus::Snapshot VoiceStatus::Read() const {
  for (int attempt = 0;; ++attempt) {
    const std::uint32_t before = sequence_.load(std::memory_order_acquire);
    if ((before & 1u) == 0) {
      Snapshot snapshot;
      snapshot.playback.position = position_.load(std::memory_order_acquire);
      snapshot.serial = serial_.load(std::memory_order_acquire);
      snapshot.playback.state = static_cast<PlayState>(state_.load(std::memory_order_acquire));
      if (sequence_.load(std::memory_order_relaxed) == before) return snapshot;
    }
    // The writer is mid-update for a few nanoseconds; give it the core if it was preempted there.
    if (attempt > 64) std::this_thread::yield();
  }
}

}  // namespace engine
