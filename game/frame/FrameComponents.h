#pragma once

// Registers the run frame's components (bus, root, intro, touch, goal, balance) for scene files.
void RegisterFrameComponents();
