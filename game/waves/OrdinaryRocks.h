/*
 * Gives each ordinary rock its width and kind code; all behaviour comes from Rock. Type() must
 * match the code RockFactory uses to choose the template, or the factory logs a mismatch.
 */
#pragma once

#include "game/waves/Rock.h"

// The four ordinary kinds: one to four columns wide.
class SmallRock : public Rock {
 public:
  int Size() const override { return 1; }
  int Type() const override { return TYPE_ROCK_SMALL; }
};

class MediumRock : public Rock {
 public:
  int Size() const override { return 2; }
  int Type() const override { return TYPE_ROCK_MEDIUM; }
};

class BigRock : public Rock {
 public:
  int Size() const override { return 3; }
  int Type() const override { return TYPE_ROCK_BIG; }
};

class GiantRock : public Rock {
 public:
  int Size() const override { return 4; }
  int Type() const override { return TYPE_ROCK_GIANT; }
};
