/*
 * Maps each event kind to its fixed lower-case trace name. The names are string literals, so the
 * returned views never dangle.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

std::string_view ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::Pause:
      return "pause";
    case AudioEventKind::UnPause:
      return "unpause";
    case AudioEventKind::Seek:
      return "seek";
    case AudioEventKind::Volume:
      return "volume";
    case AudioEventKind::Pitch:
      return "pitch";
    case AudioEventKind::Pan:
      return "pan";
    case AudioEventKind::Mute:
      return "mute";
    case AudioEventKind::OneShot:
      return "oneshot";
    case AudioEventKind::GlobalPause:
      return "global_pause";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // about a new kind that has no name.
  return "unknown";
}

}  // namespace engine
