#include "engine/ui/CanvasComponents.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// An enumeration written as one of its names (in declaration order) or as its number.
template <class E, size_t N>
bool ReadEnum(E& out, const JsonValue& v, const char* const (&names)[N]) {
  if (v.IsInt() && v.GetInt() >= 0 && static_cast<size_t>(v.GetInt()) < N) {
    out = static_cast<E>(v.GetInt());
    return true;
  }
  if (!v.IsString()) return false;
  for (size_t i = 0; i < N; ++i)
    if (std::string(names[i]) == v.GetString()) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

template <class T>
ComponentTypeBuilder<T> GraphicFields(ComponentTypeBuilder<T> b) {
  return b.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

template <class T>
ComponentTypeBuilder<T> TextFields(ComponentTypeBuilder<T> b) {
  return GraphicFields(b)
      .Field("text", &T::text)
      .Field("fontSize", &T::fontSize)
      .Field("bold", &T::bold)
      .Field("wrap", &T::wrap)
      .Field("lineSpacing", &T::lineSpacing)
      .Custom("alignment", [](T& t, const JsonValue& v, LoadContext&) {
        if (v.IsInt() && v.GetInt() >= 0 && v.GetInt() < 9) {
          t.alignment = static_cast<TextAlignment>(v.GetInt());
          return true;
        }
        return v.IsString() && TextAlignmentFromName(v.GetString(), t.alignment);
      });
}

template <class T>
ComponentTypeBuilder<T> SelectableFields(ComponentTypeBuilder<T> b) {
  return b.Field("targetGraphic", &T::targetGraphic)
      .Field("normalColor", &T::normalColor)
      .Field("pressedColor", &T::pressedColor)
      .Field("disabledColor", &T::disabledColor)
      .Custom("interactable", [](T& s, const JsonValue& v, LoadContext&) {
        if (!v.IsBool()) return false;
        s.setInteractable(v.GetBool());
        return true;
      });
}

}  // namespace

void RegisterCanvasComponents() {
  ComponentRegistry::Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  ComponentRegistry::Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  ComponentRegistry::Register<RectMask>("RectMask");
  GraphicFields(ComponentRegistry::Register<UiImage>("UiImage"))
      .Field("sprite", &UiImage::sprite)
      .Field("preserveAspect", &UiImage::preserveAspect);
  TextFields(ComponentRegistry::Register<UiText>("UiText"));
  TextFields(ComponentRegistry::Register<FrameRateCounter>("FrameRateCounter"))
      .Field("updateInterval", &FrameRateCounter::updateInterval);
  SelectableFields(ComponentRegistry::Register<Button>("Button"));
  SelectableFields(ComponentRegistry::Register<Slider>("Slider"))
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Custom("direction",
              [](Slider& s, const JsonValue& v, LoadContext&) {
                static const char* const names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
                return ReadEnum(s.direction, v, names);
              })
      .Custom("value", [](Slider& s, const JsonValue& v, LoadContext&) {
        if (!v.IsNumber()) return false;
        s.SetValueWithoutNotify(v.GetFloat());
        return true;
      });
  ComponentRegistry::Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Custom("movementType", [](ScrollView& s, const JsonValue& v, LoadContext&) {
        static const char* const names[] = {"Unrestricted", "Clamped"};
        return ReadEnum(s.movementType, v, names);
      });
}

}  // namespace engine
