// The SDL device path with SDL's own headless drivers: dummy (no output) and disk (writes the output to a
// file, here a temporary one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

// Waits (up to a bound) until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition) {
  // The steady clock keeps the bound right even if the system time is changed. The condition runs
  // on the calling thread, at least once and then about every 2 ms, so it may do work such as
  // advancing the mixer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SdlAudioDeviceTest, DummyDriverPlaysAndPositionsMove) {
  // SDL takes its driver from the environment, so this must come before the device is opened. The
  // setting outlives the test, which is why each test here sets its own.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer mixer(std::make_unique<SdlAudioDevice>());
  ASSERT_STREQ(mixer.deviceName(), "sdl");
  AudioSource& source = mixer.CreateSource("tone");
  // At 30 s the clip cannot end within the 10 s that WaitFor allows.
  source.setClip(testing::ConstantClip("tone", 0.5f, 22050 * 30));
  source.Play();
  EXPECT_TRUE(WaitFor([&] {
    // The device moves the position by its own clock, so no seconds are passed in.
    mixer.Advance(0);
    return source.time() > 0.0f;
  }));
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_EQ(source.time(), 0.0f);
}

TEST(SdlAudioDeviceTest, DiskDriverWritesTheMix) {
  // The process id keeps test runs at the same time from sharing a file.
  const std::string file = ::testing::TempDir() + "/morvo_disk_audio_" + std::to_string(getpid()) + ".raw";
  std::remove(file.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The mixer lives in an inner scope so that it and its device are gone before the file is
    // read.
    AudioMixer mixer(std::make_unique<SdlAudioDevice>());
    ASSERT_STREQ(mixer.deviceName(), "sdl");
    AudioSource& source = mixer.CreateSource("tone");
    source.setClip(testing::ConstantClip("tone", 0.5f, 22050 * 30));
    source.setPanStereo(-1.0f);
    source.Play();
    EXPECT_TRUE(WaitFor([&] {
      mixer.Advance(0);
      return source.time() > 0.1f;
    }));
  }
  // The file holds the device's float stereo frames: the tone is in the left channel.
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  ASSERT_GT(samples.size(), 2u);
  float loudestLeft = 0;
  float loudestRight = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    // The tone is a positive constant, so a plain maximum finds it. The right side takes absolute
    // values, so that a negative leak would show as well.
    loudestLeft = std::max(loudestLeft, samples[i]);
    loudestRight = std::max(loudestRight, std::abs(samples[i + 1]));
  }
  EXPECT_FLOAT_EQ(loudestLeft, 0.5f);
  EXPECT_EQ(loudestRight, 0.0f);
  std::remove(file.c_str());
}

TEST(SdlAudioDeviceTest, UnknownDriverFallsBackToTheNullDevice) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  AudioMixer mixer(std::make_unique<SdlAudioDevice>());
  EXPECT_STREQ(mixer.deviceName(), "null");
  AudioSource& source = mixer.CreateSource("tone");
  source.setClip(testing::ConstantClip("tone", 0.5f, 22050));
  source.Play();
  // With the null device time comes from Advance alone, so the position can be checked exactly.
  mixer.Advance(0.5);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

}  // namespace
}  // namespace engine
