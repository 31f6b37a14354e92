// The mix on its own thread while the main thread makes requests and reads positions. Built to be run
// under ThreadSanitizer as well (a build with -DMORVO_SANITIZE=thread).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SpscQueue.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

using testing::ConstantClip;

// A device whose own thread pulls small blocks as fast as it can, like a sound card running ahead.
class ThreadedDevice final : public AudioDevice {
 public:
  ~ThreadedDevice() override { Stop(); }
  bool Open(int /*preferredSampleRate*/) override { return true; }
  void Start(AudioRenderer& renderer) override {
    thread_ = std::thread([this, &renderer] {
      std::vector<float> block(2 * 64);
      while (!stop_.load(std::memory_order_acquire)) {
        renderer.Render(block.data(), 64);
        blocks_.fetch_add(1, std::memory_order_release);
      }
    });
  }
  void Stop() override {
    stop_.store(true, std::memory_order_release);
    if (thread_.joinable()) thread_.join();
  }
  int sampleRate() const override { return 44100; }
  void Advance(double /*seconds*/) override {}
  bool rendersOnCaller() const override { return false; }
  const char* name() const override { return "threaded"; }

  // Waits until the mix thread has rendered `count` more blocks.
  void WaitBlocks(int count) const {
    const long target = blocks_.load(std::memory_order_acquire) + count;
    while (blocks_.load(std::memory_order_acquire) < target) std::this_thread::yield();
  }

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<long> blocks_{0};
};

TEST(AudioThreadingTest, RequestsAndPositionsCrossThreadsSafely) {
  auto device = std::make_unique<ThreadedDevice>();
  ThreadedDevice& thread = *device;
  AudioMixer mixer(std::move(device));
  auto longClip = ConstantClip("long", 0.2f, 22050 * 60);
  auto shortClip = ConstantClip("short", 0.2f, 64);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 8; ++i) {
    AudioSource& source = mixer.CreateSource("s" + std::to_string(i));
    source.setClip(longClip);
    source.setLoop(true);
    source.Play();
    sources.push_back(&source);
  }
  for (int round = 0; round < 3000; ++round) {
    AudioSource& source = *sources[static_cast<std::size_t>(round) % sources.size()];
    source.setVolume(static_cast<float>(round % 10) / 10.0f);
    source.setPanStereo(static_cast<float>(round % 3) - 1.0f);
    source.setPitch(1.0f + static_cast<float>(round % 5) / 5.0f);
    if (round % 7 == 0) source.PlayOneShot(shortClip, 0.5f);
    if (round % 11 == 0) source.setClip(round % 22 == 0 ? shortClip : longClip);
    if (round % 13 == 0) source.Play();
    if (round % 17 == 0) source.Pause();
    if (round % 19 == 0) source.setTime(0.5f);
    const float time = source.time();
    ASSERT_GE(time, 0.0f);
    ASSERT_LE(time, static_cast<float>(source.clip()->length()));
    if (round % 101 == 0) {
      mixer.DestroySource(source);
      sources[static_cast<std::size_t>(round) % sources.size()] = &mixer.CreateSource("again");
      sources[static_cast<std::size_t>(round) % sources.size()]->setClip(longClip);
    }
    mixer.Advance(0);  // frees what the mix thread handed back
  }

  // A short clip started on the main thread is seen to end once the mix has run past it (requests the
  // full queue held back go over as the frames pass).
  AudioSource& blip = mixer.CreateSource("blip");
  blip.setClip(shortClip);
  blip.Play();
  EXPECT_TRUE(blip.isPlaying());
  for (int frame = 0; frame < 10000 && blip.isPlaying(); ++frame) {
    mixer.Advance(0);
    thread.WaitBlocks(1);
  }
  EXPECT_FALSE(blip.isPlaying());
  EXPECT_EQ(blip.time(), 0.0f);
}

TEST(SpscQueueTest, DeliversEveryItemOnceInOrderAcrossThreads) {
  SpscQueue<int> queue(8);
  constexpr int kItems = 200000;
  std::thread producer([&] {
    for (int i = 0; i < kItems; ++i) {
      while (!queue.TryPush(i)) std::this_thread::yield();
    }
  });
  int expected = 0;
  while (expected < kItems) {
    int item = -1;
    if (queue.TryPop(item)) {
      ASSERT_EQ(item, expected);
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  int extra = 0;
  EXPECT_FALSE(queue.TryPop(extra));
}

}  // namespace
}  // namespace engine
