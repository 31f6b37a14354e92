/*
 * Builds and drives the small scene that the sound tests share. The constructor resets the global
 * clock, random seed and game state, connects the mixer and the event log, and makes the save
 * manager before the sound manager with its groups and music. Each frame then steps the world,
 * whose Animate system advances the mixer by real time, so playback goes on at time scale 0. The
 * log is cleared last, so a test sees only the events that follow construction.
 */
#include "tests/game/audio/SoundTestScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/frame/GameBehaviour.h"
#include "game/score/ScoreManager.h"

namespace sound_test {
namespace {

constexpr int kRate = 22050;

// Makes a mono clip of equal samples. The sample count is cut to a whole number: 30 s at 22050 Hz
// gives 661500.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, float seconds) {
  return engine::AudioClip::FromPcm(name, kRate, 1,
                                    std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.25f));
}

// A source named `name` with its own tone; sources are given clips once the batch has made them.
SoundSource& AddSource(engine::GameObject& object, const std::string& name) {
  auto& source = object.AddComponent<SoundSource>();
  source.setTraceName(name);
  return source;
}

// Returns a reference to the manager's pointer, so the caller can assign the group to the field
// that belongs to the id.
SoundGroup*& GroupField(SoundManager& m, SoundGroupId id) {
  switch (id) {
    case SoundGroupId::ZUNKAROO_BENDS:
      return m.zunkarooBends;
    case SoundGroupId::DEATH_VOICE:
      return m.deathVoice;
    case SoundGroupId::DEATH_NO_VOICE:
      return m.deathNoVoice;
    case SoundGroupId::UI_CLICK:
      return m.ui_click;
    case SoundGroupId::EARN_HAT:
      return m.earnHat;
    case SoundGroupId::HAT_IMPACT:
      return m.hatImpact;
    case SoundGroupId::ROCK_DESTROYED:
      return m.rockDestroyed;
    case SoundGroupId::ROCKET_LAUNCH:
      return m.rocketLaunch;
    case SoundGroupId::ZUNKABOOM:
      return m.zunkaboom;
    case SoundGroupId::SCARED_ACTION_PHASE:
      return m.scaredAP;
    case SoundGroupId::ROOSTER:
      return m.rooster;
    case SoundGroupId::LIGHTNING:
      return m.lightning;
    case SoundGroupId::GONG:
      return m.gong;
  }
  // Reached by an id without a case above. A new group id needs its own case, or its group would
  // end up in this field.
  return m.ui_click_back;
}

}  // namespace

TempDataDir::TempDataDir() {
  static int count = 0;
  // The process id keeps test runs side by side apart, and the counter does the same for scenes
  // within one process, as when a test holds two at once.
  path_ = ::testing::TempDir() + "/morvo_sound_" + std::to_string(getpid()) + "_" + std::to_string(count++);
  engine::Paths::SetDataDir(path_);
}

TempDataDir::~TempDataDir() {
  std::error_code error;
  // With an error code, a failed removal is not thrown; an exception leaving a destructor would
  // end the program.
  std::filesystem::remove_all(path_, error);
}

std::vector<std::string> EventLog::Starts() const {
  std::vector<std::string> starts;
  // The value of a Play event is the position it starts from, so a source resumed at 0.5 s is left
  // out.
  for (const HeardEvent& e : events)
    if (e.kind == engine::AudioEventKind::Play && e.value == 0) starts.push_back(e.clip);
  return starts;
}

int EventLog::Plays(const std::string& source) const {
  int plays = 0;
  // Each match adds 1. Unlike Starts, this also counts plays that begin further into the clip.
  for (const HeardEvent& e : events) plays += e.kind == engine::AudioEventKind::Play && e.source == source;
  return plays;
}

SoundTestScene::SoundTestScene() : SoundTestScene(Options{}) {}

