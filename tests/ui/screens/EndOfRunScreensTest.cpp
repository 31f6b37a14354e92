/*
 * Checks what follows the end of a run: the wait before the next screen, the choice between the
 * record and game-over screens, and the lines shown with the latter. The screen tests fire the end
 * of the run and read the screen stack after a counted number of 1/30 s frames, chosen to fall
 * just before and just after the expected moment. The text tests need no screens and read the
 * static lists and the wrapping function directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/frame/GameEventsManager.h"
#include "game/score/ScoreManager.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/GameOver.h"
#include "ui/screens/Gameplay.h"
#include "ui/screens/NewRecord.h"
#include "ui/screens/TipsAndFacts.h"

namespace {

using Names = std::vector<std::string>;

class EndOfRunScreensTest : public ScreensFixture {};

TEST_F(EndOfRunScreensTest, TheRunsEndWaitsTheDelayInGameTimeThenPicksRecordOrGameOver) {
  struct Case {
    bool newHighScore;
    const char* next;
  };
  for (const Case c : {Case{false, "GameOver"}, Case{true, "NewRecord"}}) {
    SCOPED_TRACE(c.next);
    // Both cases share one fixture, so the second must not start on top of the first one's
    // screens.
    gui->menuStack.clear();
    EnterRunFromMain();
    ScoreManager::newHighScore = c.newHighScore;
    bus->OnGameEnd();
    Frames(44);  // 1.47 s
    EXPECT_EQ(gui->getCurrentState(), "Gameplay");
    // Now 46 frames, or 1.53 s, have passed, just over the fixture's delayAfterDeath of 1.5 s.
    Frames(2);
    EXPECT_EQ(gui->getCurrentState(), c.next);
    Frames(60);  // the routine ended: nothing pushed again
    EXPECT_EQ(gui->getCurrentState(), c.next);
  }
}

// The second end comes at 0.67 s and moves the push to about 2.17 s. The first check, after 64
// frames or 2.13 s, falls just short of that, and the single "GameOver" on the stack shows that
// two ends lead to one push.
TEST_F(EndOfRunScreensTest, TwoRunEndsShareTheLaterEndTimeAndPushOnce) {
  EnterRunFromMain();
  bus->OnGameEnd();
  Frames(20);
  gameplay->OnGameEnd();  // the achievement reward flow ends the run a second time
  Frames(44);             // 2.1 s after the first end, 1.47 s after the second
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  Frames(30);
  EXPECT_EQ(stackNames(), (Names{"Main", "Gameplay", "GameOver"}));
}

TEST_F(EndOfRunScreensTest, TheRecordScreenLeadsToGameOverAndStaysBelowIt) {
  gui->PushMenu("Gameplay");
  gui->PushMenu("NewRecord");
  newRecord->OnTransitionInFinished();
  // No push after 47 frames and a push by 49 put the record screen's own wait between 1.57 s and
  // 1.63 s.
  Frames(47);  // 1.57 s
  EXPECT_EQ(gui->getCurrentState(), "NewRecord");
  Frames(2);
  EXPECT_EQ(stackNames(), (Names{"Gameplay", "NewRecord", "GameOver"}));
  EXPECT_TRUE(newRecord->newRecord);
  gui->PopToMenu("Gameplay");  // retry
  EXPECT_EQ(stackNames(), (Names{"Gameplay"}));
}

TEST_F(EndOfRunScreensTest, GameOverShowsTipTipFactOverTheLaunch) {
  const auto isTip = [](const std::string& line) {
    return std::find(TipsAndFacts::tips.begin(), TipsAndFacts::tips.end(), line) != TipsAndFacts::tips.end();
  };
  const auto isFact = [](const std::string& line) {
    return std::find(TipsAndFacts::facts.begin(), TipsAndFacts::facts.end(), line) != TipsAndFacts::facts.end();
  };
  // Nine picks are three full rounds of tip, tip, fact: picks 2, 5 and 8 must be facts.
  for (int shown = 0; shown < 9; ++shown) {
    gameOver->ChooseLine();
    if (shown % 3 == 2)
      EXPECT_TRUE(isFact(gameOver->_currentTip)) << shown;
    else
      EXPECT_TRUE(isTip(gameOver->_currentTip)) << shown;
  }
}

TEST(TipsAndFactsTest, TypographicMarksAreThoseOfTheTexts) {
  const std::string rightQuote = "\u2019";
  // The numbers are zero-based places in the lists, so inserting or reordering a line moves these
  // checks to other texts.
  for (size_t tip : {1u, 2u, 7u}) EXPECT_NE(TipsAndFacts::tips[tip].find(rightQuote), std::string::npos) << tip;
  EXPECT_NE(TipsAndFacts::facts[12].find(rightQuote), std::string::npos);
  // These three keep the straight apostrophe, so replacing the marks throughout the list would
  // fail here.
  for (size_t fact : {18u, 19u, 20u}) {
    EXPECT_NE(TipsAndFacts::facts[fact].find('\''), std::string::npos) << fact;
    EXPECT_EQ(TipsAndFacts::facts[fact].find(rightQuote), std::string::npos) << fact;
  }
  EXPECT_EQ(TipsAndFacts::facts[24], "FACT! \u2026I got nothing.");
  for (std::string_view fact : TipsAndFacts::facts) EXPECT_EQ(fact.substr(0, 6), "FACT! ");
  for (std::string_view tip : TipsAndFacts::tips) EXPECT_EQ(tip.substr(0, 5), "TIP: ");
}

TEST(TipsAndFactsTest, WrappingBreaksAtSpacesAndCountsCharactersNotBytes) {
  // "aa bb" is exactly 5 characters and still fits; the space at the break is replaced by the line
  // break.
  EXPECT_EQ(TipsAndFacts::Wrapped("aa bb cc", 5), "aa bb\ncc");
  EXPECT_EQ(TipsAndFacts::Wrapped("aa bb cc", 8), "aa bb cc");
  // A word longer than the width is kept whole on its own line.
  EXPECT_EQ(TipsAndFacts::Wrapped("averyveryverylongword b", 5), "averyveryverylongword\nb");
  // In UTF-8 each quote takes 3 bytes, so the text has 12 bytes and would be broken if bytes were
  // counted.
  EXPECT_EQ(TipsAndFacts::Wrapped("\u2019\u2019\u2019 ab", 6), "\u2019\u2019\u2019 ab");  // 6 characters
  EXPECT_EQ(TipsAndFacts::Wrapped("", 5), "");
}

}  // namespace
