#pragma once

namespace synth {

// Attack-decay-sustain-release envelope with linear segments; times in seconds.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;

  // Level at time t of a note held for `held` seconds (the release starts from the level reached then).
  double Level(double t, double held) const;
  // Length of a note held for `held` seconds, release included.
  double Length(double held) const { return held + release; }
};

// exp(-t / tau): the usual decay of struck and plucked sounds.
double Decay(double t, double tau);

// Smooth 0 -> 1 over [start, end] (raised cosine), 0 before and 1 after.
double Rise(double t, double start, double end);

}  // namespace synth
