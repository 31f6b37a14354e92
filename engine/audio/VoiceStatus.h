#pragma once

#include <atomic>
#include <cstdint>

#include "engine/audio/Playback.h"

namespace engine {

// What the mix thread last reported about one source: its main clip's transport state and the serial of
// the last transport command it had applied. One writer (the mix), any number of readers; a sequence lock
// keeps each snapshot consistent without blocking the writer.
class VoiceStatus {
 public:
  struct Snapshot {
    Playback playback;
    std::uint64_t serial = 0;
  };

  void Publish(const Snapshot& snapshot);  // mix thread only
  Snapshot Read() const;

 private:
  std::atomic<std::uint32_t> sequence_{0};
  std::atomic<double> position_{0};
  std::atomic<std::uint64_t> serial_{0};
  std::atomic<std::uint8_t> state_{0};
};

}  // namespace engine
