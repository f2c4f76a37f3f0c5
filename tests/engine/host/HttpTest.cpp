/*
 * Drives HttpRequest against loopback servers and checks results, error texts, certificate trust,
 * address rules, aborts and size bounds. A server's http lambda decides each reply, while the
 * client side advances as the host loop is pumped, which Finish does until the request is done.
 * The extra CA file and the built-in folder are process-wide settings, so tests that depend on
 * them set them first, and the certificate tests leave the CA file cleared.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Http.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Tls.h"

using Loopback::Reply;
using Loopback::Request;
using Loopback::Server;

namespace {

// Running out of time is recorded as a failure but does not stop the test: the caller still gets
// the request back, perhaps unfinished, and its own checks go on.
Ptr<HttpRequest> Finish(Ptr<HttpRequest> r, double seconds = 5) {
  EXPECT_TRUE(Loopback::PumpUntil([&] { return r->IsDone(); }, seconds)) << r->Url();
  return r;
}

// The gzip stream of `n` zero bytes, made a piece at a time: a gigabyte of them is a megabyte on the wire.
std::string GzipZeros(uint64_t n) {
  z_stream z{};
  // 15 is zlib's largest window, and adding 16 asks for a gzip wrapper instead of a zlib one.
  EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // The same megabyte is fed again for each piece, so the unpacked size is never held in memory
  // here.
  static const std::string zeros(1 << 20, '\0');
  std::string out;
  char buf[1 << 16];
  for (;;) {
    const uInt piece = static_cast<uInt>(std::min<uint64_t>(n, zeros.size()));
    n -= piece;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    z.avail_in = piece;
    // Z_FINISH goes with the piece that brings n to zero: for 1.5 MiB that is the second one. With
    // n = 0 at the start, the first pass finishes an empty stream.
    const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    int rc;
    // A completely filled buffer means deflate may have more to give, so it is called again until
    // some room is left over.
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      rc = deflate(&z, flush);
      out.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
    if (flush == Z_FINISH && rc == Z_STREAM_END) break;
  }
  deflateEnd(&z);
  return out;
}

// ru_maxrss is a high-water mark that never falls, in kilobytes on Linux, so the difference of two
// readings tells how far the peak rose between them.
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

TEST(Http, GetAndFormPostArriveOnTheMainLoop) {
  Tls::SetExtraCaFile("");
  Server server(Server::Kind::Http);
  Request seen;
  server.http = [&](const Request& r) {
    seen = r;
    return Reply{200, r.method == "POST" ? "posted" : "hello"};
  };
  auto get = HttpRequest::Get(server.Url("/hello"));
  int calls = 0;
  get->OnDone([&](HttpRequest& r) { calls++; });
  // The transfer counts from the moment Get returns, before any pumping.
  EXPECT_EQ(HostLoop::Counts().transfers, 1);
  Finish(get);
  EXPECT_TRUE(get->Succeeded()) << get->Error();
  EXPECT_EQ(get->Status(), 200);
  EXPECT_EQ(get->Body(), "hello");
  EXPECT_EQ(get->Progress(), 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(HostLoop::Counts().Total(), 0);

  auto post = Finish(HttpRequest::PostForm(server.Url("/account.do"), {{"method", "fullLogin"}, {"name", "晨 a&b"}}));
  EXPECT_TRUE(post->Succeeded()) << post->Error();
  EXPECT_EQ(post->Body(), "posted");
  // Values are percent-encoded as UTF-8: the Chinese character becomes three bytes, the space %20
  // rather than a plus, and the ampersand %26 so that it cannot split the field.
  EXPECT_EQ(seen.body, "method=fullLogin&name=%E6%99%A8%20a%26b");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");

  // A callback added after completion runs at once.
  bool late = false;
  post->OnDone([&](HttpRequest&) { late = true; });
  EXPECT_TRUE(late);
}

TEST(Http, FailuresCarryAnErrorText) {
  Server server(Server::Kind::Http);
  server.http = [](const Request& r) {
    if (r.target == "/slow") return Reply{200, "late", 1.0};
    if (r.target == "/cut") return Reply{200, std::string(4000, 'x'), 0, true};
    return Reply{404, "missing"};
  };
  struct Case {
    std::string url;
    // The first letters are left off so that the match does not hang on capitals: "onnect" fits
    // both Connect and connect.
    std::string errorHas;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(Loopback::ClosedPort()) + "/", "onnect"},
      {server.Url("/slow"), "imed out"},
      {server.Url("/cut"), "bytes remaining"},
      {server.Url("/nothing"), "404"},
  };
  for (auto& c : cases) {
    HttpOptions options;
    // Shorter than the 1.0 second that /slow holds its reply, so that case must end on the
    // timeout.
    options.timeoutSeconds = 0.3;
    auto r = Finish(HttpRequest::Get(c.url, options));
    EXPECT_FALSE(r->Succeeded()) << c.url;
    EXPECT_NE(r->Error().find(c.errorHas), std::string::npos) << c.url << ": " << r->Error();
  }
  EXPECT_EQ(HostLoop::Counts().transfers, 0);
}

TEST(Http, CertificatesAndHostNamesAreVerified) {
  Server local(Server::Kind::Http, &Loopback::LocalCert());
  Server elsewhere(Server::Kind::Http, &Loopback::ElsewhereCert());
  local.http = elsewhere.http = [](const Request&) { return Reply{200, "secret"}; };

  Tls::SetExtraCaFile("");
  auto untrusted = Finish(HttpRequest::Get(local.Url("/")));
  EXPECT_FALSE(untrusted->Succeeded());
  EXPECT_NE(untrusted->Error().find("certificate"), std::string::npos) << untrusted->Error();

  // Server and address stay the same as in the failed request, so only this setting can explain
  // the success.
  Tls::SetExtraCaFile(Loopback::LocalCert().certFile);
  auto trusted = Finish(HttpRequest::Get(local.Url("/")));
  EXPECT_TRUE(trusted->Succeeded()) << trusted->Error();
  EXPECT_EQ(trusted->Body(), "secret");

  // Trusted, but issued for another name.
  Tls::SetExtraCaFile(Loopback::ElsewhereCert().certFile);
  auto wrongName = Finish(HttpRequest::Get(elsewhere.Url("/")));
  EXPECT_FALSE(wrongName->Succeeded());
  EXPECT_EQ(wrongName->Body(), "");
  Tls::SetExtraCaFile("");
}

// The extra CA file is a setting: once cleared, a server it vouched for is no longer trusted, on a new
// connection as on one kept open from before.
TEST(Http, ClearingTheExtraCaFileWithdrawsItsTrust) {
  Server first(Server::Kind::Http, &Loopback::LocalCert());
  Server second(Server::Kind::Http, &Loopback::LocalCert());
  first.http = second.http = [](const Request&) { return Reply{200, "secret"}; };

  Tls::SetExtraCaFile(Loopback::LocalCert().certFile);
  // This leaves first with a connection that might be kept open, while second has not been
  // contacted yet, so the loop below covers both.
  ASSERT_TRUE(Finish(HttpRequest::Get(first.Url("/")))->Succeeded());
  Tls::SetExtraCaFile("");
  for (auto* server : {&first, &second}) {
    auto r = Finish(HttpRequest::Get(server->Url("/")));
    EXPECT_FALSE(r->Succeeded()) << server->Url("/");
    EXPECT_EQ(r->Body(), "") << server->Url("/");
  }
}

TEST(Http, LocalFilesBuiltInContentAndServerAddresses) {
  std::string folder = Loopback::TempFolder();
  Paths::SetBuiltinFolder(folder);
  std::ofstream(folder + "/Caching.json") << "[\"a\"]";
  // Three spellings of one file: a file URL, a bare path, and the builtin prefix, which resolves
  // against the folder set above.
  for (std::string url :
       {"file://" + folder + "/Caching.json", folder + "/Caching.json", std::string("builtin:Caching.json")}) {
    auto r = Finish(HttpRequest::Get(url));
    EXPECT_TRUE(r->Succeeded()) << url << ": " << r->Error();
    EXPECT_EQ(r->Body(), "[\"a\"]") << url;
  }
  auto missing = Finish(HttpRequest::Get("builtin:none.json"));
  EXPECT_FALSE(missing->Succeeded());

  // An address that a server sent may only be http or https.
  HttpOptions fromServer;
  // The first two addresses below were readable without this flag, so their refusal comes from the
  // flag and not from a missing file.
  fromServer.fromServer = true;
  for (std::string url : {"file://" + folder + "/Caching.json", folder + "/Caching.json", std::string("builtin:x"),
                          std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/")}) {
    auto r = Finish(HttpRequest::Get(url, fromServer));
    EXPECT_FALSE(r->Succeeded()) << url;
    EXPECT_EQ(r->Body(), "") << url;
  }
  EXPECT_EQ(HostLoop::Counts().transfers, 0);
}

TEST(Http, AbortEndsTheRequestOnce) {
  Server server(Server::Kind::Http);
  server.http = [](const Request&) { return Reply{200, "late", 1.0}; };
  auto r = HttpRequest::Get(server.Url("/slow"));
  int calls = 0;
  r->OnDone([&](HttpRequest& done) { calls++; });
  // Gives the transfer a chance to start, while the reply, held for a second, is still to come.
  HostLoop::Pump();
  r->Abort();
  r->Abort();
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(r->Error(), "aborted");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(HostLoop::Counts().transfers, 0);
}

TEST(Http, ProgressFollowsTheAnnouncedLength) {
  Server server(Server::Kind::Http);
  server.http = [](const Request&) { return Reply{200, std::string(1 << 20, 'p')}; };
  auto r = HttpRequest::Get(server.Url("/big"));
  float last = 0;
  bool monotonic = true;
  // The predicate doubles as a sampler: each time it is asked, it compares the progress with the
  // previous reading.
  Loopback::PumpUntil([&] {
    monotonic = monotonic && r->Progress() >= last;
    last = r->Progress();
    return r->IsDone();
  });
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(r->BytesReceived(), 1u << 20);
  EXPECT_EQ(r->Progress(), 1.0f);
}

// A reply's body is bounded by what it carries, counted as decoded: one byte over fails the request with a log
// line and keeps nothing, and a gzip reply that would unpack to a gigabyte never takes more than its bound.
TEST(Http, BodiesPastTheirBoundFailAsTheyArrive) {
  Server server(Server::Kind::Http);
  std::map<std::string, Reply> replies;
  std::mutex mutex;
  server.http = [&](const Request& r) {
    std::lock_guard lock(mutex);
    // The count comes first because operator[] would insert an empty reply for an unknown target.
    return replies.count(r.target) ? replies[r.target] : Reply{404, "none"};
  };
  std::vector<std::string> warnings;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    if (level >= EngineLog::Level::Warning) warnings.emplace_back(text);
  });

  const std::string bomb = GzipZeros(1ull << 30);
  ASSERT_LT(bomb.size(), 8u << 20);
  replies["/bomb"] = Reply{200, bomb, 0, false, 0, "gzip"};
  // Read after the stream is built, so the memory spent on building it is not counted as growth.
  const long before = PeakKilobytes();
  auto r = Finish(HttpRequest::Get(server.Url("/bomb")), 20);
  EXPECT_FALSE(r->Succeeded());
  EXPECT_EQ(r->Error(), "reply over " + std::to_string(Http::kReplyLimit) + " bytes");
  EXPECT_EQ(r->Body(), "");
  // 64 << 10 kilobytes is 64 MiB, a sixteenth of the unpacked gigabyte, so holding the whole body
  // would fail here.
  EXPECT_LT(PeakKilobytes() - before, 64 << 10) << "kilobytes more at the peak";
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find(server.Url("/bomb")), std::string::npos) << warnings.back();

  struct Case {
    const char* kind;
    uint64_t limit;
    bool gzip;
  } cases[] = {
      {"reply", Http::kReplyLimit, true},
      {"picture", Http::kPictureLimit, true},
      {"archive", Http::kArchiveLimit, true},
      {"announced length", 4000, false},
      {"small gzip", 4000, true},
  };
  for (const Case& c : cases) {
    // Each bound is tried at its exact value, which must pass, and one byte above, which must
    // fail: 4000 and 4001 in the small cases.
    for (uint64_t size : {c.limit, c.limit + 1}) {
      // The suffix keeps plain and gzip replies of equal size apart, as in /4000 and /4000.gz.
      std::string target = "/" + std::to_string(size) + (c.gzip ? ".gz" : "");
      {
        std::lock_guard lock(mutex);
        replies[target] =
            c.gzip ? Reply{200, GzipZeros(size), 0, false, 0, "gzip"} : Reply{200, std::string(size, 'x')};
      }
      HttpOptions options;
      options.maxBytes = c.limit;
      auto got = Finish(HttpRequest::Get(server.Url(target), options), 20);
      if (size == c.limit) {
        EXPECT_TRUE(got->Succeeded()) << c.kind << ": " << got->Error();
        EXPECT_EQ(got->Body().size(), size) << c.kind;
      } else {
        EXPECT_FALSE(got->Succeeded()) << c.kind;
        EXPECT_NE(got->Error().find("reply over"), std::string::npos) << c.kind << ": " << got->Error();
        EXPECT_EQ(got->Body(), "") << c.kind;
      }
    }
  }
  // The hook holds a reference to warnings, so it is removed before that vector goes out of scope.
  EngineLog::SetHook(nullptr);
  EXPECT_EQ(HostLoop::Counts().transfers, 0);
  // The server goes on answering within bounds.
  replies["/after"] = Reply{200, "fine"};
  EXPECT_EQ(Finish(HttpRequest::Get(server.Url("/after")))->Body(), "fine");
}
