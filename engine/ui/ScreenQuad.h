#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

struct SDL_Texture;

namespace engine {

// Draws a texture (nullptr: plain colour) stretched over a rectangle of screen pixels (y up), tinted.
void DrawScreenQuad(const UiDrawContext& context, SDL_Texture* texture, const ScreenRect& rect, Color color);

}  // namespace engine
