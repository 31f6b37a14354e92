#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serial/Base64.h"

namespace engine {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueWithoutLineBreaks) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256 * 3 + 1; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
  const std::string text = Base64::Encode(bytes);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find('-'), std::string::npos);  // standard alphabet, not the URL one
  EXPECT_EQ(Base64::Decode(text), bytes);
  EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotCanonical) {
  const std::string_view bad[] = {
      "Zg",        // no padding
      "Zg=",       // short padding
      "Zm9v\n",    // line break
      "Zm 9v",     // space
      "Zm9v====",  // a group of padding
      "Z===",      // one character of data
      "=Zm9",      // padding first
      "Zg==Zg==",  // padding in the middle
      "Zh==",      // non-zero fill bits
      "Zm9=",      // non-zero fill bits
      "Zm9v*A==",  // not in the alphabet
      "Zm9-",      // URL alphabet
      "\xC3\xA9\x41\x41",
  };
  for (const std::string_view text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
}  // namespace engine
