#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a 2D body moves: by forces and gravity, only by its velocity (or by code), or not at all.
enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// "dynamic", "kinematic", "static"; nullopt for any other text.
std::optional<BodyType2D> BodyType2DFromName(std::string_view name);

}  // namespace engine
