#pragma once

// Registers every component type the scenes may name.
void RegisterGameComponents();
