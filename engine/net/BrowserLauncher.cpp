#include "engine/net/BrowserLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/WebUrl.h"

namespace engine {
namespace {

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] void ExecInGrandchild(char* const* argv, int statusPipe) {
  const pid_t grandchild = fork();
  if (grandchild < 0) {
    const int error = errno;
    (void)!write(statusPipe, &error, sizeof error);
    _exit(1);
  }
  if (grandchild > 0) _exit(0);  // the launcher's parent reaps this child at once; init adopts the grandchild
  setsid();
  sigset_t all;
  sigemptyset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);
  execvp(argv[0], argv);
  const int error = errno;  // still here: exec failed
  (void)!write(statusPipe, &error, sizeof error);
  _exit(127);
}

// Starts xdg-open through a double fork, so no child is left to reap. The pipe closes on a successful exec
// (close-on-exec) or carries the errno of a failed one.
int LaunchXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* const argv[] = {program.data(), argument.data(), nullptr};
  int statusPipe[2];
  if (pipe2(statusPipe, O_CLOEXEC) != 0) return errno;
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(statusPipe[0]);
    close(statusPipe[1]);
    return error;
  }
  if (child == 0) {
    close(statusPipe[0]);
    ExecInGrandchild(argv, statusPipe[1]);
  }
  close(statusPipe[1]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int launchError = 0;
  ssize_t got = 0;
  do {
    got = read(statusPipe[0], &launchError, sizeof launchError);
  } while (got < 0 && errno == EINTR);
  close(statusPipe[0]);
  return got == static_cast<ssize_t>(sizeof launchError) ? launchError : 0;
}

}  // namespace

BrowserOpenResult OpenInBrowser(std::string_view url, bool headless) {
  const std::string shown(UrlForLog(url));
  if (!IsWebUrl(url)) {
    Log::Warning("browser: refused URL \"" + shown + "\": only http and https are opened");
    return BrowserOpenResult::Refused;
  }
  if (headless || std::getenv("MORVO_NO_BROWSER")) {
    Log::Info("browser: would open " + shown);
    return BrowserOpenResult::Logged;
  }
  if (const int error = LaunchXdgOpen(std::string(url)); error != 0) {
    Log::Error("browser: cannot start xdg-open: " + std::string(std::strerror(error)));
    return BrowserOpenResult::Failed;
  }
  Log::Info("browser: opening " + shown);
  return BrowserOpenResult::Opened;
}

}  // namespace engine
