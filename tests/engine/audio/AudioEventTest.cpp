/*
 * Sends requests to one audio source and its mixer and compares everything the listener hears with
 * a fixed list. The list is compared as a whole, so a missing, extra or misplaced report fails the
 * test. It runs on the null device, where time moves just through Advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

class RecordingListener final : public AudioEventListener {
 public:
  // Writes one line per event: kind, source, clip, value.
  void OnAudioEvent(const AudioEvent& event) override {
    std::ostringstream line;
    line << ToString(event.kind) << ' ' << event.source << ' ' << event.clip << ' ' << event.value;
    lines.push_back(line.str());
  }
  std::vector<std::string> lines;
};

TEST(AudioEventTest, EveryRequestIsReportedWithTheSourcesName) {
  AudioMixer mixer(std::make_unique<NullAudioDevice>());
  RecordingListener listener;
  mixer.setEventListener(&listener);
  AudioSource& music = mixer.CreateSource("music");
  // Setting the clip has no line in the expected list, so it must not report anything.
  music.setClip(testing::ConstantClip("theme", 0.5f, 22050));

  music.setVolume(0.5f);
  music.setVolume(0.5f);  // unchanged: not reported
  music.Play();
  // Moves playback on, which is where the 0.25 in the next two reports comes from.
  mixer.Advance(0.25);
  music.Pause();
  music.UnPause();
  music.setTime(0.5f);
  music.setPitch(1.5f);
  music.setPanStereo(-1.0f);
  music.setMute(true);
  music.PlayOneShot(testing::ConstantClip("hit", 0.5f, 100), 0.3f);
  music.Stop();
  mixer.setPaused(true);

  // The one-shot reports its own clip, not the source's. Stop still gives 0.5, as no time passed
  // after the seek. The global pause has neither source nor clip, which leaves three spaces in a
  // row.
  EXPECT_EQ(listener.lines, (std::vector<std::string>{
                                "volume music theme 0.5",
                                "play music theme 0",
                                "pause music theme 0.25",
                                "unpause music theme 0.25",
                                "seek music theme 0.5",
                                "pitch music theme 1.5",
                                "pan music theme -1",
                                "mute music theme 1",
                                "oneshot music hit 0.3",
                                "stop music theme 0.5",
                                "global_pause   1",
                            }));
}

}  // namespace
}  // namespace engine
