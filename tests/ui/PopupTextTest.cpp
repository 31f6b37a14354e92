/*
 * Checks the parts of a pop-up request that need no world or screen manager: the text layout
 * chosen by length, the line wrapping, and which cancel text and action a request keeps. The first
 * two belong together, since the length picks the line limit that wrapping then uses.
 */
#include <gtest/gtest.h>

#include "ui/popups/Popup.h"

namespace {

TEST(PopupTextTest, TheDescriptionsLengthChoosesFontSizeAndLineLimit) {
  struct Case {
    size_t length;
    float fontSize;
    int charsPerLine;
  };
  // Lengths sit on both sides of each step: 128 and 256 still belong to the larger font.
  const Case cases[] = {
      {0, Popup::DEFAULT_FONT_SIZE, 19},  {128, Popup::DEFAULT_FONT_SIZE, 19}, {129, Popup::MEDIUM_FONT_SIZE, 21},
      {256, Popup::MEDIUM_FONT_SIZE, 21}, {257, Popup::SMALL_FONT_SIZE, 28},
  };
  for (const Case& c : cases) {
    const Popup::TextLayout layout = Popup::LayoutFor(c.length);
    EXPECT_FLOAT_EQ(layout.fontSize, c.fontSize) << c.length;
    EXPECT_EQ(layout.charsPerLine, c.charsPerLine) << c.length;
  }
  EXPECT_FLOAT_EQ(Popup::DEFAULT_FONT_SIZE, 0.075f);
  EXPECT_FLOAT_EQ(Popup::MEDIUM_FONT_SIZE, 0.067f);
  EXPECT_FLOAT_EQ(Popup::SMALL_FONT_SIZE, 0.055f);
  // Characters, not bytes: 128 two-byte letters are still a short text.
  std::string accented;
  // This makes 256 bytes, which would give the medium font if bytes were counted.
  for (int i = 0; i < 128; ++i) accented += "\xc3\xa9";
  EXPECT_FLOAT_EQ(Popup(Popup::CONFIRM, "", accented, "", {}, "", {}).FontSize, Popup::DEFAULT_FONT_SIZE);
}

TEST(PopupTextTest, LinesBreakAtTheLastSpaceBeforeTheLimit) {
  struct Case {
    const char* text;
    int limit;
    const char* wrapped;
  };
  // A line that is not the last must stay under the limit: "device is connected" is exactly 19
  // long, yet breaks before "connected". Text that already has line breaks comes back unchanged,
  // even with lines far over the limit. After a cut in mid-word, a space at the start of the next
  // line is dropped.
  const Case cases[] = {
      {"No Internet connection available, Please make sure your device is connected to the Internet", 19,
       "No Internet\nconnection\navailable, Please\nmake sure your\ndevice is\nconnected to the\nInternet"},
      {"Login with facebook\nto compete with\nyour friends", 5, "Login with facebook\nto compete with\nyour friends"},
      {"exactly nineteen ch", 19, "exactly nineteen ch"},  // the last line may be the limit long
      {"abcdefghijklmnopqrstuvwxyz end", 10, "abcdefghij\nklmnopqrst\nuvwxyz end"},  // no space: cut
      {"abcdefghij klm", 10, "abcdefghij\nklm"},
      {"", 19, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Popup::WrapDescription(c.text, c.limit), c.wrapped) << c.text;
}

TEST(PopupTextTest, OnlyRequestsWithCancelKeepTheCancelButton) {
  int oks = 0, cancels = 0;
  // A cancel text and action are passed on purpose, to show that a plain confirmation discards
  // them.
  const Popup confirm(
      Popup::CONFIRM, "No Internet", "x", "Ok", [&] { ++oks; }, "Back", [&] { ++cancels; });
  EXPECT_FALSE(confirm.HasCancel());
  EXPECT_TRUE(confirm.cancelText.empty());
  EXPECT_FALSE(confirm.cancelAction);
  // A null action on a type with a cancel button is replaced by a default one.
  const Popup facebook(
      Popup::FACEBOOK, "", "x", "Ok", [&] { ++oks; }, "Back", nullptr);
  EXPECT_TRUE(facebook.HasCancel());
  EXPECT_EQ(facebook.cancelText, "Back");
  ASSERT_TRUE(facebook.cancelAction);  // closes the current pop-up
  facebook.cancelAction();             // without a screen manager: nothing to close
  const Popup both(
      Popup::CONFIRM_CANCEL, "", "x", "Ok", [&] { ++oks; }, "No", [&] { ++cancels; });
  both.okAction();
  both.cancelAction();
  // One call each also proves that building a request runs neither action.
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
