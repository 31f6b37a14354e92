/*
 * Turns time in seconds into gains: the note envelope, an exponential fall and a smooth ramp, all
 * plain functions of time that keep no state.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

double HeldLevel(const Adsr& envelope, double t) {
  if (t < envelope.attack) return t / envelope.attack;
  t -= envelope.attack;
  if (t < envelope.decay) return 1.0 - (1.0 - envelope.sustain) * t / envelope.decay;
  return envelope.sustain;
}

}  // namespace

double Adsr::Level(double t, double held) const {
  if (t < 0.0) return 0.0;
  if (t < held) return HeldLevel(*this, t);
  // A note held for 2.5 ms of a 5 ms attack fades from 0.5, not from the sustain level.
  const double fromLevel = HeldLevel(*this, held);
  if (release <= 0.0) return 0.0;
  return std::max(0.0, fromLevel * (1.0 - (t - held) / release));
}

double Decay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }

double Rise(double t, double start, double end) {
  // The two tests leave only times strictly between start and end, so equal ends never cause a
  // division by zero.
  if (t <= start) return 0.0;
  if (t >= end) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * (t - start) / (end - start));
}

}  // namespace synth
