#include <gtest/gtest.h>

#include <fstream>

#include "engine/host/HostLoop.h"
#include "engine/host/Http.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Tls.h"

using Loopback::Reply;
using Loopback::Request;
using Loopback::Server;

namespace {

Ptr<HttpRequest> Finish(Ptr<HttpRequest> r, double seconds = 5) {
  EXPECT_TRUE(Loopback::PumpUntil([&] { return r->IsDone(); }, seconds)) << r->Url();
  return r;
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
    std::string errorHas;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(Loopback::ClosedPort()) + "/", "onnect"},
      {server.Url("/slow"), "imed out"},
      {server.Url("/cut"), "bytes remaining"},
      {server.Url("/nothing"), "404"},
  };
  for (auto& c : cases) {
    HttpOptions options;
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
  Loopback::PumpUntil([&] {
    monotonic = monotonic && r->Progress() >= last;
    last = r->Progress();
    return r->IsDone();
  });
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(r->BytesReceived(), 1u << 20);
  EXPECT_EQ(r->Progress(), 1.0f);
}
