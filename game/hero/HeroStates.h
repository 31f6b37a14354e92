#pragma once

// The head and hand states the hero's animation clips ask for (through CharacterManager).
enum class HeadState {
  _Default = 0,
  _SmugBlink = 1,
  _SmugRight = 2,
  _SmugLeft = 3,
  _SmugCenter = 4,
  _PullingLeft = 5,
  _PullingRight = 6,
  _Left = 7,
  _Right = 8,
  _Angry = 9,
  _LeftFast = 10,
  _RightFast = 11,
  _Scared2Right = 12,
  _Scared2Left = 13,
  _Scared = 14,
  _Blink = 15,
  _PandaDeath_4 = 16,
  _PandaDeath_4_2 = 17,
  _PandaDeath_4_3 = 18,
  _PandaBurn1 = 19,
  _PandaBurn2 = 20,
  _PandaBurn3 = 21,
};

enum class HandState {
  _Default = 0,
  _PandaYay1 = 1,
  _PandaYay2 = 2,
  _PandaYay3 = 3,
  _PandaYay4 = 4,
  // No sprite is defined for it.
  _RightHand = 5,
};
