#pragma once

#include <functional>
#include <vector>

namespace synth {

// A mono buffer of float samples being built up.
class Sound {
 public:
  Sound() = default;
  Sound(int sampleRate, double seconds);
  // `seconds` of samples from generator(t), t in seconds.
  static Sound Generate(int sampleRate, double seconds, const std::function<double(double)>& generator);

  int sampleRate() const { return sampleRate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `other` (same rate) starting at `at` seconds times `gain`, growing this sound as needed.
  void Mix(const Sound& other, double at, double gain = 1.0);
  void Scale(double gain);
  // Runs every sample through a processor (a filter, an echo, a waveshaper).
  void Apply(const std::function<double(double)>& processor);
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  // Keeps `seconds` (cuts or pads with silence).
  void Resize(double seconds);

  double Peak() const;
  double Rms() const;
  // Scales the sound so its peak sits at `peakDecibels` below full scale (headroom, never clipping).
  void Normalize(double peakDecibels);
  // Scales the sound to the given RMS level, then bends peaks above two thirds of `ceiling` smoothly
  // under it (a soft limiter), so clips of one playlist sound equally loud without clipping.
  void MatchLoudness(double rms, double ceiling);
  // Blends the last `crossfade` seconds into the start and drops them, so playing it in a loop has
  // no seam.
  void MakeLoop(double crossfade);

 private:
  int sampleRate_ = 22050;
  std::vector<float> samples_;
};

}  // namespace synth
