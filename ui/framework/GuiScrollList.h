#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "ui/framework/GuiButton.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

// A list of rows seen through a second camera; dragging moves that camera 2.2 times the finger's world
// distance the other way, between the first row at the top and the last page at the bottom. Arrows tell
// that more rows lie above or below. It never taps.
class GuiScrollList : public GuiButton {
 public:
  static constexpr float DRAG_FACTOR = -2.2f;
  // The clamps sit this far past the limits, so the arrow at that end hides.
  static constexpr float LIMIT_OVERSHOOT = 0.01f;
  static constexpr float TOP_ARROW_MARGIN = 0.02f;

  float itemStartPositionX = 0;
  int numItemsPerPage = 1;
  float itemInitialPositionY = 0;
  // Rows go down by this much each.
  float itemPositionOffsetY = 1;
  engine::SpriteRenderer* topArrow = nullptr;
  engine::SpriteRenderer* bottomArrow = nullptr;
  engine::Camera* scrollingCamera = nullptr;
  float scrollTopLimit = 0;
  float scrollBottomLimit = 0;
  engine::Vec3 scrollPos{};
  engine::Vec3 prevScreenPos{};
  engine::Vec3 currScreenPos{};
  bool prevPosSet = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override { UpdateArrows(); }

  // Places count rows (at most as many as given) from the top and lets the list be dragged.
  template <class Row>
  void SetData(const std::vector<Row*>& rows, int count) {
    std::vector<engine::Transform*> transforms;
    transforms.reserve(rows.size());
    for (Row* row : rows) transforms.push_back(row ? &row->transform() : nullptr);
    SetRows(transforms, count);
  }
  void SetRows(const std::vector<engine::Transform*>& rows, int count);
  // Moves the camera so the row of a 1-based position ends the page; no clamping.
  void GoToPosition(int index);
  void ResetScrollPosition();
  void OnMove(float xDelta, float yDelta);
  void UpdateArrows();

  void Toggle(bool active) override;
  void OnTouchDown() override;
  void OnTouchMove(const engine::Touch& touch) override;
  void OnTouchUp() override;

 private:
  float CameraY() const;
  void MoveCamera(engine::Vec3 position);
  engine::Vec3 WorldPointOf(engine::Vec2 screenPoint) const;
};
