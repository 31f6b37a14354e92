/*
 * Scrolls by moving a second camera while the rows stay where SetRows put them. SetRows also
 * derives the lower limit from the row count; a drag is then turned into a world distance, OnMove
 * shifts the camera within the limits, and UpdateArrows compares its height with them. Toggle
 * leaves the collider off, so SetRows has to follow it before the list can be dragged.
 */
#include "ui/framework/GuiScrollList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/catchUtil.h"
#include "ui/framework/TransitionFlag.h"

// The camera's height at creation becomes the top of the list, so it must start there.
void GuiScrollList::OnCreate() { scrollTopLimit = CameraY(); }

void GuiScrollList::OnFirstFrame() {
  // The looks are sorted like any button's, but the arrows keep following the camera every frame.
  const bool wasEnabled = enabled();
  GuiButton::OnFirstFrame();
  setEnabled(wasEnabled);
}

float GuiScrollList::CameraY() const { return scrollingCamera ? scrollingCamera->transform().position().y : 0; }

void GuiScrollList::MoveCamera(engine::Vec3 position) {
  if (scrollingCamera) scrollingCamera->transform().setPosition(position);
}

engine::Vec3 GuiScrollList::WorldPointOf(engine::Vec2 screenPoint) const {
  // Uses the main camera on purpose: measured through the scrolling one, the list's own movement
  // would feed back into the next drag distance.
  const engine::Camera* camera = engine::Camera::Main(world());
  return camera ? camera->ScreenToWorldPoint(screenPoint, engine::Input::screenSize(), 0) : engine::Vec3{};
}

void GuiScrollList::UpdateArrows() {
  const float y = CameraY();
  if (topArrow) topArrow->setEnabled(y <= scrollTopLimit - TOP_ARROW_MARGIN);
  if (bottomArrow) bottomArrow->setEnabled(y >= scrollBottomLimit && scrollBottomLimit != scrollTopLimit);
}

void GuiScrollList::ResetScrollPosition() {
  // Keeps the camera's depth, since a z of 0 would put it in the plane of the rows.
  const float depth = scrollingCamera ? scrollingCamera->transform().position().z : scrollPos.z;
  scrollPos = {0, scrollTopLimit, depth};
  scrollBottomLimit = scrollTopLimit;
  MoveCamera(scrollPos);
  if (engine::Collider2D* box = collider()) box->setEnabled(false);
  UpdateArrows();
}

void GuiScrollList::SetRows(const std::vector<engine::Transform*>& rows, int count) {
  ResetScrollPosition();
  if (count < 0 || static_cast<size_t>(count) > rows.size()) {
    common::catchUtil::logWarning("GuiScrollList@SetData: " + std::to_string(count) + " rows asked for, " +
                                  std::to_string(rows.size()) + " there");
    count = std::clamp(count, 0, static_cast<int>(rows.size()));
  }
  for (int i = 0; i < count; ++i)
    if (engine::Transform* row = rows[static_cast<size_t>(i)])
      row->setPosition({itemStartPositionX, itemInitialPositionY - static_cast<float>(i) * itemPositionOffsetY, 0});
  // With a top of 0, an offset of 2 and 4 rows a page, 10 rows give 0 - 2 * 6 = -12. With 3 rows
  // the sum is 2, and min brings it back to 0: nothing to scroll.
  scrollBottomLimit =
      std::min(scrollTopLimit, scrollTopLimit - itemPositionOffsetY * static_cast<float>(count - numItemsPerPage));
  UpdateArrows();
  if (engine::Collider2D* box = collider()) box->setEnabled(true);
}

void GuiScrollList::GoToPosition(int index) {
  if (!scrollingCamera) return;
  engine::Vec3 position = scrollingCamera->transform().position();
  // Counts from where the camera is now, not from the top. With 4 rows a page and an offset of 2,
  // index 3 moves nothing and index 5 moves it down by 4.
  position.y -= itemPositionOffsetY * static_cast<float>(index - numItemsPerPage + 1);
  MoveCamera(position);
}

void GuiScrollList::OnMove(float /*xDelta*/, float yDelta) {
  if (!scrollingCamera) return;
  engine::Vec3 position = scrollingCamera->transform().position();
  float y = position.y + yDelta * DRAG_FACTOR;
  // With limits 0 and -12, a y of 0.4 becomes 0.01 and -12.3 becomes -12.01, just low enough to
  // fail the bottom arrow's y >= limit test.
  if (y > scrollTopLimit)
    y = scrollTopLimit + LIMIT_OVERSHOOT;
  else if (y < scrollBottomLimit)
    y = scrollBottomLimit - LIMIT_OVERSHOOT;
  position.y = y;
  MoveCamera(position);
  UpdateArrows();
}

void GuiScrollList::Toggle(bool active) {
  GuiButton::Toggle(active);
  if (scrollingCamera) scrollingCamera->setEnabled(active);
  // Runs on hide as well as on show, dropping the old position and lower limit.
  ResetScrollPosition();
  if (engine::Collider2D* box = collider()) box->setEnabled(false);
}

void GuiScrollList::OnTouchDown() {
  if (!IsInTransition()) pressed_ = true;
}

void GuiScrollList::OnTouchMove(const engine::Touch& touch) {
  // The first move of a drag has no stored point, so it is worked out from the touch's delta;
  // reusing the last drag's end would make the list jump.
  if (!prevPosSet) {
    prevScreenPos = WorldPointOf(touch.position - touch.deltaPosition);
    prevPosSet = true;
  }
  currScreenPos = WorldPointOf(touch.position);
  OnMove(0, currScreenPos.y - prevScreenPos.y);
  prevScreenPos = currScreenPos;
}

void GuiScrollList::OnTouchUp() {
  if (!pressed_) return;
  pressed_ = false;
  prevPosSet = false;
}
