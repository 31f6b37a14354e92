/*
 * Holds one run of float samples at a fixed rate and edits it in place. Lengths and positions
 * given in seconds become sample counts through the rate, and the level methods measure the whole
 * sound before scaling it. Mixing does not limit the sum, so peaks can pass 1 until Normalize or
 * MatchLoudness brings them down.
 */
#include "tools/synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Sound::Sound(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f) {}

Sound Sound::Generate(int sampleRate, double seconds, const std::function<double(double)>& generator) {
  Sound sound(sampleRate, seconds);
  for (std::size_t i = 0; i < sound.samples_.size(); ++i) {
    sound.samples_[i] = static_cast<float>(generator(static_cast<double>(i) / sampleRate));
  }
  return sound;
}

void Sound::Mix(const Sound& other, double at, double gain) {
  // Rounds to the nearest sample. Samples are added index by index with no rate conversion, so
  // both sounds need the same rate.
  const auto start = static_cast<std::size_t>(std::max(0.0, at) * sampleRate_ + 0.5);
  if (samples_.size() < start + other.samples_.size()) samples_.resize(start + other.samples_.size(), 0.0f);
  for (std::size_t i = 0; i < other.samples_.size(); ++i) {
    samples_[start + i] += static_cast<float>(other.samples_[i] * gain);
  }
}

void Sound::Scale(double gain) {
  for (float& sample : samples_) sample = static_cast<float>(sample * gain);
}

void Sound::Apply(const std::function<double(double)>& processor) {
  for (float& sample : samples_) sample = static_cast<float>(processor(sample));
}

void Sound::FadeIn(double seconds) {
  const auto count = std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate_));
  for (std::size_t i = 0; i < count; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Sound::FadeOut(double seconds) {
  const auto count = std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate_));
  const std::size_t start = samples_.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    // The last sample reaches exactly zero: a count of 4 gives 0.75, 0.5, 0.25, 0.
    samples_[start + i] *= static_cast<float>(count - i - 1) / static_cast<float>(count);
  }
}

void Sound::Resize(double seconds) {
  samples_.resize(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate_), 0.0f);
}

double Sound::Peak() const {
  double peak = 0.0;
  for (float sample : samples_) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

double Sound::Rms() const {
  if (samples_.empty()) return 0.0;
  double sum = 0.0;
  for (float sample : samples_) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples_.size()));
}

void Sound::Normalize(double peakDecibels) {
  const double peak = Peak();
  if (peak <= 0.0) return;
  // Caps the target at -0.1 dB, about 0.989 of full scale.
  Scale(std::pow(10.0, std::min(peakDecibels, -0.1) / 20.0) / peak);
}

void Sound::MatchLoudness(double rms, double ceiling) {
  const double current = Rms();
  if (current <= 0.0) return;
  Scale(rms / current);
  // Only peaks above two thirds of the ceiling are bent, and tanh keeps them from passing it. With
  // a ceiling of 0.9 the knee is 0.6, and 0.9 becomes 0.6 + 0.3 * tanh(1), about 0.83. The bend
  // can leave the final RMS below the target.
  const double knee = ceiling * 2.0 / 3.0;
  const double room = ceiling - knee;
  for (float& sample : samples_) {
    const double magnitude = std::abs(sample);
    if (magnitude <= knee) continue;
    const double bent = knee + room * std::tanh((magnitude - knee) / room);
    sample = static_cast<float>(std::copysign(bent, static_cast<double>(sample)));
  }
}

void Sound::MakeLoop(double crossfade) {
  const auto fade = static_cast<std::size_t>(crossfade * sampleRate_);
  if (fade == 0 || samples_.size() <= 2 * fade) return;
  const std::size_t length = samples_.size() - fade;
  // Blends the samples cut from the end into the start. Sample 0 becomes the old samples_[length],
  // which directly followed the new last sample, so the loop joins smoothly; sine and cosine keep
  // the power even for unrelated material.
  for (std::size_t i = 0; i < fade; ++i) {
    const double position = static_cast<double>(i) / static_cast<double>(fade);
    const double head = std::sin(0.5 * std::numbers::pi * position);
    const double tail = std::cos(0.5 * std::numbers::pi * position);
    samples_[i] = static_cast<float>(samples_[i] * head + samples_[length + i] * tail);
  }
  samples_.resize(length);
}

}  // namespace synth
