#pragma once

#include <cstdint>

namespace engine {

class SourceVoice;
struct ClipSwap;
struct OneShotVoice;

enum class AudioCommandKind : std::uint8_t {
  AddSource,       // voice (owned by the command until applied)
  RemoveSource,    // voice; the mix returns it
  SetClip,         // voice, clipSwap (owned), serial
  Play,            // voice, serial
  Pause,           // voice, serial
  UnPause,         // voice, serial
  Stop,            // voice, serial; also ends the one-shots
  Seek,            // voice, serial, value = clip frame
  SetVolume,       // voice, value
  SetPitch,        // voice, value
  SetPan,          // voice, value
  SetLoop,         // voice, value != 0
  SetMute,         // voice, value != 0
  PlayOneShot,     // voice, oneShot (owned)
  SetGlobalPause,  // value != 0
};

// One request from the main thread to the mix thread. Plain data: it is copied through a lock-free queue.
struct AudioCommand {
  AudioCommandKind kind = AudioCommandKind::Play;
  SourceVoice* voice = nullptr;
  ClipSwap* clipSwap = nullptr;
  OneShotVoice* oneShot = nullptr;
  std::uint64_t serial = 0;  // transport serial of the source after this command
  double value = 0;
};

// Deletes the nodes a command owns when it is dropped without being applied (shutdown).
void DeleteOwnedNodes(const AudioCommand& command);

}  // namespace engine
