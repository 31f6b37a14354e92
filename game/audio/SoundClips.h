#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

// The game's sound files (assets/audio/<file>), decoded at the mixer's rate. A file that is in use is
// decoded once and shared by every source that plays it.
class SoundClips {
 public:
  // nullptr and a log line for a name that leaves the folder or a file that cannot be decoded.
  static std::shared_ptr<const engine::AudioClip> Load(engine::AudioMixer& mixer, std::string_view file);
};
