// Digit displays: layouts, the pool, scaling and bad templates.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/score/GameScore.h"
#include "game/score/ScoreComponents.h"

namespace {

// The x at which digits wait while no number uses them; the tests read it as "not placed".
constexpr float kParkedX = -50;

// Gives each test a world of its own and collects logged errors, so a test can demand that there
// are none or that a bad template was reported.
class GameScoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // UnitDigit: one white square 1 unit wide whose animator has "value" (default -1).
    engine::Paths::SetAssetsDir(MORVO_TEST_DATA_DIR);
    engine::SceneRenderer::RegisterComponents();
    engine::RegisterAnimationComponents();
    RegisterScoreComponents();
    // The sink captures this fixture, so it must not outlive it. The previous sink is kept for
    // TearDown to put back.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }
  // Restored before the fixture's members are destroyed, so nothing logged later can reach a dead
  // errors_.
  void TearDown() override { engine::Log::SetSink(previousSink_); }

  // The component is added inside a batch so that its template and pool size are set before it
  // builds its digits. Without the batch it would start up with its defaults.
  GameScore& Make(int maxNumbers = 5, std::string numberTemplate = "UnitDigit") {
    engine::GameObject& object = world_.CreateObject("Score" + std::to_string(made_++));
    world_.BeginBatch();
    auto& display = object.AddComponent<GameScore>();
    display.numberTemplate = std::move(numberTemplate);
    display.maxNumbers = maxNumbers;
    world_.EndBatch();
    return display;
  }

  // k is the place in the pool, and digit 0 is the units digit, the rightmost one.
  static engine::Vec3 Where(const GameScore& display, int k) {
    return display.numbers[static_cast<std::size_t>(k)]->transform().position();
  }
  // Reads the number last given to the digit's animator. It is -1 for a digit that has not been
  // given one.
  static float Value(const GameScore& display, int k) {
    return display.numbers[static_cast<std::size_t>(k)]->GetFloat("value");
  }
  // A missing renderer is told apart from a disabled one, so a digit without any picture can't
  // pass as properly hidden.
  enum class Drawn { None, Off, On };
  static Drawn Renderer(const engine::Transform& digit) {
    const auto* renderer = digit.gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) return Drawn::None;
    return renderer->enabled() ? Drawn::On : Drawn::Off;
  }
  static Drawn Renderer(const GameScore& display, int k) {
    return Renderer(display.numbers[static_cast<std::size_t>(k)]->transform());
  }

  engine::World world_;
  std::vector<std::string> errors_;
  engine::Log::Sink previousSink_;
  int made_ = 0;
};

// Five digits plus one extra copy, zero, from which the width is measured: six children in all.
// They start hidden and parked, so a display can't be seen before it is laid out and toggled on.
TEST_F(GameScoreTest, CreationMakesAHiddenParkedPoolAndMeasuresTheDigit) {
  GameScore& display = Make();
  ASSERT_EQ(display.numbers.size(), 5u);
  ASSERT_NE(display.zero, nullptr);
  EXPECT_TRUE(display.hidden);
  EXPECT_FALSE(display.isScaled);
  EXPECT_FLOAT_EQ(display.numberWidth, 1.0f);
  EXPECT_EQ(display.gameObject().transform().childCount(), 6);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(display.numbers[static_cast<std::size_t>(k)]->transform().parent(), &display.transform());
    EXPECT_FLOAT_EQ(Where(display, k).x, kParkedX);
    EXPECT_FLOAT_EQ(Where(display, k).y, -50);
    EXPECT_EQ(Renderer(display, k), Drawn::Off);
  }
  EXPECT_EQ(Renderer(*display.zero), Drawn::Off);
  EXPECT_TRUE(errors_.empty());
}

// One number and the layout expected for it. The length of digits is also the expected digit
// count.
struct LayoutCase {
  int score;
  int alignment;
  float posX;
  // Digit k of the pool: its x and the value it is given.
  std::vector<std::pair<float, int>> digits;
};

