#pragma once

// Registers the save store with the scene loader: "SaveManager".
void RegisterSaveComponents();
