/*
 * Walks the tree under a canvas depth first, working out each child's box from its parent's and
 * passing enabled graphics to the visitor. An inactive object ends the walk for its whole subtree.
 */
#include "engine/ui/CanvasWalk.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Visit(const GameObject& object, const LayoutBox& box, std::optional<ScreenRect> clip,
           const GraphicVisitor& visit) {
  if (!object.activeSelf()) return;
  // The mask narrows the clip before this object's own graphics are visited, so they are clipped
  // too, and nested masks intersect. The clip is passed by value, which keeps a mask from
  // affecting its siblings.
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
    clip = clip ? clip->Intersect(box.screenRect()) : box.screenRect();
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->enabled()) visit(*graphic, box, clip ? &*clip : nullptr);
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    Visit(o, box.Child(o.GetComponent<RectTransform>(), child->localScale().xy()), clip, visit);
  }
}

}  // namespace

void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  Visit(canvas.gameObject(), canvas.RootBox(), std::nullopt, visit);
}

}  // namespace engine
