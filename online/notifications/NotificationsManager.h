#pragma once

#include "game/frame/SingleInstance.h"

// Push notifications. Minimal until consent and notifications are built.
class NotificationsManager : public SingleInstance<NotificationsManager> {
 public:
  void CancelAllLocalNotifications() {}
};
