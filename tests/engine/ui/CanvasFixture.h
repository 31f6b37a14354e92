#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine {

// A world with one canvas on a 540 x 960 screen, and touches handed to it directly.
class CanvasFixture : public testing::Test {
 protected:
  static constexpr Vec2 kScreen{540, 960};

  void SetUp() override {
    CanvasInput::Reset();
    world_ = std::make_unique<World>();
    canvas_ = &AddCanvas("Canvas", 0);
  }
  void TearDown() override {
    world_.reset();
    CanvasInput::Reset();
  }

  Canvas& AddCanvas(const std::string& name, int sortingOrder) {
    Canvas& canvas = world_->CreateObject(name).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.setScreenSize(kScreen);
    return canvas;
  }

  // An object under parent (the canvas when none) fixed to a point of its parent.
  GameObject& Widget(const std::string& name, Vec2 parentPoint, Vec2 position, Vec2 size,
                     GameObject* parent = nullptr) {
    GameObject& o = world_->CreateObject(name, parent ? parent : &canvas_->gameObject());
    o.AddComponent<RectTransform>().AnchorTo(parentPoint, position, size);
    return o;
  }
  // A widget with a plain image, so it catches pointers.
  UiImage& Panel(const std::string& name, Vec2 parentPoint, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    return Widget(name, parentPoint, position, size, parent).AddComponent<UiImage>();
  }
  static RectTransform& Rect(GameObject& o) {
    RectTransform* rect = o.GetComponent<RectTransform>();
    EXPECT_NE(rect, nullptr);
    return rect ? *rect : o.AddComponent<RectTransform>();
  }

  void Send(int finger, Vec2 position, TouchPhase phase, Vec2 delta = {}) {
    CanvasInput::Process(*world_, {Touch{finger, position, delta, phase}}, kScreen);
  }
  void Press(Vec2 p, int finger = 0) { Send(finger, p, TouchPhase::Began); }
  void MoveTo(Vec2 p, int finger = 0) { Send(finger, p, TouchPhase::Moved); }
  void Release(Vec2 p, int finger = 0) { Send(finger, p, TouchPhase::Ended); }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }

  std::unique_ptr<World> world_;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
