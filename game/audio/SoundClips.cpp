/*
 * Loads sound files through the mixer and shares the clips in use. The cache holds weak pointers,
 * so a clip lives only as long as its users, and an expired entry is loaded again and replaced.
 */
#include "game/audio/SoundClips.h"

#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace {

// Keyed by file and rate; holds no clip alive by itself.
std::map<std::pair<std::string, int>, std::weak_ptr<const engine::AudioClip>>& Cache() {
  static std::map<std::pair<std::string, int>, std::weak_ptr<const engine::AudioClip>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundClips::Load(engine::AudioMixer& mixer, std::string_view file) {
  if (file.empty() || !engine::Resources::IsSafeName(file)) {
    engine::Log::Warning("SoundClips@Load: bad sound file name \"" + std::string(file) + "\"");
    return nullptr;
  }
  // The rate is part of the key because clips are decoded for it.
  const auto key = std::make_pair(std::string(file), mixer.sampleRate());
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto clip = it->second.lock()) return clip;
  }
  auto clip = mixer.LoadClip((engine::Paths::assetsDir() / "audio" / key.first).string());
  // A failed load is not stored, so the next call tries again.
  if (clip) cache[key] = clip;
  return clip;
}
