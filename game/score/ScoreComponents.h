#pragma once

// Registers the score components with the scene loader: GameScore, GameText and ScoreManager.
void RegisterScoreComponents();
