/*
 * Update splits the number into places and then sets the digits from the units leftwards, one
 * width apart. The split comes first, because the count of digits placed and the centring both
 * depend on numberDigits.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/score/GameScore.h"

// 4072 gives 2, 7, 0, 4 and 0, with four digits in use; 0 still uses one.
void GameScore::ScoreRenderer::UpdateNumber(int score) {
  // Division and remainder truncate toward zero.
  number0 = score % 10;
  number1 = score % 100 / 10;
  number2 = score % 1000 / 100;
  number3 = score % 10000 / 1000;
  number4 = score / 10000;
  if (score >= 10000)
    numberDigits = 5;
  else if (score >= 1000)
    numberDigits = 4;
  else if (score >= 100)
    numberDigits = 3;
  else if (score >= 10)
    numberDigits = 2;
  else
    numberDigits = 1;
}

int GameScore::ScoreRenderer::DigitValue(int place) const {
  switch (place) {
    case 0:
      return number0;
    case 1:
      return number1;
    case 2:
      return number2;
    case 3:
      return number3;
    default:
      return number4;
  }
}

void GameScore::ScoreRenderer::Update(int score, const std::vector<engine::Animator*>& numbers, float posX, float posY,
                                      float width, int alignment) {
  UpdateNumber(score);
  position.y = posY;
  position.z = 0;
  if (alignment != CENTERED && alignment != RIGHT_ALIGNED) return;
  // A smaller pool fills the lowest places first.
  const int placed = std::min(numberDigits, static_cast<int>(numbers.size()));
  for (int k = 0; k < placed; ++k) {
    engine::Animator* digit = numbers[static_cast<std::size_t>(k)];
    if (!digit) continue;
    // Three digits centred on 0 with a width of 2 go to 2, 0 and -2; right-aligned they go to 0,
    // -2 and -4.
    if (alignment == CENTERED)
      position.x = posX + (static_cast<float>(numberDigits - 1) / 2.0f - static_cast<float>(k)) * width;
    else
      position.x = posX - static_cast<float>(k) * width;
    digit->transform().setPosition(position);
    digit->SetFloat("value", static_cast<float>(DigitValue(k)));
  }
}
