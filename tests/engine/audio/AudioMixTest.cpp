// What the mix sounds like: pan law, resampling, one-shots, clamping and gain ramps, heard through the
// null device's tap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

using testing::ChannelEnergy;
using testing::ConstantClip;

class AudioMixTest : public ::testing::Test {
 protected:
  AudioMixTest() {
    auto device = std::make_unique<NullAudioDevice>();
    device->setTap([this](std::span<const float> block) { heard_.insert(heard_.end(), block.begin(), block.end()); });
    mixer_ = std::make_unique<AudioMixer>(std::move(device));
  }

  // Mixes `seconds` and returns what was heard in that time.
  std::vector<float> Listen(double seconds) {
    heard_.clear();
    mixer_->Advance(seconds);
    return heard_;
  }

  std::unique_ptr<AudioMixer> mixer_;
  std::vector<float> heard_;
};

TEST_F(AudioMixTest, EqualPowerPanMovesEnergyBetweenChannels) {
  AudioSource& source = mixer_->CreateSource("panned");
  source.setClip(ConstantClip("one", 1.0f, 22050));
  source.setLoop(true);
  source.setVolume(0.5f);
  double previousLeft = 1e9;
  for (float pan : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(pan);
    source.Stop();
    source.setPanStereo(pan);
    source.Play();
    const std::vector<float> heard = Listen(0.1);
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    EXPECT_NEAR(heard[0], 0.5f * std::cos(angle), 1e-6f);
    EXPECT_NEAR(heard[1], 0.5f * std::sin(angle), 1e-6f);
    const auto [left, right] = ChannelEnergy(heard);
    EXPECT_LT(left, previousLeft);
    EXPECT_NEAR((left + right) / (heard.size() / 2), 0.25, 1e-6);  // the same power at every pan
    previousLeft = left;
  }
}

