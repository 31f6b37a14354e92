#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the exotic phases is built: publishes its instance and hears the run's events.
class ExoticManager : public SingleInstanceBehaviour<ExoticManager> {};
