// HTTP requests that never block a frame: GET and URL-encoded form POST over http and https, and GET of local
// files and built-in content. The request runs in the background; its result, progress and error text are read
// on the main loop, where its completion callback runs (from HostLoop::Pump).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

namespace Http {
// The most bytes a reply's body may hold once decoded (a compressed reply counts as what it unpacks to), by what
// it carries. The built content's largest of each kind: the catalog 0.4 MB, a picture 3 MB (the widget atlas),
// the configuration archive 0.1 MB, a bundle 9.6 MB.
inline constexpr uint64_t kReplyLimit = 16ull << 20;    // JSON, text and XML replies
inline constexpr uint64_t kPictureLimit = 16ull << 20;  // a picture
inline constexpr uint64_t kArchiveLimit = 16ull << 20;  // the configuration archive
inline constexpr uint64_t kBundleLimit = 256ull << 20;  // a bundle whose size the catalog does not give
}  // namespace Http

struct HttpOptions {
  double timeoutSeconds = 30;         // the whole transfer
  double connectTimeoutSeconds = 10;  // reaching the server
  // The address came from a server (a reply, a catalog): only http and https are followed.
  bool fromServer = false;
  // A longer body fails the request ("reply over N bytes") as soon as it passes the bound, keeping nothing.
  uint64_t maxBytes = Http::kReplyLimit;
  HttpFields headers;
};

class HttpRequest {
 public:
  // Addresses: http://, https://, file:///path, an absolute path, or "builtin:" and a path inside the built-in
  // content folder (Paths::BuiltinFolder).
  static Ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
  // Fields are sent in the given order, each name and value percent-encoded as UTF-8.
  static Ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields, HttpOptions options = {});

  bool IsDone() const { return done_; }
  // Done without an error text.
  bool Succeeded() const { return done_ && error_.empty(); }
  // Empty on success; otherwise why it failed (refused, timed out, cut, certificate, an HTTP status of 400 up,
  // a body over its bound).
  const std::string& Error() const { return error_; }
  long Status() const { return status_; }
  const std::string& Body() const { return body_; }
  const std::string& Url() const { return url_; }
  // 0 to 1: the share of the announced length received so far; 1 once done.
  float Progress() const;
  uint64_t BytesReceived() const { return received_; }

  // Runs once when the request is done, on the main loop; at once if it already is.
  void OnDone(std::function<void(HttpRequest&)> callback);
  // Ends the request now with the error "aborted"; the callback runs.
  void Abort();

  // Internal to the HTTP module.
  struct Job;
  HttpRequest(std::string url) : url_(std::move(url)) {}
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  void Finish(long status, std::string body, std::string error);
  void SetReceived(uint64_t received, uint64_t expected) {
    received_ = received;
    expected_ = expected;
  }
  Job* job = nullptr;
  bool counted = true;  // a file read counts as the background job that reads it, not twice

 private:
  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  uint64_t received_ = 0;
  uint64_t expected_ = 0;
  std::vector<std::function<void(HttpRequest&)>> callbacks_;
};

namespace Http {
// What a routine awaits: `co_await Http::Wait(request);` resumes once the request is done.
struct Pending {
  Ptr<HttpRequest> request;
  bool IsDone() const { return !request || request->IsDone(); }
};
inline Pending Wait(Ptr<HttpRequest> request) { return {std::move(request)}; }

// True for http:// and https:// addresses, the only kind accepted from a server.
bool IsWebAddress(std::string_view url);
// Percent-encodes a form in field order: "a=1&b=x%20y".
std::string EncodeForm(const HttpFields& fields);
}  // namespace Http
