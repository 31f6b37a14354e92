/*
 * Passes text changes and switching on to the object's own WorldText and, when one is in use, to
 * the shadow. OnCreate has to run first: it finds the WorldText and applies the layer, order and
 * shadow colour once, so later changes to those fields have no effect on the texts. Without a
 * WorldText, setting the text or colour does nothing.
 */
#include "game/score/GameText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"

void GameText::OnCreate() {
  myText = gameObject().GetComponent<engine::WorldText>();
  if (myText) {
    myText->sortingLayerName = layerName;
    myText->sortingOrder = sortingOrder;
  } else {
    engine::Log::Error("GameText@Awake: " + gameObject().path() + " has no WorldText");
  }
  if (useShadow && !shadowMesh)
    engine::Log::Warning("GameText@Awake: " + gameObject().path() + " uses a shadow but has no shadowMesh");
  if (HasShadow()) {
    engine::Drawable* shadow = ShadowDrawable();
    shadow->sortingLayerName = layerName;
    shadow->sortingOrder = sortingOrder;
    // Read through Text(), which gives an empty string when there is no main text.
    shadowMesh->text = Text();
    shadowMesh->color = shadowColor;
  }
  setEnabled(false);
}

engine::Drawable* GameText::ShadowDrawable() const {
  return shadowRenderer ? shadowRenderer : static_cast<engine::Drawable*>(shadowMesh);
}

std::string GameText::Text() const { return myText ? myText->text : std::string(); }

void GameText::Text(std::string text) {
  if (!myText) return;
  myText->text = std::move(text);
  // Copied from myText because the parameter has already been moved from.
  if (HasShadow()) shadowMesh->text = myText->text;
}

void GameText::color(engine::Color value) {
  if (myText) myText->color = value;
}

void GameText::Toggle(bool active) {
  if (myText) myText->setEnabled(active);
  if (HasShadow()) ShadowDrawable()->setEnabled(active);
}

void GameText::SetScale(float scale) {
  // The z scale is read first so that setting x and y leaves it unchanged.
  const engine::Vec3 previous = transform().localScale();
  transform().setLocalScale({scale, scale, previous.z});
}

void GameText::Register() {
  engine::ComponentRegistry::Register<GameText>("GameText")
      .Field("shadowColor", &GameText::shadowColor)
      .Field("useShadow", &GameText::useShadow)
      .Field("shadowMesh", &GameText::shadowMesh)
      .Field("shadowRenderer", &GameText::shadowRenderer)
      .Field("layerName", &GameText::layerName)
      .Field("sortingOrder", &GameText::sortingOrder);
}
