/*
 * Matches names exactly, case included, so "Dynamic" or an empty text gives nullopt.
 */
#include "engine/physics/BodyType2D.h"

namespace engine {

std::optional<BodyType2D> BodyType2DFromName(std::string_view name) {
  if (name == "dynamic") return BodyType2D::Dynamic;
  if (name == "kinematic") return BodyType2D::Kinematic;
  if (name == "static") return BodyType2D::Static;
  return std::nullopt;
}

}  // namespace engine
