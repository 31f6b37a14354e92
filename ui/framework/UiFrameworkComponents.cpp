/*
 * Ties the names used as field keys in scenes to the C++ members behind them, one registration per
 * component type. The chained Field calls add a type's own fields after the shared ones, which
 * come from RegisterButton for buttons and from RegisterScreen for screens. A key has to match the
 * scene data exactly, so renaming a member is harmless here while renaming its string is not.
 */
#include "ui/framework/UiFrameworkComponents.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/audio/SoundSource.h"
#include "game/frame/ViewportPositioner.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/GuiScrollList.h"
#include "ui/framework/GuiTransitionAnimator.h"
#include "ui/popups/GuiPopup.h"

namespace {

// Button has to be GuiButton or a class derived from it, since the member pointers name
// GuiButton's fields. Handing back the builder lets the caller chain the fields that only its own
// type has.
template <class Button>
engine::ComponentTypeBuilder<Button> RegisterButton(std::string name) {
  auto builder = engine::ComponentRegistry::Register<Button>(std::move(name));
  builder.Field("pressedAudio", &GuiButton::pressedAudio)
      .Field("hasAudio", &GuiButton::hasAudio)
      .Field("RequiresInternet", &GuiButton::RequiresInternet);
  return builder;
}

}  // namespace

void RegisterUiFrameworkComponents() {
  engine::ComponentRegistry::Register<GuiManager>("GuiManager").Field("popup", &GuiManager::popup);
  RegisterScreen<MenuBase>("MenuBase");
  RegisterButton<GuiButton>("GuiButton");
  RegisterButton<GuiScrollList>("GuiScrollList")
      .Field("itemStartPositionX", &GuiScrollList::itemStartPositionX)
      .Field("numItemsPerPage", &GuiScrollList::numItemsPerPage)
      .Field("itemInitialPositionY", &GuiScrollList::itemInitialPositionY)
      .Field("itemPositionOffsetY", &GuiScrollList::itemPositionOffsetY)
      .Field("topArrow", &GuiScrollList::topArrow)
      .Field("bottomArrow", &GuiScrollList::bottomArrow)
      .Field("scrollingCamera", &GuiScrollList::scrollingCamera);
  engine::ComponentRegistry::Register<GuiTransitionAnimator>("GuiTransitionAnimator")
      .Field("menuListener", &GuiTransitionAnimator::menuListener);
  // GuiPopup derives from GuiBase and not from MenuBase, so RegisterScreen's static_assert would
  // reject it; its container is bound here instead.
  engine::ComponentRegistry::Register<GuiPopup>("GuiPopup")
      .Field("container", &GuiBase::container)
      .Field("okBtn", &GuiPopup::okBtn)
      .Field("cancelBtn", &GuiPopup::cancelBtn)
      .Field("anim", &GuiPopup::anim)
      .Field("title", &GuiPopup::title)
      .Field("description", &GuiPopup::description)
      .Field("okText", &GuiPopup::okText)
      .Field("cancelText", &GuiPopup::cancelText)
      .Field("popupCamera", &GuiPopup::popupCamera)
      .Field("lineHeightPerFontSize", &GuiPopup::lineHeightPerFontSize);
  ViewportPositioner::Register();
}
