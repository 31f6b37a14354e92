#pragma once

#include "app/CommandLine.h"

// Sets up the engine for the game (folders, seed, trace, scenes) and runs it with the chosen back
// end. Returns the process exit code.
int RunGame(const CommandLine& commandLine);
