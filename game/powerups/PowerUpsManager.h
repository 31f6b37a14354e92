#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the power-ups is built: publishes its instance and hears the run's events.
class PowerUpsManager : public SingleInstanceBehaviour<PowerUpsManager> {};