TEST_F(GameScoreTest, LaysNumbersOutCentredOrRightAligned) {
  const LayoutCase cases[] = {
      {7, GameScore::CENTERED, 0, {{0, 7}}},
      {42, GameScore::CENTERED, 0, {{0.5f, 2}, {-0.5f, 4}}},
      {305, GameScore::CENTERED, 0, {{1, 5}, {0, 0}, {-1, 3}}},
      {2024, GameScore::CENTERED, 0, {{1.5f, 4}, {0.5f, 2}, {-0.5f, 0}, {-1.5f, 2}}},
      {12345, GameScore::CENTERED, 0, {{2, 5}, {1, 4}, {0, 3}, {-1, 2}, {-2, 1}}},
      {0, GameScore::CENTERED, 3, {{3, 0}}},
      {12345, GameScore::RIGHT_ALIGNED, 10, {{10, 5}, {9, 4}, {8, 3}, {7, 2}, {6, 1}}},
      // Five positions at most; the leftmost takes everything above the thousands.
      {123456, GameScore::RIGHT_ALIGNED, 10, {{10, 6}, {9, 5}, {8, 4}, {7, 3}, {6, 12}}},
      {99, GameScore::RIGHT_ALIGNED, -1, {{-1, 9}, {-2, 9}}},
      {10000, GameScore::CENTERED, 0.5f, {{2.5f, 0}, {1.5f, 0}, {0.5f, 0}, {-0.5f, 0}, {-1.5f, 1}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score) + " alignment " + std::to_string(c.alignment));
    // A new display for each case: digits left over from an earlier number would spoil the check
    // that unused ones are still parked.
    GameScore& display = Make();
    display.Score(c.score);
    display._Update(c.posX, 2.5f, c.alignment);
    EXPECT_EQ(display.numberRenderer.numberDigits, static_cast<int>(c.digits.size()));
    for (int k = 0; k < 5; ++k) {
      const engine::Vec3 at = Where(display, k);
      if (k < static_cast<int>(c.digits.size())) {
        EXPECT_NEAR(at.x, c.digits[static_cast<std::size_t>(k)].first, 1e-5f) << "digit " << k;
        EXPECT_FLOAT_EQ(at.y, 2.5f);
        EXPECT_FLOAT_EQ(Value(display, k), static_cast<float>(c.digits[static_cast<std::size_t>(k)].second));
      } else {
        EXPECT_FLOAT_EQ(at.x, kParkedX) << "unused digit " << k << " moved";
        EXPECT_FLOAT_EQ(Value(display, k), -1) << "unused digit " << k << " was given a value";
      }
    }
    // Laying out never changes visibility.
    EXPECT_TRUE(display.hidden);
  }
}

// An unsupported alignment, even an unknown number such as 17, changes neither places nor values.
// The display goes on showing 42 although its score is already 7.
TEST_F(GameScoreTest, LeftAlignedPlacesNothing) {
  GameScore& display = Make();
  display.Score(42);
  display._Update(0, 1, GameScore::CENTERED);
  display.Score(7);
  display._Update(5, 3, GameScore::LEFT_ALIGNED);
  display._Update(5, 3, 17);
  EXPECT_NEAR(Where(display, 0).x, 0.5f, 1e-5f);
  EXPECT_NEAR(Where(display, 1).x, -0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Where(display, 0).y, 1);
  EXPECT_FLOAT_EQ(Value(display, 0), 2);
  EXPECT_FLOAT_EQ(Value(display, 1), 4);
}

// Laying out touches just the digits the new number needs. Going from 345 to 7, the 4 and the 3
// stay where they were, so a caller has to Reset before showing a shorter number.
TEST_F(GameScoreTest, AShorterNumberLeavesTheOldHigherDigitsUntilReset) {
  GameScore& display = Make();
  display.Score(345);
  display._Update(0, 0, GameScore::CENTERED);
  display.Score(7);
  display._Update(0, 0, GameScore::CENTERED);
  EXPECT_NEAR(Where(display, 0).x, 0, 1e-5f);
  EXPECT_FLOAT_EQ(Value(display, 0), 7);
  // The old 4 was in the middle of 345, so it now lies on the same spot as the new 7.
  EXPECT_NEAR(Where(display, 1).x, 0, 1e-5f);
  EXPECT_FLOAT_EQ(Value(display, 1), 4);
  EXPECT_NEAR(Where(display, 2).x, -1, 1e-5f);
  EXPECT_FLOAT_EQ(Value(display, 2), 3);

  display.Toggle(true);
  // Reset parks all the digits and clears the score, but it is not a way to hide the display.
  display.Reset();
  EXPECT_EQ(display.Score(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(Where(display, k).x, kParkedX);
  // Visibility and the drawn values stay as they were.
  EXPECT_FALSE(display.hidden);
  EXPECT_FLOAT_EQ(Value(display, 2), 3);
}

// Toggle doesn't look at how many digits are in use. The spare ones are switched on too, and their
// parking place is what keeps them out of sight.
TEST_F(GameScoreTest, ToggleSwitchesTheWholePoolButNeverTheMeasuredCopy) {
  GameScore& display = Make();
  display.Score(42);
  display._Update(0, 0, GameScore::CENTERED);
  display.Toggle(true);
  EXPECT_FALSE(display.hidden);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Renderer(display, k), Drawn::On) << "digit " << k;
  // The digits not in use are on but off screen.
  EXPECT_FLOAT_EQ(Where(display, 2).x, kParkedX);
  // zero exists for measuring and must stay hidden even while the display is shown.
  EXPECT_EQ(Renderer(*display.zero), Drawn::Off);
  display.Toggle(false);
  EXPECT_TRUE(display.hidden);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Renderer(display, k), Drawn::Off) << "digit " << k;
}

