// Transport, position and pitch of sources, mixed on the null device so positions move exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

using testing::ConstantClip;

// Each test gets its own mixer and one source that already holds a one-second clip. Declaration
// order matters: source_ is a reference to something mixer_ creates, so mixer_ has to be built
// first.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioMixer mixer_{std::make_unique<NullAudioDevice>()};
  std::shared_ptr<const AudioClip> second_ = ConstantClip("second", 0.5f, 22050);  // 1 s at 22050 Hz
  AudioSource& source_ = mixer_.CreateSource("effect");

  void SetUp() override { source_.setClip(second_); }
};

TEST_F(AudioSourceTest, StopRewindsAtOnceAndAfterTheMix) {
  source_.Play();
  mixer_.Advance(0.25);
  EXPECT_TRUE(source_.isPlaying());
  EXPECT_FLOAT_EQ(source_.time(), 0.25f);

  source_.Stop();
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);
  // Reading again after another mix proves that a position coming back from the mix cannot restore
  // the 0.25 s from before the stop.
  mixer_.Advance(0.25);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsStoppedAtZero) {
  source_.Play();
  // 0.999 s is about 22028 of the 22050 clip frames, so the source has to report playing with some
  // 22 frames left.
  mixer_.Advance(0.999);
  EXPECT_TRUE(source_.isPlaying());
  EXPECT_GT(source_.time(), 0.99f);

  mixer_.Advance(0.001);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);

  // Ending in the middle of a long block ends the same way.
  source_.Play();
  // The block is 0.7 s longer than the clip. Without looping, the surplus must neither wrap to 0.7
  // nor leave the position at the end.
  mixer_.Advance(1.7);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchResamplesSoTheClipLastsOneOverPitch) {
  for (float pitch : {0.9f, 1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(pitch);
    // At pitch 2 the clip lasts 0.5 s, at pitch 0.9 about 1.11 s.
    const double duration = 1.0 / pitch;
    source_.setPitch(pitch);
    source_.Play();
    mixer_.Advance(duration / 2);
    EXPECT_NEAR(source_.time(), 0.5f, 1e-4f);  // time is the clip's own position
    // The last two advances straddle the end, 1 ms before it and 1 ms after it. Each pass ends
    // stopped at zero, which is where the next pitch has to start.
    mixer_.Advance(duration / 2 - 0.001);
    EXPECT_TRUE(source_.isPlaying());
    mixer_.Advance(0.002);
    EXPECT_FALSE(source_.isPlaying());
    EXPECT_EQ(source_.time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
  source_.setLoop(true);
  source_.Play();
  // One wrap: 1.25 s into a 1 s clip is position 0.25.
  mixer_.Advance(1.25);
  EXPECT_TRUE(source_.isPlaying());
  EXPECT_NEAR(source_.time(), 0.25f, 1e-5f);

  // The new pitch applies to a source that is already playing: 0.25 + 0.5 * 2 = 1.25, which wraps
  // to 0.25 again.
  source_.setPitch(2.0f);
  mixer_.Advance(0.5);  // one more second of clip
  EXPECT_NEAR(source_.time(), 0.25f, 1e-5f);
  EXPECT_TRUE(source_.isPlaying());
}

TEST_F(AudioSourceTest, TimeWriteSeeksInEveryState) {
  source_.Play();
  mixer_.Advance(0.1);
  // A seek reads back at once, before any mix, and playback then goes on from there: 0.6 + 0.1 =
  // 0.7.
  source_.setTime(0.6f);
  EXPECT_FLOAT_EQ(source_.time(), 0.6f);
  mixer_.Advance(0.1);
  EXPECT_NEAR(source_.time(), 0.7f, 1e-5f);
  EXPECT_TRUE(source_.isPlaying());

  source_.Pause();
  // A seek while paused moves the position but does not resume, so the half second mixed next
  // leaves it at 0.2.
  source_.setTime(0.2f);
  mixer_.Advance(0.5);
  EXPECT_FLOAT_EQ(source_.time(), 0.2f);
  EXPECT_FALSE(source_.isPlaying());

  source_.Stop();
  // Stop rewinds, so a start position has to be set after it. Play on a stopped source begins
  // there: 0.4 + 0.1 = 0.5.
  source_.setTime(0.4f);
  EXPECT_FLOAT_EQ(source_.time(), 0.4f);
  source_.Play();
  mixer_.Advance(0.1);
  EXPECT_NEAR(source_.time(), 0.5f, 1e-5f);

  // Out of range: kept within the clip; at the very end a play ends at once.
  source_.setTime(-3.0f);
  EXPECT_EQ(source_.time(), 0.0f);
  // NaN compares false with both bounds, so a plain range check could let it through.
  source_.setTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source_.time(), 0.0f);
  // The source is still playing here. 7 s is cut to the clip length of 1 s, and the next mix finds
  // nothing left, stops it and rewinds.
  source_.setTime(7.0f);
  EXPECT_FLOAT_EQ(source_.time(), 1.0f);
  mixer_.Advance(0.01);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);
}

TEST_F(AudioSourceTest, PrimedSourceStaysSilentUntilPlayedOn) {
  // Set the position, play and pause at once: reads as paused at that position before any mix.
  source_.setTime(0.5f);
  // No mix runs between these calls, so the state and position checked next must follow from the
  // requests alone.
  source_.Play();
  source_.Pause();
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_FLOAT_EQ(source_.time(), 0.5f);
  // A full clip length passes, so a source that was really running would have ended and rewound.
  mixer_.Advance(1.0);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_FLOAT_EQ(source_.time(), 0.5f);

  source_.Play();  // a paused source plays on rather than restarting
  mixer_.Advance(0.25);
  EXPECT_TRUE(source_.isPlaying());
  EXPECT_FLOAT_EQ(source_.time(), 0.75f);

  source_.Play();  // a playing source restarts
  EXPECT_EQ(source_.time(), 0.0f);
  mixer_.Advance(0.1);
  EXPECT_NEAR(source_.time(), 0.1f, 1e-5f);
}

TEST_F(AudioSourceTest, RequestsThatDoNotApplyChangeNothing) {
  source_.Pause();  // stopped: stays stopped
  EXPECT_FALSE(source_.isPlaying());
  source_.UnPause();  // not paused: does not start
  mixer_.Advance(0.2);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);

  // A source without a clip ignores both Play and a seek. Asking for a clip of zero frames gives
  // it nothing to play either.
  AudioSource& empty = mixer_.CreateSource("empty");
  empty.Play();
  empty.setTime(0.3f);
  EXPECT_FALSE(empty.isPlaying());
  empty.setClip(ConstantClip("nothing", 0.0f, 0));
  empty.Play();
  mixer_.Advance(0.1);
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_EQ(empty.time(), 0.0f);
}

