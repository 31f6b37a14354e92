/*
 * Gives each target its serial and ties its registration with CanvasInput to its lifetime.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/ui/CanvasInput.h"

namespace engine {
namespace {
// Numbering starts at 1.
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

PointerTarget::PointerTarget() : serial_(NextSerial()) { CanvasInput::Track(*this); }

PointerTarget::~PointerTarget() { CanvasInput::Untrack(*this); }

}  // namespace engine