SoundTestScene::SoundTestScene(Options options)
    : mixer(std::make_unique<engine::NullAudioDevice>(), engine::AudioMixer::Options{.sampleRate = kRate}) {
  engine::Time::Reset();
  engine::Random::Seed(7);
  GameBehaviour::sGameEnded = false;
  ScoreManager::Score = 0;
  engine::Audio::SetMixer(&mixer);
  mixer.setEventListener(&log);
  world.AddSystem(engine::FramePhase::Animate, [this](float) { mixer.Advance(engine::Time::unscaledDeltaTime()); });

  // The save record is loaded before the sound manager is made.
  save = &world.CreateObject("SaveManager").AddComponent<SaveManager>();
  save->data.useSounds = options.useSounds;
  save->data.useMusic = options.useMusic;
  world.BeginBatch();
  engine::GameObject& root = world.CreateObject("SoundManager");
  manager = &root.AddComponent<SoundManager>();
  for (int id = 0; id < SOUND_ID_COUNT; ++id) AddSource(root, std::string(ToString(static_cast<SoundId>(id))));
  for (int id = 0; id < SOUND_GROUP_COUNT; ++id) {
    const auto groupId = static_cast<SoundGroupId>(id);
    // The child is named after its group because the clips are handed out later by looking up the
    // path "SoundManager/" plus that name.
    engine::GameObject& object = world.CreateObject(std::string(ToString(groupId)), &root);
    auto& group = object.AddComponent<SoundGroup>();
    group.soundLimit = options.soundLimit;
    group.soundPitchVariation = options.pitchVariation;
    for (int clip = 0; clip < options.clipsPerGroup; ++clip) AddSource(object, std::string(ToString(groupId)));
    GroupField(*manager, groupId) = &group;
  }
  musicObject = &world.CreateObject("Music", &root);
  for (int clip = 0; clip < options.musicClips; ++clip) AddSource(*musicObject, "MUSIC");
  manager->music = musicObject;
  manager->MUSIC_VOLUME = 0.8f;
  // The clips are handed out only after the batch ends, because the loop below reaches the sources
  // through manager->sounds.
  world.EndBatch();

  for (std::size_t id = 0; id < manager->sounds.size(); ++id)
    manager->sounds[id]->source()->setClip(Tone("effect_" + std::to_string(id), options.effectLength));
  for (int id = 0; id < SOUND_GROUP_COUNT; ++id) {
    engine::GameObject* object = world.Find("SoundManager/" + std::string(ToString(static_cast<SoundGroupId>(id))));
    // Numbering starts again for each group, so the gong's three clips are GONG_0, GONG_1 and
    // GONG_2 and can be told apart in the log.
    int clip = 0;
    for (SoundSource* source : object->GetComponents<SoundSource>())
      source->source()->setClip(Tone(object->name() + "_" + std::to_string(clip++), options.effectLength));
  }
  int index = 0;
  for (SoundSource* source : musicObject->GetComponents<SoundSource>())
    source->source()->setClip(Tone("music_" + std::to_string(index++), options.musicLength));
  // First frame: the groups and the playlist are taken.
  Frame(1.0f / 30.0f);
  log.events.clear();
}

SoundTestScene::~SoundTestScene() {
  // The log is destroyed before the mixer, so the mixer must let go of it first.
  mixer.setEventListener(nullptr);
  // Set in the destructor's body, so the flag is already up when the world and its components are
  // destroyed.
  GameBehaviour::sGameEnded = true;
}

void SoundTestScene::Frame(float dt) { world.Step(dt); }

void SoundTestScene::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

void SoundTestScene::Run(float seconds, float dt) {
  // The small allowance keeps rounding from adding a frame when the sum lands just short of the
  // end. Only whole frames are run, so the wait can be longer than asked: 1.1 s at 1/32 s takes 36
  // frames, or 1.125 s.
  const double end = engine::Time::unscaledTime() + seconds - 1e-6;
  while (engine::Time::unscaledTime() < end) Frame(dt);
}

}  // namespace sound_test
