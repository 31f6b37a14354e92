#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the volcano is built: publishes its instance and hears the run's events.
class VolcanoController : public SingleInstanceBehaviour<VolcanoController> {};
