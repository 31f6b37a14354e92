/*
 * Feeds JSON like a scene's to canvas components through the component registry and checks what
 * the components then hold. SetUp builds the fixture's world and canvas, then registers the
 * component types so that Find can see them. Apply parses the text, looks up each field by name
 * and lets it read its value into the live component.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

class CanvasComponentsTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    RegisterCanvasComponents();
  }
  // Applies scene fields {"name": value, ...} to a component through the registry; false when one is refused.
  bool Apply(const char* type, Component& component, const char* json) {
    const ComponentType* t = ComponentRegistry::Find(type);
    if (!t) return false;
    JsonDocument doc;
    if (!ParseJson(json, doc)) return false;
    LoadContext ctx(*world_, "test");
    bool ok = true;
    for (const auto& m : doc.GetObject()) {
      const FieldInfo* field = t->FindField(m.name.GetString());
      // read comes before ok in the chain, so the fields after a refused one are still applied. An
      // unknown name counts as refused.
      ok = field && field->read(component, m.value, ctx) && ok;
    }
    // Runs after the loop, when all the fields have been read. Its outcome does not enter the
    // result.
    ctx.ResolveDeferred();
    return ok;
  }
};

TEST_F(CanvasComponentsTest, SceneFieldsSetTheWidgets) {
  GameObject& o = Panel("slider", {0.5f, 0.5f}, {0, 0}, {100, 20}).gameObject();
  Slider& slider = o.AddComponent<Slider>();
  // The value comes before its range and still counts.
  EXPECT_TRUE(Apply("Slider", slider,
                    R"({"value": 7, "minValue": 5, "maxValue": 10, "direction": "TopToBottom", "interactable": false,
                        "targetGraphic": "Canvas/slider"})"));
  EXPECT_FLOAT_EQ(slider.value(), 7);
  EXPECT_EQ(slider.direction, SliderDirection::TopToBottom);
  EXPECT_FALSE(slider.interactable());
  EXPECT_EQ(slider.targetGraphic, o.GetComponent<Graphic>());

  UiText& text = Widget("label", {0, 0}, {0, 0}, {10, 10}).AddComponent<UiText>();
  EXPECT_TRUE(Apply("UiText", text, R"({"text": "Hello", "alignment": "LowerRight", "color": [1, 0, 0]})"));
  EXPECT_EQ(text.alignment, TextAlignment::LowerRight);
  // Three numbers are enough for a colour; alpha becomes 1.
  EXPECT_EQ(text.color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(Apply("UiText", text, R"({"alignment": "Sideways"})"));
  // The refused name left the earlier alignment in place.
  EXPECT_EQ(text.alignment, TextAlignment::LowerRight);

  EXPECT_TRUE(Apply("RectTransform", Rect(o), R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "anchoredPosition": [0, -40], "sizeDelta": [0, 80]})"));
  // Anchored along the top edge, 960: the top pivot sits 40 lower at 920, and the height of 80
  // reaches down to 840.
  EXPECT_EQ(LayoutOf(o)->screenRect(), (ScreenRect{0, 840, 540, 920}));
  for (const char* type : {"Canvas", "RectMask", "UiImage", "Button", "ScrollView", "FrameRateCounter"})
    EXPECT_NE(ComponentRegistry::Find(type), nullptr) << type;
}

}  // namespace
}  // namespace engine
