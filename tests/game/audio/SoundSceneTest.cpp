// The sound manager's scene content (the template "SoundManager" with the game's own sound files).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/audio/SoundComponents.h"
#include "game/audio/SoundManager.h"
#include "progression/save/SaveManager.h"
#include "tests/game/audio/SoundTestScene.h"

namespace {

// Loads the SoundManager template through the scene loader with the real asset folder, on a null
// device. Log messages above or below Info are collected, so a problem met while loading can fail
// a test.
class SoundSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
    RegisterSoundComponents();
    engine::Audio::SetMixer(&mixer_);
    mixer_.setEventListener(&trace_);
    // The sink goes in before the template is loaded, so messages given during loading are caught.
    // The sink it replaces is kept for TearDown.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) warnings_.emplace_back(text);
    });
    // Made before the sound manager, which reads its switches from the save record on creation.
    world_.CreateObject("SaveManager").AddComponent<SaveManager>();
    manager_ = engine::SceneLoader::Instantiate(world_, "SoundManager", {}, {})->GetComponent<SoundManager>();
    world_.Step(1.5f);  // the first frame, and past every group's limit
  }
  void TearDown() override {
    // The log sink captures this fixture, and the mixer and its listener are members of it. All of
    // them are global or shared links that have to be cut before the members are destroyed.
    engine::Log::SetSink(previousSink_);
    engine::Trace::SetSink({});
    mixer_.setEventListener(nullptr);
    engine::Audio::SetMixer(nullptr);
  }

  // Members are destroyed in reverse order, so the data folder and the mixer outlive the world and
  // the components in it.
  sound_test::TempDataDir dataDir_;
  engine::AudioMixer mixer_{std::make_unique<engine::NullAudioDevice>(),
                            engine::AudioMixer::Options{.sampleRate = 22050}};
  engine::AudioTraceListener trace_;
  engine::World world_;
  SoundManager* manager_ = nullptr;
  std::vector<std::string> warnings_;
  engine::Log::Sink previousSink_;
};

TEST_F(SoundSceneTest, EverySourceGroupAndMusicClipHasASound) {
  ASSERT_NE(manager_, nullptr);
  // Comparing with an empty list, and not just testing for emptiness, prints the collected
  // messages when this fails.
  EXPECT_EQ(warnings_, std::vector<std::string>{});
  for (int id = 0; id < SOUND_ID_COUNT; ++id) {
    const auto soundId = static_cast<SoundId>(id);
    SoundSource* source = manager_->sounds[static_cast<std::size_t>(id)];
    ASSERT_NE(source, nullptr) << ToString(soundId);
    EXPECT_GT(source->clipLength(), 0.05f) << ToString(soundId);
  }
  for (SoundId ambience :
       {SoundId::DAY_AMBIENT, SoundId::NIGHT_AMBIENT, SoundId::SMOKING_ZUNKAROO, SoundId::ERUPTION_FINAL_LOOP,
        SoundId::BURNING_AMBIENCE_1, SoundId::BURNING_AMBIENCE_2, SoundId::BURNING_AMBIENCE_3})
    EXPECT_TRUE(manager_->sounds[static_cast<std::size_t>(ambience)]->loop()) << ToString(ambience);
  ASSERT_EQ(manager_->soundGroups.size(), 13u);
  for (const auto& [id, group] : manager_->soundGroups) {
    ASSERT_NE(group, nullptr) << ToString(id);
    // With three clips, the rule against repeating the last one still leaves a choice of two.
    EXPECT_GE(group->clips.size(), 3u) << ToString(id);
    for (SoundSource* clip : group->clips) EXPECT_GT(clip->clipLength(), 0.04f) << ToString(id);
  }
  ASSERT_EQ(manager_->playlist.musicClips.size(), 10u);
  for (SoundSource* clip : manager_->playlist.musicClips) EXPECT_GT(clip->clipLength(), 4.0f);
  EXPECT_GT(manager_->MUSIC_VOLUME, 0.0f);
}

TEST_F(SoundSceneTest, TraceNamesEverySourceAndGroupThatPlays) {
  std::vector<std::string> lines;
  engine::Trace::SetSink([&lines](const std::string& line) { lines.push_back(line); });
  std::vector<std::string> names;
  // No frame is stepped between the requests and the check, so each trace line has to be written
  // during the request itself.
  for (int id = 0; id < SOUND_ID_COUNT; ++id) {
    manager_->Play(static_cast<SoundId>(id));
    names.emplace_back(ToString(static_cast<SoundId>(id)));
  }
  for (int id = 0; id < SOUND_GROUP_COUNT; ++id) {
    manager_->Play(static_cast<SoundGroupId>(id), 0, 0);
    names.emplace_back(ToString(static_cast<SoundGroupId>(id)));
  }
  manager_->StartMusic();
  names.emplace_back("MUSIC");
  for (const std::string& name : names) {
    // The closing quote is part of the text searched for, so a name that begins a longer name does
    // not match it.
    const std::string wanted = "\"kind\":\"play\",\"source\":\"" + name + "\"";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(wanted) != std::string::npos;
    })) << name;
  }
}

}  // namespace
