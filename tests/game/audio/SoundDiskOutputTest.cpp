// Every effect, group and music clip of the game played once through SDL's disk driver: each must be
// audible and must not clip in what would reach the speakers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/audio/SoundComponents.h"
#include "game/audio/SoundManager.h"
#include "progression/save/SaveManager.h"
#include "tests/game/audio/SoundTestScene.h"

namespace {

// Byte offsets and window lengths below are worked out from this rate, so the test is skipped when
// the device opens with another.
constexpr int kRate = 22050;
// 22050 frames * 2 channels * 4 bytes = 176400.
constexpr std::uintmax_t kBytesPerSecond = kRate * 2 * sizeof(float);  // float stereo
// Long sounds and loops are heard for this long.
constexpr float kListenSeconds = 1.5f;

// The range covers one sound from just before it is played until its tail is written. Dividing by
// sizeof(float) later turns it into sample indices.
struct Heard {
  std::string name;
  std::uintmax_t begin = 0, end = 0;  // byte range of the file
};

// A file that does not exist yet counts as empty, so the first sound may begin at 0.
std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Polls until the condition holds (bounded).
bool WaitFor(engine::AudioMixer& mixer, const std::function<bool()>& condition) {
  // A device that stops writing makes the test fail after 20 s instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Stepped by zero seconds, so polling adds no time of its own.
    mixer.Advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The loudest 50 ms of a stretch, as RMS.
double LoudestWindow(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  // 22050 / 20 * 2 = 2204 samples, left and right interleaved. Windows advance by half their
  // length, so a burst of up to 25 ms lies whole in at least one of them.
  const std::size_t window = kRate / 20 * 2;
  double loudest = 0;
  for (std::size_t start = begin; start < end; start += window / 2) {
    const std::size_t stop = std::min(end, start + window);
    double sum = 0;
    for (std::size_t i = start; i < stop; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    // Windows at the end of the stretch are shorter and are averaged over their own length.
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(std::max<std::size_t>(stop - start, 1))));
  }
  return loudest;
}

TEST(SoundDiskOutputTest, EverySoundIsAudibleAndUnclipped) {
  // The process id keeps test runs going on at the same time from writing to one file.
  const std::string file = testing::TempDir() + "/morvo_sounds_" + std::to_string(getpid()) + ".raw";
  std::remove(file.c_str());
  // SDL reads these when the audio device is opened, so they must be set before the mixer is
  // built.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);  // write faster than real time
  // Declared outside the block because the ranges are used after the mixer is gone. The block ends
  // before the file is read, so the device is no longer there to write to it.
  std::vector<Heard> heard;
  {
    engine::AudioMixer mixer(std::make_unique<engine::SdlAudioDevice>(),
                             engine::AudioMixer::Options{.sampleRate = kRate});
    if (std::string(mixer.deviceName()) != "sdl" || mixer.sampleRate() != kRate)
      GTEST_SKIP() << "SDL's disk audio driver is not available here";
    engine::Time::Reset();
    engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
    engine::Audio::SetMixer(&mixer);
    RegisterSoundComponents();
    {
      // Declared before the world and so removed after it.
      sound_test::TempDataDir dataDir;
      engine::World world;
      world.CreateObject("SaveManager").AddComponent<SaveManager>();
      engine::GameObject* root = engine::SceneLoader::Instantiate(world, "SoundManager", {}, {});
      ASSERT_NE(root, nullptr);
      SoundManager& manager = *root->GetComponent<SoundManager>();
      world.Step(1.0f / 30);

      struct Item {
        std::string name;
        std::function<SoundSource*()> play;  // plays the sound and returns the source that sounds it
      };
      std::vector<Item> items;
      for (int id = 0; id < SOUND_ID_COUNT; ++id) {
        const auto soundId = static_cast<SoundId>(id);
        // The id is captured by value, since the lambda runs long after this loop has ended.
        items.push_back({std::string(ToString(soundId)), [&manager, soundId] {
                           manager.Play(soundId);
                           return manager.sounds[static_cast<std::size_t>(soundId)];
                         }});
      }
      for (int id = 0; id < SOUND_GROUP_COUNT; ++id) {
        const auto groupId = static_cast<SoundGroupId>(id);
        items.push_back({std::string(ToString(groupId)), [&manager, groupId] {
                           manager.Play(groupId, 0, 0);
                           SoundGroup& group = *manager.soundGroups.at(groupId);
                           // Read after Play, when currentIdx points to the clip the group has
                           // just used.
                           return group.clips[static_cast<std::size_t>(group.currentIdx)];
                         }});
      }
      for (std::size_t clip = 0; clip < manager.playlist.musicClips.size(); ++clip) {
        items.push_back({"music clip " + std::to_string(clip), [&manager, clip] {
                           SoundSource* source = manager.playlist.musicClips[clip];
                           // Music is played straight from its source, without the playlist, so
                           // the volume it has in the game is set by hand.
                           source->setVolume(manager.MUSIC_VOLUME);
                           source->PlayFromStart();
                           return source;
                         }});
      }

      for (const Item& item : items) {
        world.Step(1.0f);  // past every group's repeat limit
        // The start offset is taken before playing, so the opening of the sound falls inside its
        // range.
        Heard h{item.name, FileSize(file), 0};
        SoundSource* source = item.play();
        ASSERT_TRUE(source && source->isPlaying()) << item.name;
        // Short sounds end the wait by finishing, long ones and loops by reaching 1.5 s.
        ASSERT_TRUE(WaitFor(mixer, [&] { return !source->isPlaying() || source->time() >= kListenSeconds; }))
            << item.name;
        source->Stop();
        // Let the end of the sound reach the file.
        const std::uintmax_t tail = FileSize(file) + kBytesPerSecond / 10;
        // A further tenth of a second, 17640 bytes, has to be written after the stop. That also
        // keeps this sound out of the next one's range.
        ASSERT_TRUE(WaitFor(mixer, [&] { return FileSize(file) >= tail; })) << item.name;
        h.end = FileSize(file);
        heard.push_back(h);
      }
    }
    // The global pointer is cleared while the mixer still exists, and after the world that used it
    // has gone.
    engine::Audio::SetMixer(nullptr);
  }

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  std::remove(file.c_str());
  // 29 effects, 13 groups and 10 music clips. Adding or removing a sound means changing these
  // numbers.
  ASSERT_EQ(heard.size(), 29u + 13u + 10u);
  for (const Heard& h : heard) {
    // Held to the samples actually read, so a file shorter than expected fails the check below
    // instead of being read past its end.
    const std::size_t begin = std::min<std::size_t>(h.begin / sizeof(float), samples.size());
    const std::size_t end = std::min<std::size_t>(h.end / sizeof(float), samples.size());
    ASSERT_LT(begin, end) << h.name;
    float peak = 0;
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(samples[i]));
    const double loudest = LoudestWindow(samples, begin, end);
    // Loudness is judged by the best window, so a brief effect is not marked down for the silence
    // around it. Clipping is judged by single samples, where full scale is 1.
    EXPECT_GT(loudest, 0.02) << h.name << " is too quiet";
    EXPECT_LT(peak, 0.99f) << h.name << " clips";
  }
}

}  // namespace
