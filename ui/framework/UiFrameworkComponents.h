#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "ui/framework/MenuBase.h"

// Registers the sprite-screen framework's components with their scene fields:
//   GuiManager: "popup"
//   MenuBase (a plain screen) and every screen registered through RegisterScreen: "container",
//     "transparency", "background"
//   GuiButton: "pressedAudio", "hasAudio", "RequiresInternet"
//   GuiScrollList: the button's fields and "itemStartPositionX", "numItemsPerPage", "itemInitialPositionY",
//     "itemPositionOffsetY", "topArrow", "bottomArrow", "scrollingCamera"
//   GuiTransitionAnimator: "menuListener"
//   GuiPopup: "container", "okBtn", "cancelBtn", "anim", "title", "description", "okText", "cancelText",
//     "popupCamera", "lineHeightPerFontSize"
//   ViewportPositioner: "viewPortPos"
// Safe to call again.
void RegisterUiFrameworkComponents();

// Registers a screen class with the fields every screen has; chain its own fields after it.
template <class Screen>
engine::ComponentTypeBuilder<Screen> RegisterScreen(std::string name) {
  static_assert(std::is_base_of_v<MenuBase, Screen>);
  auto builder = engine::ComponentRegistry::Register<Screen>(std::move(name));
  builder.Field("container", &GuiBase::container)
      .Field("transparency", &MenuBase::transparency)
      .Field("background", &MenuBase::background);
  return builder;
}
