/*
 * Drives a GameEventsManager with three logging listeners and checks what they hear, in which
 * order, and how the static run flags of GameBehaviour change. Those flags and
 * AdsHelper::isProcessingAd are shared by the process, so SetUp gives them known values before the
 * listeners are registered. Freezes are counted in currentFreezeLayer, and pause and resume take
 * another path while an advertisement is processed.
 */
#include "game/frame/GameEventsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/frame/GameBehaviour.h"
#include "online/ads/AdsHelper.h"

namespace {

// Writes every event it hears, tagged with its name, into a shared log.
class Listener : public IGameEvents {
 public:
  Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnGameStart() override { log_.push_back(name_ + ":start"); }
  void OnGameEnd() override { log_.push_back(name_ + ":end"); }
  void OnGamePause() override { log_.push_back(name_ + ":pause"); }
  void OnGameResume() override { log_.push_back(name_ + ":resume"); }
  void OnGamePoint(bool wave) override { log_.push_back(name_ + (wave ? ":wave" : ":rock")); }
  void OnGameFreeze() override { log_.push_back(name_ + ":freeze"); }
  void OnGameUnfreeze() override { log_.push_back(name_ + ":unfreeze"); }

 private:
  std::string name_;
  // A reference to the fixture's log, so the entries of the three listeners form one sequence and
  // their relative order can be compared.
  std::vector<std::string>& log_;
};

class GameEventsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    // Starts as ended, so that OnGameStart has a visible effect on the flag.
    GameBehaviour::sGameEnded = true;
    GameBehaviour::sGamePaused = false;
    GameBehaviour::sGameFreezed = false;
    AdsHelper::isProcessingAd = false;
    bus_ = &world_.CreateObject("GameEvents").AddComponent<GameEventsManager>();
    bus_->AddGameEventListener(&a_);
    // It sits between two real listeners on purpose: a broadcast has to get past the null and
    // still reach B and C.
    bus_->AddGameEventListener(nullptr);  // a manager missing from the scene
    bus_->AddGameEventListener(&b_);
    bus_->AddGameEventListener(&c_);
  }
  void TearDown() override { AdsHelper::isProcessingAd = false; }

  engine::World world_;
  GameEventsManager* bus_ = nullptr;
  std::vector<std::string> log_;
  // Declared after log_, so the log is built before the listeners that refer to it and destroyed
  // after them.
  Listener a_{"A", log_}, b_{"B", log_}, c_{"C", log_};
};

TEST_F(GameEventsManagerTest, BroadcastsInListOrderAndPointsInReverse) {
  bus_->OnGameStart();
  bus_->OnGamePoint(true);
  bus_->OnGamePoint(false);
  bus_->OnGameEnd();
  EXPECT_EQ(log_, (std::vector<std::string>{"A:start", "B:start", "C:start", "C:wave", "B:wave", "A:wave", "C:rock",
                                            "B:rock", "A:rock", "A:end", "B:end", "C:end"}));
}

TEST_F(GameEventsManagerTest, RunFlagsFollowStartAndEnd) {
  EXPECT_TRUE(GameBehaviour::sGameEnded);
  bus_->OnGameStart();
  EXPECT_FALSE(GameBehaviour::sGameEnded);
  bus_->OnGameEnd();
  EXPECT_TRUE(GameBehaviour::sGameEnded);
}

TEST_F(GameEventsManagerTest, FreezesNestAndAnUnfreezeAtZeroChangesNothing) {
  struct Step {
    bool freeze;
    int layersAfter;
    bool freezedAfter;
    const char* heard;  // what A hears, "" for nothing
  };
  // Only the steps from 0 to 1 and from 1 to 0 are broadcast, and the counter does not go below 0.
  // That is why the last freeze, coming after a surplus unfreeze, gives layer 1 and is heard
  // again.
  const Step steps[] = {
      {false, 0, false, ""},          // unfreeze with no open layer
      {true, 1, true, "A:freeze"},    // the first layer broadcasts
      {true, 2, true, ""},            // further ones only count
      {false, 1, true, ""},
      {false, 0, false, "A:unfreeze"},  // closing the last layer broadcasts
      {false, 0, false, ""},
      {true, 1, true, "A:freeze"},
  };
  for (const Step& s : steps) {
    log_.clear();
    s.freeze ? bus_->OnGameFreeze() : bus_->OnGameUnfreeze();
    EXPECT_EQ(bus_->currentFreezeLayer, s.layersAfter);
    EXPECT_EQ(GameBehaviour::sGameFreezed, s.freezedAfter);
    // The first entry is enough, because A is registered first and hears a freeze or unfreeze
    // before the others. An empty log stands for "".
    EXPECT_EQ(log_.empty() ? "" : log_.front(), std::string(s.heard));
  }
}

// After a start the flag and the counter can disagree: one open freeze leaves currentFreezeLayer
// at 1 while sGameFreezed is false. Code that needs to know whether a layer is open can't go by
// the flag alone.
TEST_F(GameEventsManagerTest, StartClearsTheFreezeFlagButKeepsTheCounterAndThePause) {
  bus_->OnGameFreeze();
  bus_->OnGamePause();
  bus_->OnGameStart();
  EXPECT_FALSE(GameBehaviour::sGameFreezed);
  EXPECT_EQ(bus_->currentFreezeLayer, 1);
  EXPECT_TRUE(GameBehaviour::sGamePaused);
}

TEST_F(GameEventsManagerTest, PauseWhileAnAdIsProcessedHidesTheOfferAndTellsNobody) {
  // The bus is given no pointer to the offer and has to find it in the scene, so the object names
  // here are part of what is tested.
  engine::GameObject& canvas = world_.CreateObject("CanvasUI_2D");
  engine::GameObject& popups = world_.CreateObject("PopUps", &canvas);
  engine::GameObject& offer = world_.CreateObject("PowerUpByAd_POPUP_2", &popups);
  AdsHelper::isProcessingAd = true;
  bus_->OnGamePause();
  EXPECT_FALSE(offer.activeSelf());
  // Remembers that the pause hid a visible offer. The resume shows it again and clears the mark.
  EXPECT_TRUE(bus_->PowerUpByAD_was_active);
  EXPECT_FALSE(GameBehaviour::sGamePaused);
  bus_->OnGameResume();
  EXPECT_TRUE(offer.activeSelf());
  EXPECT_FALSE(bus_->PowerUpByAD_was_active);
  EXPECT_TRUE(log_.empty());
  // Without an advertisement the same pair pauses and resumes the run, hiding the offer meanwhile.
  AdsHelper::isProcessingAd = false;
  bus_->OnGamePause();
  EXPECT_TRUE(GameBehaviour::sGamePaused);
  EXPECT_FALSE(offer.activeSelf());
  bus_->OnGameResume();
  EXPECT_FALSE(GameBehaviour::sGamePaused);
  EXPECT_TRUE(offer.activeSelf());
  EXPECT_EQ(log_, (std::vector<std::string>{"A:pause", "B:pause", "C:pause", "A:resume", "B:resume", "C:resume"}));
}

TEST_F(GameEventsManagerTest, TheOfferToggleIsANoOpWithoutTheOffer) {
  // The scene has no offer object here, so nothing is hidden and the mark stays false.
  bus_->HideOrShowPowerUpByAdOver();
  EXPECT_FALSE(bus_->PowerUpByAD_was_active);
}

}  // namespace