TEST_F(GameScoreTest, ScaleAppliesOnceAndDeScaleRestoresTheFullWidth) {
  GameScore& display = Make();
  display.Scale(0.9f);
  // Ignored because the display is already scaled; otherwise the width would become 1.8.
  display.Scale(2);
  EXPECT_TRUE(display.isScaled);
  EXPECT_NEAR(display.numberWidth, 0.9f, 1e-5f);
  for (const engine::Animator* digit : display.numbers) EXPECT_FLOAT_EQ(digit->transform().localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(display.zero->localScale().y, 0.9f);
  display.Score(42);
  display._Update(1, 0, GameScore::CENTERED);
  // Two digits, 0.9 wide, centred on 1: half a width to each side gives 1.45 and 0.55.
  EXPECT_NEAR(Where(display, 0).x, 1.45f, 1e-5f);
  EXPECT_NEAR(Where(display, 1).x, 0.55f, 1e-5f);

  display.DeScale();
  EXPECT_FALSE(display.isScaled);
  EXPECT_NEAR(display.numberWidth, 1.0f, 1e-5f);
  for (const engine::Animator* digit : display.numbers) EXPECT_FLOAT_EQ(digit->transform().localScale().x, 1);
  // A second DeScale must change nothing. The Scale after it starts from the full width again and
  // gives 0.5.
  display.DeScale();
  display.Scale(0.5f);
  EXPECT_NEAR(display.numberWidth, 0.5f, 1e-5f);
}

// Puts numbers of all lengths through every call that changes the display, and checks that objects
// are neither added nor replaced.
TEST_F(GameScoreTest, ShowingNumbersReusesThePool) {
  GameScore& display = Make();
  const std::vector<engine::Animator*> pool = display.numbers;
  const std::size_t objects = world_.objectCount();
  for (int n : {1, 12, 123, 1234, 12345, 3, 99999, 0}) {
    display.Score(n);
    display._Update(0, 0, n % 2 ? GameScore::CENTERED : GameScore::RIGHT_ALIGNED);
    display.Toggle(n % 3 == 0);
    display.Scale(0.8f);
    display.DeScale();
    display.Reset();
  }
  // One step before counting, so that work put off until the next frame would show up in the
  // count.
  world_.Step(1.0f / 30);
  EXPECT_EQ(world_.objectCount(), objects);
  // The same pointers in the same order: the digits were reused, not swapped for new ones.
  EXPECT_EQ(display.numbers, pool);
}

// A template that can't be used leaves an empty pool, no measured copy and a width of 0, and it is
// reported. All later calls must put up with that state.
TEST_F(GameScoreTest, ABrokenTemplateDrawsNothingAndNeverCrashes) {
  for (const char* name : {"NoSuchDigit", "NoAnimatorDigit"}) {
    SCOPED_TRACE(name);
    // Cleared for each template, so an error from the first can't stand in for one missing from
    // the second.
    errors_.clear();
    GameScore& display = Make(5, name);
    EXPECT_TRUE(display.numbers.empty());
    EXPECT_EQ(display.zero, nullptr);
    EXPECT_EQ(display.numberWidth, 0);
    EXPECT_FALSE(errors_.empty());
    display.Score(12345);
    display._Update(0, 0, GameScore::CENTERED);
    display.Toggle(true);
    display.Scale(0.9f);
    display.Reset();
    // No half-made digit may be left behind under the display.
    EXPECT_EQ(display.gameObject().transform().childCount(), 0);
  }
}

// The pool is filled from the units up, so with three digits 12345 shows its 5, 4 and 3 at 10, 9
// and 8, and the higher places are dropped.
TEST_F(GameScoreTest, ASmallPoolPlacesTheDigitsItHas) {
  GameScore& display = Make(3);
  ASSERT_EQ(display.numbers.size(), 3u);
  display.Score(12345);
  display._Update(10, 0, GameScore::RIGHT_ALIGNED);
  EXPECT_FLOAT_EQ(Where(display, 0).x, 10);
  EXPECT_FLOAT_EQ(Where(display, 2).x, 8);
  EXPECT_FLOAT_EQ(Value(display, 2), 3);
}

}  // namespace
