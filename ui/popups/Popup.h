#pragma once

#include <functional>
#include <string>
#include <string_view>

// A request for the queued modal pop-up (GuiManager::AddPopup). The description is wrapped into short lines
// when the request is made, and its font size chosen by its length.
class Popup {
 public:
  enum Type { CONFIRM = 0, CONFIRM_CANCEL = 1, FACEBOOK = 2 };
  using Action = std::function<void()>;

  static constexpr int DEFAULT_CHARS_PER_LINE = 19;
  static constexpr int MEDIUM_CHARS_PER_LINE = 21;
  static constexpr int LARGE_CHARS_PER_LINE = 28;
  static constexpr float DEFAULT_FONT_SIZE = 0.075f;
  static constexpr float MEDIUM_FONT_SIZE = 0.067f;
  static constexpr float SMALL_FONT_SIZE = 0.055f;

  // A plain confirmation drops the cancel text and action; the others close the pop-up on cancel when no
  // cancel action is given.
  Popup(Type kind, std::string titleText, std::string descriptionText, std::string ok, Action onOk, std::string cancel,
        Action onCancel);

  bool HasCancel() const { return type == CONFIRM_CANCEL || type == FACEBOOK; }

  // Closes the current pop-up.
  static void DefaultCancelAction();

  // Font size and line limit for a description of that many characters.
  struct TextLayout {
    float fontSize;
    int charsPerLine;
  };
  static TextLayout LayoutFor(size_t characters);
  // Breaks the text at the last space before each line limit; a text with a line break stays as it is.
  static std::string WrapDescription(std::string_view text, int charsPerLine);

  Type type;
  std::string title;
  std::string description;
  std::string okText;
  Action okAction;
  std::string cancelText;
  Action cancelAction;
  float FontSize = DEFAULT_FONT_SIZE;
};
