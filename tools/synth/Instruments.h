#pragma once

#include <cstdint>

#include "tools/synth/Sound.h"

namespace synth {

// Pitched voices: frequency in Hz, held seconds, velocity 0..1. Each sound includes its release tail.
Sound Pluck(int rate, double frequency, double held, double velocity, std::uint64_t seed = 7);  // plucked string
Sound Bell(int rate, double frequency, double held, double velocity);                           // FM bell
Sound Lead(int rate, double frequency, double held, double velocity);                           // square lead
Sound Flute(int rate, double frequency, double held, double velocity, std::uint64_t seed = 11);
Sound Bass(int rate, double frequency, double held, double velocity, double brightness);
Sound Pad(int rate, double frequency, double held, double velocity);

// Drums: velocity 0..1.
Sound Kick(int rate, double velocity);
Sound Snare(int rate, double velocity, std::uint64_t seed = 3);
Sound HiHat(int rate, double velocity, bool open, std::uint64_t seed = 5);
Sound Taiko(int rate, double velocity, std::uint64_t seed = 9);
Sound Shaker(int rate, double velocity, std::uint64_t seed = 13);
Sound Crash(int rate, double velocity, std::uint64_t seed = 17);

}  // namespace synth
