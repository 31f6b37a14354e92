#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the sound service is built: publishes its instance and hears the run's events.
class SoundManager : public SingleInstanceBehaviour<SoundManager> {};
