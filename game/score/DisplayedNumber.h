#pragma once

class GameScore;

// A number read and written as an int that lives in a digit display (GameScore::score) while the display
// exists, and in itself before it is made and after it is gone.
//   static inline GameScore* score = nullptr;
//   static inline DisplayedNumber Score{score};
class DisplayedNumber {
 public:
  explicit DisplayedNumber(GameScore* const& display) : display_(display) {}
  DisplayedNumber(const DisplayedNumber&) = delete;
  DisplayedNumber& operator=(const DisplayedNumber& other) { return *this = static_cast<int>(other); }

  operator int() const;  // NOLINT: reads as the number it holds
  DisplayedNumber& operator=(int value);
  DisplayedNumber& operator+=(int value) { return *this = static_cast<int>(*this) + value; }

  // Keeps the display's number before the display goes away.
  void Detach();

 private:
  GameScore* const& display_;
  int value_ = 0;
};
