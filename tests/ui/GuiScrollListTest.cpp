/*
 * Checks how a scroll list places its rows, limits its camera's travel and switches its two
 * arrows. The rows stay where SetRows puts them and the list's own camera moves over them, so the
 * tests read the scroll position from that camera's y. Drags go through the screen manager as real
 * touches would, which is why the list's screen has to be pushed before a test begins.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/GuiScrollList.h"

namespace {

using engine::TouchPhase;

// A list of rows 1 unit apart, 4 to a page, seen through a second camera whose start y (0) is the top limit.
class GuiScrollListTest : public UiFixture {
 protected:
  // The list's fields and arrows are set before Start, because components are created only then
  // and would otherwise start with unset values.
  GuiScrollListTest() {
    ProbeScreen& screen = AddScreen("Leaderboard");
    engine::GameObject& object = AddButtonObject(HolderOf(screen), "list", {0, 0}, {4, 6});
    list_ = &object.AddComponent<GuiScrollList>();
    engine::GameObject& cameraObject = world.CreateObject("ListCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    listCamera_ = &cameraObject.AddComponent<engine::Camera>();
    listCamera_->depth = 1;
    list_->scrollingCamera = listCamera_;
    list_->topArrow = AddLook(object, "top_static").GetComponent<engine::SpriteRenderer>();
    list_->bottomArrow = AddLook(object, "bottom_static").GetComponent<engine::SpriteRenderer>();
    list_->itemStartPositionX = 10;
    list_->itemInitialPositionY = 2;
    list_->itemPositionOffsetY = 1;
    list_->numItemsPerPage = 4;
    for (int i = 0; i < 10; ++i) rows_.push_back(&world.CreateObject("row" + std::to_string(i)));
    Start();
    gui->PushMenu("Leaderboard");
  }

  float CameraY() const { return listCamera_->transform().position().y; }
  std::string Arrows() const {
    return std::string(list_->topArrow->enabled() ? "top" : "-") + (list_->bottomArrow->enabled() ? "bottom" : "-");
  }
  // A finger dragged from (0, 0) by dy world units.
  void Drag(float dy) {
    // The touch begins inside the 4 by 6 collider, which reaches 3 units up. Drag(5) ends outside
    // it at y 5, and the list still has to follow the finger.
    gui->TouchBegan(MakeTouch({0, 0}, TouchPhase::Began));
    gui->TouchMoved(MakeTouch({0, dy}, TouchPhase::Moved, {0, dy}));
    gui->TouchEnded(MakeTouch({0, dy}, TouchPhase::Ended));
  }
  // Hands over all ten rows whatever the test, so the count passed to SetRows alone decides how
  // long the list is.
  std::vector<engine::Transform*> Rows() const {
    std::vector<engine::Transform*> rows;
    for (engine::GameObject* row : rows_) rows.push_back(&row->transform());
    return rows;
  }

  GuiScrollList* list_ = nullptr;
  engine::Camera* listCamera_ = nullptr;
  std::vector<engine::GameObject*> rows_;
};

TEST_F(GuiScrollListTest, RowsArePlacedDownFromTheFirstAndTheLastPageIsTheBottom) {
  list_->SetRows(Rows(), 10);
  // Row 3 lies three offsets below the first: 2 - 3 * 1 = -1.
  EXPECT_EQ(rows_[3]->transform().position(), (engine::Vec3{10, -1, 0}));
  // Ten rows less the four on a page leave six to scroll: 0 - 6 * 1 = -6.
  EXPECT_FLOAT_EQ(list_->scrollBottomLimit, -6);
  EXPECT_EQ(Arrows(), "-bottom");
  Drag(1);  // the camera moves 2.2 times the finger's distance, the other way
  EXPECT_FLOAT_EQ(CameraY(), -2.2f);
  EXPECT_EQ(Arrows(), "topbottom");
  // Unclamped this would reach -2.2 - 11 = -13.2.
  Drag(5);
  EXPECT_FLOAT_EQ(CameraY(), -6.01f);  // just past the bottom, so its arrow hides
  EXPECT_EQ(Arrows(), "top-");
  Drag(-10);
  EXPECT_FLOAT_EQ(CameraY(), 0.01f);
  EXPECT_EQ(Arrows(), "-bottom");
}

TEST_F(GuiScrollListTest, AShortListHasNoScrollAndNoArrows) {
  list_->SetRows(Rows(), 3);
  EXPECT_FLOAT_EQ(list_->scrollBottomLimit, list_->scrollTopLimit);
  EXPECT_EQ(Arrows(), "--");
  Drag(1);
  // With equal limits a drag still moves the camera by the 0.01 overshoot, which is what keeps
  // both arrows hidden.
  EXPECT_FLOAT_EQ(CameraY(), -0.01f);
  Drag(-1);
  EXPECT_FLOAT_EQ(CameraY(), 0.01f);
  EXPECT_EQ(Arrows(), "--");
}

TEST_F(GuiScrollListTest, GoToPositionMovesFromWhereTheCameraIsWithoutClamping) {
  list_->SetRows(Rows(), 10);
  list_->GoToPosition(7);
  // The move is the position less 3, the offset of the last row on a page: 7 - 3 = 4 units down.
  EXPECT_FLOAT_EQ(CameraY(), -4);
  list_->GoToPosition(20);
  // Counted from -4 and not from the top: -4 - (20 - 3) = -21, far below the bottom limit of -6.
  EXPECT_FLOAT_EQ(CameraY(), -21);
  Frames(1);  // the arrows follow on the next frame
  EXPECT_EQ(Arrows(), "top-");
}

TEST_F(GuiScrollListTest, MoreRowsAskedForThanGivenUsesTheRowsThereAre) {
  list_->SetRows(Rows(), 25);
  EXPECT_FLOAT_EQ(list_->scrollBottomLimit, -6);
  // An empty list with a negative count collapses to no scroll range.
  list_->SetRows({}, -3);
  EXPECT_FLOAT_EQ(list_->scrollBottomLimit, list_->scrollTopLimit);
}

TEST_F(GuiScrollListTest, ShowingTheListAgainStartsAtTheTop) {
  list_->SetRows(Rows(), 10);
  Drag(2);
  list_->Toggle(false);
  EXPECT_FALSE(listCamera_->enabled());
  list_->Toggle(true);
  EXPECT_FLOAT_EQ(CameraY(), 0);
  EXPECT_TRUE(listCamera_->enabled());
  // Showing the list also drops the old range of -6, so rows have to be set again before it
  // scrolls.
  EXPECT_FLOAT_EQ(list_->scrollBottomLimit, 0);
}

}  // namespace
