/*
 * Checks strict UTF-8 handling: counting and validating code points, cutting text to a limit
 * without splitting one, and encoding a single value. Malformed input makes the count return no
 * value, while truncation keeps the good text before the first bad byte and encoding gives an
 * empty string for a value that is not a scalar.
 */
#include <gtest/gtest.h>

#include "engine/serial/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, CountsCodePointsOfValidText) {
  EXPECT_EQ(Utf8::CodePointCount(""), 0u);
  EXPECT_EQ(Utf8::CodePointCount("panda"), 5u);
  EXPECT_EQ(Utf8::CodePointCount("\xC3\xB1"), 1u);           // U+00F1
  EXPECT_EQ(Utf8::CodePointCount("\xE2\x82\xAC"), 1u);       // U+20AC
  EXPECT_EQ(Utf8::CodePointCount("\xF0\x9F\x90\xBC!"), 2u);  // U+1F43C and "!"
  EXPECT_EQ(Utf8::CodePointCount("\xF4\x8F\xBF\xBF"), 1u);   // U+10FFFF
  // The explicit length carries the zero byte along; built from the literal alone, the view would
  // end after a.
  EXPECT_EQ(Utf8::CodePointCount(std::string_view("a\0b", 3)), 3u);
}

TEST(Utf8, RejectsMalformedSequences) {
  const std::string_view bad[] = {
      "\x80",              // lone continuation
      "\xC3",              // cut short
      "\xC0\xAF",          // overlong "/"
      "\xE0\x80\xAF",      // overlong
      "\xF0\x80\x80\xAF",  // overlong
      "\xED\xA0\x80",      // surrogate U+D800
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF5\x80\x80\x80",  // bad lead byte
      "\xFF",
      "ok\xE2\x82",  // cut short at the end
  };
  for (const std::string_view text : bad) {
    EXPECT_FALSE(Utf8::IsValid(text)) << testing::PrintToString(text);
    EXPECT_FALSE(Utf8::CodePointCount(text).has_value());
  }
}

TEST(Utf8, TruncatesOnCodePointBoundaries) {
  // Eight bytes for four code points, taking 1, 2, 4 and 1. The literal is split because b is a
  // hex digit and would otherwise be read as part of the escape before it.
  const std::string_view text =
      "a\xC3\xB1\xF0\x9F\x90\xBC"
      "b";  // a, U+00F1, U+1F43C, b
  EXPECT_EQ(Utf8::TruncateCodePoints(text, 0), "");
  EXPECT_EQ(Utf8::TruncateCodePoints(text, 2), "a\xC3\xB1");
  EXPECT_EQ(Utf8::TruncateCodePoints(text, 3), "a\xC3\xB1\xF0\x9F\x90\xBC");
  EXPECT_EQ(Utf8::TruncateCodePoints(text, 99), text);
  EXPECT_EQ(Utf8::TruncateBytes(text, 2), "a");  // never half of U+00F1
  // U+1F43C fills bytes 3 to 6, so a limit of 6 would lose its last byte and the cut falls back to
  // 3.
  EXPECT_EQ(Utf8::TruncateBytes(text, 6), "a\xC3\xB1");
  EXPECT_EQ(Utf8::TruncateBytes(text, 7), "a\xC3\xB1\xF0\x9F\x90\xBC");
  EXPECT_EQ(Utf8::TruncateCodePoints("ab\xFF"
                                     "cd",
                                     4),
            "ab");  // cut at the first bad byte
  EXPECT_EQ(Utf8::TruncateBytes("ab\xFF"
                                "cd",
                                4),
            "ab");
}

TEST(Utf8, EncodesScalarValuesOnly) {
  EXPECT_EQ(Utf8::Encode(0x41), "A");
  EXPECT_EQ(Utf8::Encode(0xF1), "\xC3\xB1");
  EXPECT_EQ(Utf8::Encode(0x20AC), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8::Encode(0x1F43C), "\xF0\x9F\x90\xBC");
  EXPECT_EQ(Utf8::Encode(0xD800), "");
  // One past U+10FFFF, the last code point.
  EXPECT_EQ(Utf8::Encode(0x110000), "");
}

}  // namespace
}  // namespace engine
