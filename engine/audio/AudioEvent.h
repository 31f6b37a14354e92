#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class AudioEventKind : std::uint8_t {
  Play,
  Stop,
  Pause,
  UnPause,
  Seek,         // value: the new time in seconds
  Volume,       // value: the new volume
  Pitch,        // value: the new pitch
  Pan,          // value: the new stereo pan
  Mute,         // value: 1 muted, 0 not
  OneShot,      // clip: the one-shot's clip; value: its volume scale
  GlobalPause,  // no source; value: 1 paused, 0 resumed
};

// Lower-case name of a kind for traces: "play", "stop", "pause", "unpause", "seek", "volume", "pitch",
// "pan", "mute", "oneshot", "global_pause".
std::string_view ToString(AudioEventKind kind);

// One request the game made of the audio. The texts are valid only during the listener's call.
struct AudioEvent {
  AudioEventKind kind;
  std::string_view source;  // the source's name
  std::string_view clip;    // the clip concerned (empty without one)
  // Play, UnPause: the time in seconds playing goes on from. Pause, Stop: the time when it was asked.
  float value = 0;
};

// Observer of every audio request, called on the main thread as the request is made.
class AudioEventListener {
 public:
  virtual ~AudioEventListener() = default;
  virtual void OnAudioEvent(const AudioEvent& event) = 0;
};

}  // namespace engine
