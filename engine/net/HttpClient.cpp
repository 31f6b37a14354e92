/*
 * Runs HTTP GET requests on libcurl's multi interface, without blocking, on the thread that calls
 * Poll(). Get puts every request in transfers_, even a refused one, so its callback comes from a
 * later Poll() and not from inside Get. Poll() first settles the results and moves finished
 * transfers to completing_, then runs their callbacks. Cancelling a request or destroying the
 * client drops the callback. HttpClient itself only forwards to Impl.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/WebUrl.h"

namespace engine {
namespace {

// Applied to the first URL and to redirects alike, so a server cannot redirect a request to
// another scheme such as file.
constexpr const char* kAllowedProtocols = "http,https";
constexpr std::size_t kMaxCaFileBytes = 4 * 1024 * 1024;

void InitialiseCurlOnce() {
  static std::once_flag once;
  // One initialisation serves all clients in the process. A failure is logged and not tried again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("http: curl_global_init failed");
  });
}

// One GET in flight, or refused and waiting for the next Poll().
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  HttpClient::Callback onDone;
  CURL* easy = nullptr;  // null for a refused request
  std::string refusal;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  // libcurl keeps a pointer to this buffer and, for AppendBody, to the whole Transfer. A Transfer
  // must therefore stay at one address while its handle lives, which is why the lists hold
  // unique_ptrs.
  std::array<char, CURL_ERROR_SIZE> errorText{};
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  // Subtracting cannot wrap, because the stored body never exceeds the limit, whereas adding the
  // lengths could overflow. With a limit of 10 and 7 bytes stored, 3 more are accepted and 4
  // abort.
  if (length > transfer.maxBodyBytes - transfer.body.size()) {
    // Lets Complete report the size limit instead of libcurl's general write error.
    transfer.bodyTooLarge = true;
    return CURL_WRITEFUNC_ERROR;  // aborts the transfer
  }
  transfer.body.append(data, length);
  return length;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text;
  std::array<char, 4096> chunk;
  // The last, short read sets the fail state but still delivers bytes, hence the gcount test: 5000
  // bytes arrive as 4096 and then 904.
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxCaFileBytes) return std::nullopt;
  }
  return text;
}

// The CA bundle libcurl uses when none is set (Debian: /etc/ssl/certs/ca-certificates.crt).
std::string SystemCaBundle() {
  CURL* probe = curl_easy_init();
  if (!probe) return {};
  char* path = nullptr;
  std::string bundle;
  if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &path) == CURLE_OK && path) {
    // An unreadable or oversized bundle counts as none.
    bundle = ReadSmallFile(path).value_or("");
  }
  curl_easy_cleanup(probe);
  return bundle;
}

}  // namespace

class HttpClient::Impl {
 public:
  Impl() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    // With multi_ null, Start fails for each request, and the failure reaches the caller through
    // Poll() like a refusal.
    if (!multi_) Log::Error("http: curl_multi_init failed; every request will fail");
  }

  ~Impl() {
    for (auto& transfer : transfers_) {
      // Easy handles have to leave the multi handle before it is cleaned up. Callers may still
      // hold the requests, so these are marked finished too.
      Release(*transfer);
      transfer->request->Finish(0, {}, "cancelled");
    }
    if (multi_) curl_multi_cleanup(multi_);
  }

  std::shared_ptr<const HttpRequest> Get(std::string url, Callback onDone, const HttpRequestOptions& options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request.reset(new HttpRequest(std::move(url)));
    transfer->onDone = std::move(onDone);
    transfer->maxBodyBytes = options.maxBodyBytes;
    // The url parameter has been moved from, so the request's own copy is used from here on.
    const std::string& target = transfer->request->Url();
    if (!IsWebUrl(target)) {
      transfer->refusal = "refused URL \"" + std::string(UrlForLog(target)) + "\": only http and https are allowed";
      Log::Warning("http: " + transfer->refusal);
    } else if (!Start(*transfer, options)) {
      transfer->refusal = "cannot start a transfer";
      Log::Error("http: " + transfer->refusal + " for " + std::string(UrlForLog(target)));
    }
    // Copied before the transfer is moved into the list.
    std::shared_ptr<const HttpRequest> handle = transfer->request;
    transfers_.push_back(std::move(transfer));
    return handle;
  }

  void Poll() {
    // A nested call would replace completing_ while the outer call is still walking through it.
    if (polling_) {
      Log::Error("http: Poll() called from a request's callback; ignored");
      return;
    }
    polling_ = true;
    std::vector<std::unique_ptr<Transfer>> finished = TakeRefused();
    if (multi_) {
      int running = 0;
      if (const CURLMcode code = curl_multi_perform(multi_, &running); code != CURLM_OK) {
        Log::Error(std::string("http: curl_multi_perform: ") + curl_multi_strerror(code));
      }
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;  // the message dies with the handle's removal
        auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [easy](const auto& transfer) { return transfer->easy == easy; });
        if (found == transfers_.end()) continue;
        Complete(**found, result);
        // The transfer is moved out first, so erasing removes only an empty slot and the request
        // survives for its callback.
        finished.push_back(std::move(*found));
        transfers_.erase(found);
      }
    }
    // Callbacks last: they may start or cancel requests, which changes transfers_ and completing_.
    completing_ = std::move(finished);
    for (std::size_t i = 0; i < completing_.size(); ++i) {
      // Moved out before the call, so a callback that cancels its own request clears the member
      // and not the function now running.
      Callback onDone = std::move(completing_[i]->onDone);
      if (onDone) onDone(*completing_[i]->request);
    }
    completing_.clear();
    polling_ = false;
  }

  void Cancel(const HttpRequest& request) {
    // A request settled in the current Poll() keeps its result and loses only its callback.
    for (auto& transfer : completing_) {
      if (transfer->request.get() == &request) transfer->onDone = nullptr;
    }
    auto found = std::find_if(transfers_.begin(), transfers_.end(),
                              [&request](const auto& transfer) { return transfer->request.get() == &request; });
    if (found == transfers_.end()) return;
    Release(**found);
    (*found)->request->Finish(0, {}, "cancelled");
    // Comes last because it may release the last owner of the request the caller passed in.
    transfers_.erase(found);
  }

  // Includes refused requests waiting for Poll(), but not those whose callbacks are running.
  std::size_t PendingCount() const { return transfers_.size(); }

  bool AddTrustedCaFile(const std::string& path) {
    const std::optional<std::string> extra = ReadSmallFile(path);
    // Looks only for the PEM header; libcurl parses the certificates when a transfer uses the
    // bundle.
    if (!extra || extra->find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
      Log::Error("http: cannot read CA certificates from " + path);
      return false;
    }
    // A bundle given to libcurl as a blob takes the place of its default store, so the first
    // addition starts from a copy of the system's certificates. Later calls append to what is
    // already there.
    if (caBundle_.empty()) caBundle_ = SystemCaBundle();
    // Without a line break, the last END line and the next BEGIN line would run together.
    if (!caBundle_.empty() && caBundle_.back() != '\n') caBundle_ += '\n';
    caBundle_ += *extra;
    return true;
  }

 private:
  // Each step runs only if those before it succeeded, so one check at the end covers them all. On
  // failure easy is null again, which is how TakeRefused recognises the transfer.
  bool Start(Transfer& transfer, const HttpRequestOptions& options) {
    if (!multi_) return false;
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* easy = transfer.easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, transfer.request->Url().c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    // libcurl reads -1 as unlimited redirects, so negative values become 0, meaning none are
    // followed.
    ok = ok &&
         curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(options.maxRedirects, 0))) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ClampMilliseconds(options.connectTimeout)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ClampMilliseconds(options.totalTimeout)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // Refuses early when the length is announced; AppendBody catches the rest (chunked bodies).
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, ClampBytes(options.maxBodyBytes)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data()) == CURLE_OK;
    if (ok && !caBundle_.empty()) {
      // libcurl makes its own copy, so AddTrustedCaFile may change caBundle_ while transfers are
      // running.
      curl_blob blob{caBundle_.data(), caBundle_.size(), CURL_BLOB_COPY};
      ok = curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK;
    }
    ok = ok && curl_multi_add_handle(multi_, easy) == CURLM_OK;
    if (!ok) {
      // Adding to the multi handle is the last step, so a handle that failed is not in it and
      // needs no removal.
      curl_easy_cleanup(easy);
      transfer.easy = nullptr;
    }
    return ok;
  }

  // A negative time-out becomes 1 ms, and anything above 86,400,000 ms is cut to that, one day.
  static long ClampMilliseconds(std::chrono::milliseconds duration) {
    // 0 would mean "no time-out" to libcurl: the shortest allowed is 1 ms.
    return static_cast<long>(std::clamp<std::chrono::milliseconds::rep>(duration.count(), 1, 24L * 3600 * 1000));
  }

  static curl_off_t ClampBytes(std::size_t bytes) {
    // curl_off_t is signed, so a huge size_t would turn negative without the cap. libcurl takes 0
    // as no limit, but AppendBody then still rejects the first byte.
    return static_cast<curl_off_t>(std::min<std::size_t>(bytes, static_cast<std::size_t>(INT64_MAX)));
  }

  std::vector<std::unique_ptr<Transfer>> TakeRefused() {
    std::vector<std::unique_ptr<Transfer>> refused;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      // A transfer with a handle is in flight and stays; the rest were refused in Get and are
      // settled here in the order they were made.
      if ((*it)->easy) {
        ++it;
        continue;
      }
      (*it)->request->Finish(0, {}, std::move((*it)->refusal));
      refused.push_back(std::move(*it));
      it = transfers_.erase(it);
    }
    return refused;
  }

  void Complete(Transfer& transfer, CURLcode result) {
    long status = 0;
    // Must be read before Release frees the handle. The status stays 0 if no response came.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    Release(transfer);
    std::string error;
    std::string body = std::move(transfer.body);
    // Tested first because an abort by AppendBody also arrives as a libcurl error. The second
    // condition covers a length announced in advance.
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      error = "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
      // libcurl may leave the buffer empty, in which case the general text for the code is used.
      error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText.data()) : curl_easy_strerror(result);
    } else if (status >= 400) {
      error = "HTTP status " + std::to_string(status);
    }
    // A broken transfer loses its partial body, while a 404 that arrived whole keeps its page
    // along with the error.
    if (result != CURLE_OK) body.clear();
    if (!error.empty()) Log::Warning("http: " + std::string(UrlForLog(transfer.request->Url())) + ": " + error);
    transfer.request->Finish(status, std::move(body), std::move(error));
  }

  void Release(Transfer& transfer) {
    if (!transfer.easy) return;
    // libcurl requires removal from the multi handle before cleanup. The null check above makes a
    // second Release harmless.
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }

  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> completing_;  // done in this Poll(), callbacks pending
  std::string caBundle_;                               // empty: libcurl's default store
  bool polling_ = false;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  // An empty variable counts as unset. If the file cannot be loaded, the error is logged and the
  // client carries on with the default store.
  if (const char* caFile = std::getenv("MORVO_CA_FILE"); caFile && *caFile) AddTrustedCaFile(caFile);
}

// Defined here because unique_ptr can delete Impl only where its full definition is known.
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url, Callback onDone, HttpRequestOptions options) {
  return impl_->Get(std::move(url), std::move(onDone), options);
}

void HttpClient::Poll() { impl_->Poll(); }
void HttpClient::Cancel(const HttpRequest& request) { impl_->Cancel(request); }
std::size_t HttpClient::PendingCount() const { return impl_->PendingCount(); }
bool HttpClient::AddTrustedCaFile(const std::string& path) { return impl_->AddTrustedCaFile(path); }

}  // namespace engine
