#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "progression/save/SaveManager.h"

namespace sound_test {

// A data folder of its own for the save record while it lives (removed afterwards).
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

 private:
  std::string path_;
};

// Every audio request of a test, in order.
struct HeardEvent {
  engine::AudioEventKind kind;
  std::string source;
  std::string clip;
  float value;
};

class EventLog final : public engine::AudioEventListener {
 public:
  void OnAudioEvent(const engine::AudioEvent& event) override {
    events.push_back({event.kind, std::string(event.source), std::string(event.clip), event.value});
  }
  // The clips started (play requests from the clip's start), in order.
  std::vector<std::string> Starts() const;
  int Plays(const std::string& source) const;
  std::vector<HeardEvent> events;
};

// A small sound scene on a null mixer at 22050 Hz: a save manager, the sound manager with its 29 named
// sources, `groupSizes` groups (all 13 when empty) on child objects and `musicClips` music clips of
// `musicLength` seconds. Every clip is a constant tone long enough not to end by itself unless said.
class SoundTestScene {
 public:
  struct Options {
    bool useSounds = true;
    bool useMusic = true;
    int clipsPerGroup = 3;
    float soundLimit = 0.2f;
    float pitchVariation = 0.1f;
    int musicClips = 10;
    float musicLength = 1.0f;
    float effectLength = 30.0f;
  };

  SoundTestScene();
  explicit SoundTestScene(Options options);
  ~SoundTestScene();

  // One frame of `dt` seconds of real time (the mixer follows it).
  void Frame(float dt);
  void Frames(int count, float dt);
  // Runs frames of `dt` until `seconds` of real time have passed.
  void Run(float seconds, float dt = 1.0f / 30.0f);

  SoundSource& Effect(SoundId id) const { return *manager->sounds[static_cast<std::size_t>(id)]; }
  SoundGroup& Group(SoundGroupId id) const { return *manager->soundGroups.at(id); }
  SoundSource& Music(int index) const { return *manager->playlist.musicClips[static_cast<std::size_t>(index)]; }

  TempDataDir dataDir;
  engine::AudioMixer mixer;
  EventLog log;
  engine::World world;
  SaveManager* save = nullptr;
  SoundManager* manager = nullptr;
  engine::GameObject* musicObject = nullptr;
};

}  // namespace sound_test