TEST_F(AudioMixTest, StereoClipKeepsFullLevelInTheCentreAndFadesTheFarSide) {
  AudioSource& source = mixer_->CreateSource("stereo");
  source.setClip(ConstantClip("both", 0.8f, 22050, 22050, 2));
  source.Play();
  std::vector<float> heard = Listen(0.05);
  EXPECT_FLOAT_EQ(heard[0], 0.8f);
  EXPECT_FLOAT_EQ(heard[1], 0.8f);

  source.Stop();
  source.setPanStereo(1.0f);
  source.Play();
  heard = Listen(0.05);
  EXPECT_NEAR(heard[0], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(heard[1], 0.8f);
}

TEST_F(AudioMixTest, ResamplingInterpolatesBetweenClipFrames) {
  // A ramp at half the output rate: every other output frame falls halfway between two clip frames.
  std::vector<float> ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
  AudioSource& source = mixer_->CreateSource("ramp");
  source.setClip(AudioClip::FromPcm("ramp", 22050, 1, ramp));
  source.setPanStereo(-1.0f);
  source.Play();
  const std::vector<float> heard = Listen(0.04);
  for (int frame : {0, 1, 2, 3, 101, 777}) {
    SCOPED_TRACE(frame);
    EXPECT_NEAR(heard[2 * frame], static_cast<float>(frame) * 0.5f / 1000.0f, 1e-6f);
  }
}

TEST_F(AudioMixTest, OneShotPlaysOverTheSourceWithoutTouchingItsClip) {
  AudioSource& source = mixer_->CreateSource("voice");
  auto main = ConstantClip("main", 0.25f, 44100);
  auto shot = ConstantClip("shot", 0.5f, 2205);  // 0.1 s
  source.setClip(main);
  source.setPanStereo(-1.0f);
  source.Play();
  Listen(0.2);
  source.PlayOneShot(shot, 0.5f);
  std::vector<float> heard = Listen(0.05);
  EXPECT_EQ(source.clip(), main);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(heard[0], 0.25f + 0.25f);
  heard = Listen(0.1);
  EXPECT_FLOAT_EQ(heard[heard.size() - 2], 0.25f);  // the one-shot is over, the main clip goes on

  // On a stopped source a one-shot sounds while the source stays stopped; Stop ends it.
  source.Stop();
  source.PlayOneShot(shot);
  heard = Listen(0.02);
  EXPECT_FLOAT_EQ(heard[0], 0.5f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  source.Stop();
  heard = Listen(0.02);
  EXPECT_EQ(ChannelEnergy(heard).first, 0.0);
}

TEST_F(AudioMixTest, OneShotsFollowPauseAndTheGlobalPause) {
  AudioSource& source = mixer_->CreateSource("shots");
  source.setPanStereo(-1.0f);
  source.PlayOneShot(ConstantClip("shot", 0.5f, 22050));
  Listen(0.1);
  source.Pause();
  EXPECT_EQ(ChannelEnergy(Listen(0.1)).first, 0.0);
  source.UnPause();
  EXPECT_GT(ChannelEnergy(Listen(0.1)).first, 0.0);
  mixer_->setPaused(true);
  EXPECT_EQ(ChannelEnergy(Listen(0.1)).first, 0.0);
  mixer_->setPaused(false);
  // 0.2 s of the 1 s shot were heard before: 0.8 s (35280 frames) are left.
  const std::vector<float> heard = Listen(1.0);
  EXPECT_GT(heard[2 * 35000], 0.0f);
  EXPECT_EQ(heard[2 * 35500], 0.0f);
}

TEST_F(AudioMixTest, ManyVoicesAreClampedNotWrapped) {
  for (float value : {0.9f, -0.9f}) {
    SCOPED_TRACE(value);
    std::vector<AudioSource*> sources;
    auto clip = ConstantClip("loud", value, 22050);
    for (int i = 0; i < 48; ++i) {
      AudioSource& source = mixer_->CreateSource("voice" + std::to_string(i));
      source.setClip(clip);
      source.setPanStereo(static_cast<float>(i % 3) - 1.0f);
      source.Play();
      sources.push_back(&source);
    }
    const std::vector<float> heard = Listen(0.1);
    for (float sample : heard) ASSERT_EQ(sample, value > 0 ? 1.0f : -1.0f);
    for (AudioSource* source : sources) mixer_->DestroySource(*source);
  }
  EXPECT_EQ(mixer_->sourceCount(), 0u);
}

TEST_F(AudioMixTest, VolumeChangesRampWhileSoundingAndJumpWhenSilent) {
  AudioSource& source = mixer_->CreateSource("fader");
  source.setClip(ConstantClip("one", 1.0f, 22050));
  source.setPanStereo(-1.0f);
  source.Play();
  Listen(0.1);
  source.setVolume(0.0f);
  std::vector<float> heard = Listen(0.1);
  EXPECT_GT(heard[0], 0.99f);       // no step down to silence
  EXPECT_EQ(heard[2 * 256], 0.0f);  // silent after the ramp

  // Volume 0 then play in the same frame (a fade-in): the first frame is silent, not the old volume.
  source.Stop();
  source.setVolume(1.0f);
  Listen(0.01);
  source.setVolume(0.0f);
  source.Play();
  heard = Listen(0.01);
  EXPECT_EQ(heard[0], 0.0f);
}

TEST_F(AudioMixTest, MuteSilencesButTimeRuns) {
  AudioSource& source = mixer_->CreateSource("muted");
  source.setClip(ConstantClip("one", 1.0f, 22050));
  source.setMute(true);
  source.Play();
  EXPECT_EQ(ChannelEnergy(Listen(0.2)).first, 0.0);
  EXPECT_FLOAT_EQ(source.time(), 0.2f);
  source.setMute(false);
  EXPECT_GT(ChannelEnergy(Listen(0.1)).first, 0.0);
}

}  // namespace
}  // namespace engine
