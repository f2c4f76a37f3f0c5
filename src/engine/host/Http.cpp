/*
 * Runs HTTP transfers through one shared libcurl multi handle and reads local files on the host's
 * file thread, giving both the same request object. StartRequest sorts an address into a file
 * read, a failure posted for the next pump, or a curl job entered in the running map. PumpCurl
 * moves the transfers and finishes the done ones; ProgressCurl moves them but posts the finishing.
 * Each ending, Abort included, passes through Finish, which takes the first result and ignores
 * later ones. The map and the jobs have no lock, so they must stay on one thread.
 */
#include "engine/host/Http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/HostInternal.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"
#include "engine/host/Tls.h"

// The write target, error buffer and form body that curl uses lie in this object, so it must
// outlive the easy handle. self and the request's job pointer refer to each other, which keeps a
// running request alive even if its caller drops it; FinishDone and Abort undo both.
struct HttpRequest::Job {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string received;
  std::string post;
  uint64_t maxBytes = 0;
  bool overLimit = false;
  char error[CURL_ERROR_SIZE] = {};
  Ptr<HttpRequest> self;
};

namespace {

constexpr long kMaxRedirects = 10;

struct CurlEngine {
  CURLM* multi = nullptr;
  std::map<CURL*, HttpRequest::Job*> running;
  bool stepAdded = false;
};

CurlEngine& TheEngine();

// The bytes arrive decoded; past the request's bound the transfer stops and what came is dropped.
size_t OnBytes(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<HttpRequest::Job*>(user);
  const size_t n = size * count;
  // received never exceeds maxBytes, so the subtraction cannot wrap. With a bound of 10 and 8
  // bytes held, 2 more are taken and 3 more are refused.
  if (n > job->maxBytes - job->received.size()) {
    job->overLimit = true;
    std::string().swap(job->received);
    return CURL_WRITEFUNC_ERROR;
  }
  job->received.append(data, n);
  return n;
}

std::string OverLimitText(uint64_t maxBytes) { return "reply over " + std::to_string(maxBytes) + " bytes"; }

CURLcode OnSslContext(CURL*, void* ctx, void*) {
  HostInternal::ConfigureTls(static_cast<SSL_CTX*>(ctx));
  return CURLE_OK;
}

// The header list and the job go last because the handle still points to them. Callers first take
// the job out of running and move self out, so that deleting the job cannot destroy the request
// they go on to use.
void ReleaseJob(HttpRequest::Job* job) {
  if (job->easy) {
    curl_multi_remove_handle(TheEngine().multi, job->easy);
    curl_easy_cleanup(job->easy);
  }
  curl_slist_free_all(job->headers);
  delete job;
}

std::string ErrorText(CURLcode code, const HttpRequest::Job& job) {
  if (job.error[0]) return job.error;
  return curl_easy_strerror(code);
}

// Detaches the job completely before Finish runs the callbacks, since these may start or abort
// requests and so change running. A status of 400 or more still hands over the body: a 404 gives
// its page along with the text "HTTP error 404".
void FinishDone(CURL* easy, CURLcode code) {
  CurlEngine& e = TheEngine();
  auto it = e.running.find(easy);
  if (it == e.running.end()) return;
  HttpRequest::Job* job = it->second;
  e.running.erase(it);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  // Tested first because a stop in OnBytes arrives as a plain write error, which would hide the
  // real reason.
  if (job->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    error = OverLimitText(job->maxBytes);
    EngineLog::Warn(error + ", refused: " + job->self->Url());
  } else if (code != CURLE_OK)
    error = ErrorText(code, *job);
  else if (status >= 400)
    error = "HTTP error " + std::to_string(status);
  Ptr<HttpRequest> self = std::move(job->self);
  std::string body = std::move(job->received);
  self->job = nullptr;
  ReleaseJob(job);
  self->Finish(status, std::move(body), std::move(error));
}

std::string LocalPath(const std::string& url) {
  if (Text::StartsWith(url, "file://")) return url.substr(7);
  if (Text::StartsWith(url, "builtin:")) return Paths::Join(Paths::BuiltinFolder(), url.substr(8));
  return url;
}

// Files are read on the host's file thread, so that a large one never holds up a frame.
void ReadLocal(Ptr<HttpRequest> r) {
  // The file thread fills these and the main loop reads them only after the work has ended, so
  // they need no lock.
  auto bytes = std::make_shared<std::string>();
  auto ok = std::make_shared<bool>(false);
  std::string path = LocalPath(r->Url());
  HostLoop::RunInBackground(
      "file read", [path, bytes, ok] { *ok = Paths::ReadFile(path, *bytes); },
      [r, path, bytes, ok] {
        if (*ok)
          r->Finish(200, std::move(*bytes), "");
        else
          r->Finish(0, "", "Cannot read file " + path);
      });
}

void PumpCurl() {
  CurlEngine& e = TheEngine();
  if (e.running.empty()) return;
  int still = 0;
  curl_multi_perform(e.multi, &still);
  // SetReceived runs no callbacks, so the map cannot change under this loop; finishing, which
  // erases entries, waits for the loop below.
  for (auto& [easy, job] : e.running) {
    curl_off_t got = 0, expected = -1;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    job->self->SetReceived(static_cast<uint64_t>(got), expected > 0 ? static_cast<uint64_t>(expected) : 0);
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(e.multi, &left))
    if (msg->msg == CURLMSG_DONE) FinishDone(msg->easy_handle, msg->data.result);
}

// Between frames: transfers move on, and each that finished is delivered at the next pump.
void ProgressCurl() {
  CurlEngine& e = TheEngine();
  if (e.running.empty()) return;
  int still = 0;
  curl_multi_perform(e.multi, &still);
  int left = 0;
  // curl reports each finished transfer once, so the result code must travel in the posted step.
  // The job stays in running, and counted as in flight, until that step runs.
  while (CURLMsg* msg = curl_multi_info_read(e.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = e.running.find(msg->easy_handle);
    if (it == e.running.end()) continue;
    // The request is named by itself, not by its handle, which an abort may free and a new request reuse.
    HostLoop::Post([easy = msg->easy_handle, code = msg->data.result, self = it->second->self] {
      auto at = TheEngine().running.find(easy);
      if (at != TheEngine().running.end() && at->second->self == self) FinishDone(easy, code);
    });
  }
}

CurlEngine& TheEngine() {
  // Made on first use and never freed, so the steps and waiters that refer to it stay valid until
  // the process exits.
  static CurlEngine* e = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    auto* engine = new CurlEngine;
    engine->multi = curl_multi_init();
    CURLM* multi = engine->multi;
    // The wait sleeps in curl's own poll, so socket activity ends it as well as curl_multi_wakeup,
    // which may be called from another thread.
    HostInternal::SetWaiter([multi](int ms) { curl_multi_poll(multi, nullptr, 0, ms, nullptr); },
                            [multi] { curl_multi_wakeup(multi); });
    HostLoop::AddPumpStep(PumpCurl);
    HostLoop::AddProgressStep(ProgressCurl);
    return engine;
  }();
  return *e;
}

bool IsLocal(const std::string& url) {
  return Text::StartsWith(url, "file://") || Text::StartsWith(url, "builtin:") || Text::StartsWith(url, "/");
}

// Posting the failure lets the caller attach its callback first. The count raised here is the one
// Finish takes off again.
Ptr<HttpRequest> FailAtNextPump(Ptr<HttpRequest> r, std::string error) {
  HostInternal::transfers++;
  HostLoop::Post([r, error] { r->Finish(0, "", error); });
  return r;
}

Ptr<HttpRequest> StartRequest(std::string url, const HttpOptions& options, const std::string* post) {
  auto r = MakePtr<HttpRequest>(url);
  CurlEngine& e = TheEngine();
  if (IsLocal(url) && !post) {
    if (options.fromServer) return FailAtNextPump(r, "Refused address (only http and https): " + url);
    r->counted = false;
    ReadLocal(r);
    return r;
  }
  if (!Http::IsWebAddress(url)) return FailAtNextPump(r, "Unsupported address: " + url);
  auto* job = new HttpRequest::Job;
  job->self = r;
  job->maxBytes = options.maxBytes;
  job->easy = curl_easy_init();
  CURL* c = job->easy;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  // An announced length over the bound is refused before any byte arrives; OnBytes bounds the decoded bytes.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
  // Named here as well, so that a connection kept open under one CA setting is never reused under another.
  const std::string& extraCa = Tls::ExtraCaFile();
  if (!extraCa.empty() && ::access(extraCa.c_str(), R_OK) == 0) curl_easy_setopt(c, CURLOPT_CAINFO, extraCa.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBytes);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, job);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, job->error);
  for (auto& [name, value] : options.headers)
    job->headers = curl_slist_append(job->headers, (name + ": " + value).c_str());
  if (job->headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, job->headers);
  if (post) {
    // curl does not copy the form body, so the job keeps it until the transfer ends.
    job->post = *post;
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, job->post.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(job->post.size()));
  }
  r->job = job;
  e.running[c] = job;
  HostInternal::transfers++;
  curl_multi_add_handle(e.multi, c);
  HostInternal::WakeLoop();
  return r;
}

}  // namespace

Ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
  return StartRequest(std::move(url), options, nullptr);
}

