#pragma once

#include <functional>
#include <string>

// A request for the queued modal pop-up. Minimal until the pop-up queue is built.
class Popup {
 public:
  enum Type { CONFIRM = 0, CONFIRM_CANCEL = 1, FACEBOOK = 2 };
  using Action = std::function<void()>;

  Popup(Type kind, std::string titleText, std::string descriptionText, std::string ok, Action onOk,
        std::string cancel, Action onCancel)
      : type(kind),
        title(std::move(titleText)),
        description(std::move(descriptionText)),
        okText(std::move(ok)),
        okAction(std::move(onOk)) {
    // A plain confirmation has no cancel button.
    if (type != CONFIRM) {
      cancelText = std::move(cancel);
      cancelAction = std::move(onCancel);
    }
  }

  Type type;
  std::string title;
  std::string description;
  std::string okText;
  Action okAction;
  std::string cancelText;
  Action cancelAction;
};
