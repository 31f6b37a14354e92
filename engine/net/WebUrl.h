#pragma once

#include <string_view>

namespace engine {

// True for a well-formed absolute http:// or https:// URL with a host (scheme case-insensitive). Everything
// else is refused: other schemes (file:, ftp:, javascript: ...), relative paths, spaces, control characters.
bool IsWebUrl(std::string_view url);

// The URL cut to a length fit for a log line.
std::string_view UrlForLog(std::string_view url);

}  // namespace engine
