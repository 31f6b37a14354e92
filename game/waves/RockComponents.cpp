/*
 * Tells the component registry which rock-field classes exist and which of their members can be
 * filled in by name. RegisterRock covers the ordinary rocks, whose fields all come from Rock; the
 * factory, the field and the continue panel's component are listed directly. Each string pairs a
 * name in the data with a member, so changing one side alone breaks the link.
 */
#include "game/waves/RockComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/config/JsonManager.h"
#include "game/waves/OrdinaryRocks.h"
#include "game/waves/RockFactory.h"
#include "game/waves/RocksController.h"
#include "online/ads/DeathAd.h"

namespace {

// T must derive from Rock, because both member pointers belong to the base class. A kind that adds
// fields of its own needs its own registration.
template <class T>
void RegisterRock(const char* name) {
  engine::ComponentRegistry::Register<T>(name).Field("coin", &Rock::coin).Field("subRocks", &Rock::subRocks);
}

}  // namespace

void RegisterRockComponents() {
  using engine::ComponentRegistry;
  RegisterRock<SmallRock>("SmallRock");
  RegisterRock<MediumRock>("MediumRock");
  RegisterRock<BigRock>("BigRock");
  RegisterRock<GiantRock>("GiantRock");
  ComponentRegistry::Register<RockFactory>("RockFactory")
      .Field("smallRockTemplate", &RockFactory::smallRockTemplate)
      .Field("mediumRockTemplate", &RockFactory::mediumRockTemplate)
      .Field("bigRockTemplate", &RockFactory::bigRockTemplate)
      .Field("giantRockTemplate", &RockFactory::giantRockTemplate)
      .Field("seekingRockTemplate", &RockFactory::seekingRockTemplate)
      .Field("zigZagRockTemplate", &RockFactory::zigZagRockTemplate)
      .Field("diagonalRockTemplate", &RockFactory::diagonalRockTemplate)
      .Field("lavaRockTemplate", &RockFactory::lavaRockTemplate);
  // hasTried and middleDeath are also run state that Rock::OnPandaContact reads. Starting with
  // hasTried true means no continue offer is made, and with middleDeath true a panda contact
  // merely breaks the rock.
  ComponentRegistry::Register<RocksController>("RocksController")
      .Field("target", &RocksController::target)
      .Field("panelContinue", &RocksController::panelContinue)
      .Field("goalCollision", &RocksController::goalCollision)
      .Field("json", &RocksController::json)
      .Field("hasTried", &RocksController::hasTried)
      .Field("middleDeath", &RocksController::middleDeath)
      .Field("timeToAddFirstWave", &RocksController::timeToAddFirstWave)
      .Field("rockSpeed", &RocksController::rockSpeed)
      .Field("numberRows", &RocksController::numberRows)
      .Field("firstRockPosX", &RocksController::firstRockPosX)
      .Field("lastRockPosX", &RocksController::lastRockPosX)
      .Field("initialRockPosY", &RocksController::initialRockPosY)
      .Field("limitYPosition", &RocksController::limitYPosition)
      .Field("noRocks", &RocksController::noRocks)
      .Field("distanceToAddWave", &RocksController::distanceToAddWave)
      .Field("rocksInitialX", &RocksController::rocksInitialX)
      .Field("rocksEndX", &RocksController::rocksEndX)
      .Field("singleRockHalfWidth", &RocksController::singleRockHalfWidth);
  // Has no fields to fill, but must be registered to be placed on panelContinue, where the contact
  // code looks it up before offering to continue.
  ComponentRegistry::Register<DeathAd>("DeathAd");
}
