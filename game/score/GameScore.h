#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Drawable;
class Transform;
}  // namespace engine

// A whole number drawn with animated digit sprites taken from a pool made once at creation, centred on a
// point or right-aligned to it, at most five digit positions. Each digit is a copy of `numberTemplate`
// whose animator's real parameter "value" selects the digit drawn. Laid out only when its owner asks.
class GameScore : public engine::Component {
 public:
  static constexpr int CENTERED = 0;
  static constexpr int RIGHT_ALIGNED = 1;
  static constexpr int LEFT_ALIGNED = 2;

  // Splits a number into its digit places and places the digits of a pool.
  class ScoreRenderer {
   public:
    // The world position given to the digit being placed.
    engine::Vec3 position{};
    int number0 = 0;
    int number1 = 0;
    int number2 = 0;
    int number3 = 0;
    // The number divided by 10,000, not reduced to one digit.
    int number4 = 0;
    // Digit positions in use, 1 to 5.
    int numberDigits = 1;

    void UpdateNumber(int score);
    // Moves pool digit k (0 the units) to its place and gives it its value; LEFT_ALIGNED (or any other
    // alignment) places nothing. Digits beyond the ones in use are left where they are.
    void Update(int score, const std::vector<engine::Animator*>& numbers, float posX, float posY, float width,
                int alignment);

   private:
    int DigitValue(int place) const;
  };

  // Scene values: the template of one digit (assets/templates) and how many copies the pool holds.
  std::string numberTemplate;
  int maxNumbers = 5;

  // The pool, in creation order; digit 0 always draws the units.
  std::vector<engine::Animator*> numbers;
  // World-space width of one digit at the current scale: the step between digit positions.
  float numberWidth = 0;
  ScoreRenderer numberRenderer;
  bool hidden = true;
  bool isScaled = false;
  // The number to draw; written directly by the countdown.
  int score = 0;
  // A digit copy that is never shown, measured for numberWidth.
  engine::Transform* zero = nullptr;

  // The number to draw; setting it draws nothing by itself.
  int Score() const { return score; }
  void Score(int value) { score = value; }

  // Lays the current number out; visibility stays as it is.
  void _Update(float posX, float posY, int alignment);
  // Switches the renderers of every pool digit, used or not.
  void Toggle(bool enabled);
  // Number 0 and every pool digit parked; visibility and drawn values stay.
  void Reset();
  // Applies a scale factor once; a second Scale before DeScale does nothing, whatever its factor.
  void Scale(float scale);
  void DeScale();

  void OnCreate() override;

  static void Register();

 private:
  // A copy of the digit template, parked, its renderers switched off and listed in `drawn`; nullptr (logged)
  // when it cannot be made.
  engine::Animator* MakeDigit(std::vector<engine::Drawable*>& drawn);
  void SetDigitScale(float scale);
  void MeasureWidth();

  // The renderers of each pool digit (in pool order) and of `zero`.
  std::vector<std::vector<engine::Drawable*>> renderers_;
  std::vector<engine::Drawable*> zeroRenderers_;
};
