/*
 * Each call becomes one log line and one "pointcut" trace event holding the location and the first
 * name and value pair; the other pairs are ignored.
 */
#include "online/ads/AdsHelper.h"

#include "engine/core/Trace.h"
#include "game/frame/catchUtil.h"

void AdsHelper::TriggerPointcut(const std::string& location, const std::string& param1Name,
                                const std::string& param1Value, const std::string&, const std::string&,
                                const std::string&, const std::string&) {
  common::catchUtil::log("AdsHelper@TriggerPointcut: " + location + "_" + param1Value);
  // With a first value other than "state_mainmenu" the counter jumps to AD_TIMEOUT, whatever it
  // held; the main menu leaves it as it was.
  if (param1Value != "state_mainmenu") time_counter = AD_TIMEOUT;
  engine::TraceEvent("pointcut").Set("location", location).Set(param1Name, param1Value);
}

// Records like TriggerPointcut but leaves time_counter alone, and calls none of the callbacks.
void AdsHelper::TriggerPointcutWithAction(const std::string& location, const std::string& param1Name,
                                          const std::string& param1Value, const std::string&, const std::string&,
                                          const std::string&, const std::string&, Action, Action, Action,
                                          RewardAction, Action) {
  common::catchUtil::log("AdsHelper@TriggerPointcutWithAction: " + location + "_" + param1Value);
  engine::TraceEvent("pointcut").Set("location", location).Set(param1Name, param1Value);
}
