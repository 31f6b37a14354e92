#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the game-over rival list is built: publishes its instance and hears the run's events.
class GameOverRivalsManager : public SingleInstanceBehaviour<GameOverRivalsManager> {};
