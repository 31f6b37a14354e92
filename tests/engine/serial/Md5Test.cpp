/*
 * Compares MD5 digests, as lower-case hex, with known values and checks that text and byte input
 * agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/serial/Md5.h"

namespace engine {
namespace {

TEST(Md5, MatchesTheRfc1321Vectors) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : vectors) EXPECT_EQ(Md5::Hex(text), digest) << text;
}

TEST(Md5, HashesBinaryBytesIncludingZeros) {
  const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0x00};
  // The explicit lengths are needed: built from a bare literal, a string_view would stop at the
  // first zero and be empty. The second comparison shows that the trailing zero counts too.
  EXPECT_EQ(Md5::Hex(bytes), Md5::Hex(std::string_view("\0\xFF\0", 3)));
  EXPECT_NE(Md5::Hex(bytes), Md5::Hex(std::string_view("\0\xFF", 2)));
}

}  // namespace
}  // namespace engine
