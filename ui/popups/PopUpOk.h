#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class MenuBase;
namespace engine {
class Button;
class GameObject;
class UiText;
}  // namespace engine

// The canvas message box. A request made while a box is open or waiting is queued and opens when the box
// before it closes, so no handler is lost.
class PopUpOk : public engine::Component {
 public:
  using MyDelegate = std::function<void()>;

  static inline PopUpOk* Instance = nullptr;
  static inline bool okButtonSet = false;
  static inline bool cancelButtonSet = false;
  static constexpr float kRetrySeconds = 0.1f;

  engine::GameObject* PopUpOkControl = nullptr;
  engine::UiText* PopUpOkTitle = nullptr;
  engine::UiText* PopUpOkBodyText = nullptr;
  engine::Button* okButton = nullptr;
  engine::Button* cancelButton = nullptr;

  MyDelegate fncOk;
  MyDelegate fncCancel;
  // OK and cancel close the box; without it OK quits the application.
  bool autoClose = true;

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // A missing okText or cancelText hides that button; "" shows "OK" or "Cancel".
  void launchOk(MyDelegate okHandler, std::string title, std::string body, bool closeOnAnswer,
                std::optional<std::string> okText, std::optional<std::string> cancelText, MyDelegate cancelHandler);
  void TryToShow();
  void funcOkSelect();
  void funcCancelSelect();
  bool IsOpen() const { return open_; }
  size_t PendingRequests() const { return pending_.size(); }
  // Forgets the once-per-process button flags (tests).
  static void ResetButtonFlags();

  const engine::MethodTable& methods() const override;

 private:
  struct Request {
    MyDelegate ok, cancel;
    std::string title, body;
    bool autoClose = true;
    std::optional<std::string> okText, cancelText;
  };
  void Present(Request request);
  void Close();
  void OpenNextRequest();

  std::deque<Request> pending_;
  bool busy_ = false;  // a box is open or waiting to open
  bool open_ = false;
  MenuBase* coveredScreen_ = nullptr;
};
