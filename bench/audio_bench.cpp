// Cost of the mix: 32 voices (pitched, panned, looping; half mono, half stereo) on the null device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"

namespace {

constexpr int kVoices = 32;

std::shared_ptr<const engine::AudioClip> Tone(int channels, double frequency) {
  std::vector<float> samples;
  for (int i = 0; i < 22050; ++i) {
    const auto value = static_cast<float>(0.1 * std::sin(2.0 * 3.14159265 * frequency * i / 22050.0));
    for (int c = 0; c < channels; ++c) samples.push_back(value);
  }
  return engine::AudioClip::FromPcm("tone", 22050, channels, std::move(samples));
}

struct Scene {
  engine::AudioMixer mixer{std::make_unique<engine::NullAudioDevice>()};
  std::vector<engine::AudioSource*> sources;

  Scene() {
    const auto mono = Tone(1, 330.0);
    const auto stereo = Tone(2, 440.0);
    for (int i = 0; i < kVoices; ++i) {
      engine::AudioSource& source = mixer.CreateSource("voice");
      source.setClip(i % 2 == 0 ? mono : stereo);
      source.setLoop(true);
      source.setPitch(0.9f + 1.1f * static_cast<float>(i) / kVoices);
      source.setPanStereo(static_cast<float>(i % 5) / 2.0f - 1.0f);
      source.setVolume(0.5f);
      source.Play();
      sources.push_back(&source);
    }
    mixer.Advance(0.01);
  }
};

// One second of audio per iteration: the time shown is the mixer's cost per second of sound.
void BM_MixOneSecond32Voices(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.mixer.Advance(1.0);
    benchmark::DoNotOptimize(scene.sources.front()->time());
  }
  state.counters["audio_s_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond32Voices)->Unit(benchmark::kMillisecond);

// One device block (512 frames, about 11.6 ms) per iteration, with a volume change on every voice as a
// game's fades would send: the cost of one audio callback, commands included.
void BM_MixCallbackBlock32Voices(benchmark::State& state) {
  Scene scene;
  float volume = 0.5f;
  for (auto _ : state) {
    volume = volume > 0.9f ? 0.1f : volume + 0.01f;
    for (engine::AudioSource* source : scene.sources) source->setVolume(volume);
    scene.mixer.Advance(512.0 / 44100.0);
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixCallbackBlock32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
