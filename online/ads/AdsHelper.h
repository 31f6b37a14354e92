/*
 * Holds the advertising state in static members, one copy for the whole program, beside two static
 * pointcut calls that need no instance.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The only door to advertising. Minimal until the ad pointcuts are built: it records the pointcuts
// it is asked to fire.
class AdsHelper {
 public:
  using Action = std::function<void()>;
  using RewardAction = std::function<void(const std::string& rewardName, std::uint32_t amount)>;

  // Both flags start false, and neither pointcut call changes them.
  static inline bool isProcessingAd = false;
  static inline bool isShowingInterstitial = false;
  // Raised to AD_TIMEOUT by TriggerPointcut, except for the main menu state;
  // TriggerPointcutWithAction does not touch it.
  static inline float time_counter = 0;
  static constexpr int AD_TIMEOUT = 10;

  // Of the three pairs only the first is used: name and value go to the trace event, the value
  // alone to the log.
  static void TriggerPointcut(const std::string& location, const std::string& param1Name,
                              const std::string& param1Value, const std::string& param2Name,
                              const std::string& param2Value, const std::string& param3Name,
                              const std::string& param3Value);
  static void TriggerPointcutWithAction(const std::string& location, const std::string& param1Name,
                                        const std::string& param1Value, const std::string& param2Name,
                                        const std::string& param2Value, const std::string& param3Name,
                                        const std::string& param3Value, Action loaded, Action finished, Action error,
                                        RewardAction reward, Action clicked);
};
