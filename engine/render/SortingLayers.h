#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers, drawn in list order (assets/render/sorting_layers.json: ["Default", ...]).
class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);
  static bool LoadFromAssets();
  // The layer's place in the list; unknown names sort as "Default" (or 0).
  static int IndexOf(std::string_view name);
};

}  // namespace engine
