#pragma once

#include <string_view>

namespace engine {

enum class BrowserOpenResult {
  Opened,   // xdg-open started; the browser runs on its own
  Logged,   // headless or MORVO_NO_BROWSER set: only logged
  Refused,  // not an http or https URL
  Failed,   // xdg-open could not be started (logged)
};

// Opens a web page in the user's browser through xdg-open, without a shell and without waiting for it.
// Only http and https URLs are opened. In headless mode, or when the environment variable MORVO_NO_BROWSER is
// set, the URL is only logged.
BrowserOpenResult OpenInBrowser(std::string_view url, bool headless);

}  // namespace engine
