#pragma once

// Registers the hero's components (stalk, panda, characters and skins, the panda's helpers, the rocks'
// scared triggers and the trigger power-up button) with the component registry. Safe to call again.
void RegisterHeroComponents();
