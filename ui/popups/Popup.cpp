/*
 * Prepares a pop-up request for display: the description's length picks font size and line width,
 * then the text is wrapped to that width. Lengths are counted in UTF-8 characters instead of
 * bytes, so accented text gets the same layout as plain text and no line break splits a character.
 */
#include "ui/popups/Popup.h"

#include <vector>

#include "engine/serial/Utf8.h"
#include "ui/framework/GuiManager.h"

namespace {

// Byte offsets of the characters of a text, plus its end; a bad byte counts as one character.
std::vector<size_t> CharacterOffsets(std::string_view text) {
  // For "aé" the result is {0, 1, 3}: two characters and the end. The character count is therefore
  // the size minus one, and empty text gives {0}.
  std::vector<size_t> offsets;
  for (size_t at = 0; at < text.size();) {
    offsets.push_back(at);
    const size_t length = engine::Utf8::SequenceLength(text.substr(at));
    at += length == 0 ? 1 : length;
  }
  offsets.push_back(text.size());
  return offsets;
}

}  // namespace

Popup::Popup(Type kind, std::string titleText, std::string descriptionText, std::string ok, Action onOk,
             std::string cancel, Action onCancel)
    : type(kind), title(std::move(titleText)), okText(std::move(ok)), okAction(std::move(onOk)) {
  // Measured on the raw text, before wrapping adds its line breaks.
  const TextLayout layout = LayoutFor(CharacterOffsets(descriptionText).size() - 1);
  FontSize = layout.fontSize;
  description = WrapDescription(descriptionText, layout.charsPerLine);
  if (HasCancel()) {
    cancelText = std::move(cancel);
    cancelAction = onCancel ? std::move(onCancel) : Action(&Popup::DefaultCancelAction);
  }
}

void Popup::DefaultCancelAction() {
  if (GuiManager::Instance) GuiManager::Instance->CloseCurrentPopup();
}

Popup::TextLayout Popup::LayoutFor(size_t characters) {
  // Both bounds are exclusive: 128 characters still get the default layout, 129 to 256 the medium
  // one, and 257 or more the small font.
  if (characters > 256) return {SMALL_FONT_SIZE, LARGE_CHARS_PER_LINE};
  if (characters > 128) return {MEDIUM_FONT_SIZE, MEDIUM_CHARS_PER_LINE};
  return {DEFAULT_FONT_SIZE, DEFAULT_CHARS_PER_LINE};
}

std::string Popup::WrapDescription(std::string_view text, int charsPerLine) {
  // Text that brings its own line breaks is returned unchanged, however long its lines are.
  if (text.find('\n') != std::string_view::npos) return std::string(text);
  // At least 1, because a limit of 0 would cut nothing off and the loop might never end.
  const size_t limit = charsPerLine > 0 ? static_cast<size_t>(charsPerLine) : 1;
  std::string wrapped;
  std::string_view rest = text;
  for (;;) {
    const std::vector<size_t> at = CharacterOffsets(rest);
    const size_t length = at.size() - 1;
    if (length <= limit) break;
    // The last space at a character position below the limit.
    size_t space = std::string_view::npos;
    // With a limit of 5, "ab cd efg" becomes "ab", "cd", "efg": the space at position 5 is not
    // looked at, so the search finds the one at 2.
    for (size_t i = limit; i-- > 0;)
      if (rest[at[i]] == ' ') {
        space = i;
        break;
      }
    if (space == std::string_view::npos) {
      // A word as long as a line or longer: cut it at the limit.
      wrapped.append(rest.substr(0, at[limit])).append("\n");
      rest.remove_prefix(at[limit]);
      // With a limit of 4, "abcd ef" is cut after "abcd"; dropping the space keeps the next line
      // from starting with it.
      if (rest.starts_with(' ')) rest.remove_prefix(1);
    } else {
      wrapped.append(rest.substr(0, at[space])).append("\n");
      rest.remove_prefix(at[space] + 1);
    }
  }
  wrapped.append(rest);
  return wrapped;
}
