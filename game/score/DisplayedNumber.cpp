/*
 * Reads and writes go to the display while its pointer is set, so Detach must run before that
 * pointer is cleared.
 */
#include "game/score/DisplayedNumber.h"

#include "game/score/GameScore.h"

DisplayedNumber::operator int() const { return display_ ? display_->score : value_; }

DisplayedNumber& DisplayedNumber::operator=(int value) {
  value_ = value;
  if (display_) display_->score = value;
  return *this;
}

void DisplayedNumber::Detach() {
  if (display_) value_ = display_->score;
}