TEST_F(AudioSourceTest, NewClipStopsAndRewinds) {
  source_.Play();
  mixer_.Advance(0.3);
  auto longer = ConstantClip("longer", 0.5f, 44100);
  source_.setClip(longer);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_EQ(source_.time(), 0.0f);
  source_.Play();
  // 1.5 s lies past the end of the first clip, so still playing here proves that the new 2 s clip
  // (44100 / 22050) is in use.
  mixer_.Advance(1.5);
  EXPECT_TRUE(source_.isPlaying());
  EXPECT_FLOAT_EQ(source_.time(), 1.5f);
  EXPECT_EQ(source_.clip(), longer);
}

TEST_F(AudioSourceTest, GlobalPauseFreezesEverySource) {
  AudioSource& other = mixer_.CreateSource("other");
  other.setClip(ConstantClip("long", 0.5f, 4 * 22050));
  source_.Play();
  other.Play();
  mixer_.Advance(0.2);

  // A global pause is separate from a source's own Pause: positions hold still while isPlaying
  // stays true. The paused second is not made up later, so 0.2 + 0.3 gives 0.5.
  mixer_.setPaused(true);
  mixer_.Advance(1.0);
  EXPECT_FLOAT_EQ(source_.time(), 0.2f);
  EXPECT_FLOAT_EQ(other.time(), 0.2f);
  EXPECT_TRUE(source_.isPlaying());

  mixer_.setPaused(false);
  mixer_.Advance(0.3);
  EXPECT_FLOAT_EQ(source_.time(), 0.5f);
  EXPECT_FLOAT_EQ(other.time(), 0.5f);
}

TEST_F(AudioSourceTest, NullDeviceAdvancesByTheFrameClockWithoutDrift) {
  source_.setClip(ConstantClip("long", 0.5f, 10 * 22050));
  source_.Play();
  // A frame is exactly 735 clip frames (22050 / 30), but 1/30 has no exact float value. The exact
  // comparisons demand that the rounding does not add up, neither over 30 frames nor over 240.
  for (int frame = 0; frame < 30; ++frame) mixer_.Advance(1.0f / 30.0f);
  EXPECT_EQ(source_.time(), 1.0f);
  for (int frame = 0; frame < 7 * 30; ++frame) mixer_.Advance(1.0f / 30.0f);
  EXPECT_EQ(source_.time(), 8.0f);
}

TEST_F(AudioSourceTest, BadValuesAreKeptInRange) {
  source_.setVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source_.volume(), 1.0f);
  source_.setVolume(-0.2f);  // a fade overshooting below 0
  EXPECT_EQ(source_.volume(), 0.0f);
  source_.setVolume(3.0f);
  EXPECT_EQ(source_.volume(), 1.0f);
  source_.setPanStereo(-9.0f);
  EXPECT_EQ(source_.panStereo(), -1.0f);
  // Negative pitch becomes 0 rather than playing backwards. The end of this test relies on that 0.
  source_.setPitch(-1.0f);
  EXPECT_EQ(source_.pitch(), 0.0f);
  source_.PlayOneShot(nullptr);
  source_.Play();
  mixer_.Advance(0.1);
  EXPECT_EQ(source_.time(), 0.0f);  // pitch 0 holds the position
  EXPECT_TRUE(source_.isPlaying());
}

TEST(AudioMixerQueueTest, RequestsBeyondTheQueueWaitInOrder) {
  // Twenty sources make several requests each before the first Advance, far more than a queue of
  // two can hold, so the rest has to wait without being lost or reordered.
  AudioMixer mixer(std::make_unique<NullAudioDevice>(), {.sampleRate = 44100, .queueCapacity = 2});
  auto clip = ConstantClip("clip", 0.5f, 22050);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 20; ++i) {
    AudioSource& source = mixer.CreateSource("s" + std::to_string(i));
    source.setClip(clip);
    source.setLoop(true);
    source.setTime(0.1f * static_cast<float>(i % 5));
    source.Play();
    // Stop directly follows Play. Swapping the two would leave the even sources playing.
    if (i % 2 == 0) source.Stop();
    sources.push_back(&source);
  }
  mixer.Advance(0.25);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sources[i]->isPlaying(), i % 2 == 1);
    // Source 7, for example, starts at 0.2 and reads 0.45. The latest start is 0.4, so no source
    // reaches the loop point.
    const float expected = i % 2 == 1 ? 0.1f * static_cast<float>(i % 5) + 0.25f : 0.0f;
    EXPECT_NEAR(sources[i]->time(), expected, 1e-5f);
  }
  mixer.DestroySource(*sources[3]);
  EXPECT_EQ(mixer.sourceCount(), 19u);
}

}  // namespace
}  // namespace engine
