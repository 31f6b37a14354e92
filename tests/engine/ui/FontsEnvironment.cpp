#include <gtest/gtest.h>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

// Closes the fonts that drawn texts opened, once every test has run.
class FontsEnvironment : public testing::Environment {
 public:
  void TearDown() override { Fonts::Shutdown(); }
};

[[maybe_unused]] const testing::Environment* const kFonts = testing::AddGlobalTestEnvironment(new FontsEnvironment);

}  // namespace
}  // namespace engine
