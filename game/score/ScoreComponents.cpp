/*
 * Each component lists its scene fields in its own Register; this calls the three.
 */
#include "game/score/ScoreComponents.h"

#include "game/score/GameScore.h"
#include "game/score/GameText.h"
#include "game/score/ScoreManager.h"

void RegisterScoreComponents() {
  GameScore::Register();
  GameText::Register();
  ScoreManager::Register();
}
