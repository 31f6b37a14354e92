#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bytes of an annotated hex fixture: hex digit pairs, "text" for the UTF-8 bytes of a text, "#" to the end
// of a line is a comment. An unreadable fixture gives no bytes.
std::vector<std::uint8_t> LoadHexFixture(const std::string& path);
