#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/frame/IObjectFactory.h"

class Rock;

// Makes the rocks of the field's pool from templates (assets/templates), one template per kind code:
// a copy parked under the factory's object, then reset.
class RockFactory : public engine::Component, public IObjectFactory<Rock> {
 public:
  // Scene values, in kind order.
  std::string smallRockTemplate;
  std::string mediumRockTemplate;
  std::string bigRockTemplate;
  std::string giantRockTemplate;
  std::string seekingRockTemplate;
  std::string zigZagRockTemplate;
  std::string diagonalRockTemplate;
  std::string lavaRockTemplate;

  void OnFirstFrame() override { setEnabled(false); }

  // A new rock of the kind; none (and a log line, once per kind) for a code outside 0..7, a kind without
  // a template or a template without a rock.
  Rock* Create(int type) override;

 private:
  const std::string* TemplateOf(int type) const;
  void ReportOnce(int type, const std::string& why);

  std::array<bool, 9> reported_{};
};
