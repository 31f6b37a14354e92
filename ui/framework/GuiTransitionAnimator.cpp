/*
 * Passes the end of a screen's in or out clip on to its MenuBase, and does nothing while
 * menuListener is null.
 */
#include "ui/framework/GuiTransitionAnimator.h"

#include "ui/framework/MenuBase.h"

void GuiTransitionAnimator::OnFinishInTransition() {
  if (menuListener) menuListener->OnTransitionInFinished();
}

void GuiTransitionAnimator::OnFinishOutTransition() {
  if (menuListener) menuListener->OnTransitionOutFinished();
}

const engine::MethodTable& GuiTransitionAnimator::methods() const {
  // The clip events reach the methods by these names, so both sides must agree.
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods())
          .Add("OnFinishInTransition", &GuiTransitionAnimator::OnFinishInTransition)
          .Add("OnFinishOutTransition", &GuiTransitionAnimator::OnFinishOutTransition);
  return table;
}