Ptr<HttpRequest> HttpRequest::PostForm(std::string url, const HttpFields& fields, HttpOptions options) {
  std::string body = Http::EncodeForm(fields);
  options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return StartRequest(std::move(url), options, &body);
}

float HttpRequest::Progress() const {
  if (done_) return 1;
  // Without an announced length the share stays 0 until the request is done; 50 of 200 bytes gives
  // 0.25.
  if (expected_ == 0) return 0;
  return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_)));
}

void HttpRequest::OnDone(std::function<void(HttpRequest&)> callback) {
  if (done_) {
    Guarded("http callback", [&] { callback(*this); });
    return;
  }
  callbacks_.push_back(std::move(callback));
}

// done_ is set and the callbacks are moved out before the first one runs, so a callback may call
// Abort, which then does nothing, or OnDone, which runs at once, without disturbing the loop.
// received_ changes from curl's download count to the size of the decoded body.
void HttpRequest::Finish(long status, std::string body, std::string error) {
  if (done_) return;
  done_ = true;
  status_ = status;
  received_ = body.size();
  body_ = std::move(body);
  error_ = std::move(error);
  if (counted) HostInternal::transfers--;
  auto callbacks = std::move(callbacks_);
  for (auto& cb : callbacks) Guarded("http callback", [&] { cb(*this); });
}

void HttpRequest::Abort() {
  if (done_) return;
  if (job) {
    TheEngine().running.erase(job->easy);
    Job* j = job;
    job = nullptr;
    // The job may hold the last reference to this request, so keep holds it until Finish has
    // returned.
    Ptr<HttpRequest> keep = std::move(j->self);
    ReleaseJob(j);
    Finish(0, "", "aborted");
    return;
  }
  // A file read or posted failure has no curl job to stop; it still runs, and its later Finish is
  // ignored.
  Finish(0, "", "aborted");
}

namespace Http {

bool IsWebAddress(std::string_view url) {
  return Text::StartsWith(url, "http://") || Text::StartsWith(url, "https://");
}

std::string EncodeForm(const HttpFields& fields) {
  std::string out;
  for (auto& [name, value] : fields) {
    // Each pair adds at least '=', so out is empty only before the first pair, even when a name is
    // empty.
    if (!out.empty()) out += '&';
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    out += n;
    out += '=';
    out += v;
    curl_free(n);
    curl_free(v);
  }
  return out;
}

}  // namespace Http
