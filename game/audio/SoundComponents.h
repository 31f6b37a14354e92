#pragma once

// Registers the sound components with the scene loader: SoundSource, SoundGroup, SoundManager,
// playSound and GuiButtonSound.
void RegisterSoundComponents();
