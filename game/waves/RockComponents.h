#pragma once

// Registers the rock field's components (the field, the rock factory, the four ordinary rocks) and the
// continue panel's DeathAd with the component registry. Safe to call again.
void RegisterRockComponents();
