#pragma once

namespace engine {

// Registers the canvas widgets with the component registry, by their class names: Canvas, RectTransform,
// RectMask, UiImage, UiText, Button, Slider, ScrollView, FrameRateCounter.
void RegisterCanvasComponents();

}  // namespace engine
