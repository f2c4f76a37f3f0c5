// The session tests' fixture: a session with its listener, connected to the stand-in server, whose login
// requests answer with a status the test chooses.
#pragma once
#include "NetFixture.h"
#include "api/PushDefault.h"
#include "api/RemoteCodec.h"
#include "model/PlayerRecords.h"
#include "net/ServerObjectView.h"
#include "net/codec/Message.h"

// The login request as the login flow makes it.
struct Counts {
  int mails = 0;
  void OnMail(int32_t) { ++mails; }
  void Register(PushDefault& pd) { pd.PushNewMail({this, &Counts::OnMail}, true); }
};

inline GameServer::Handler Answering(int32_t loginStatus) {
  return [loginStatus](const GameRequest& r) {
    if (r.function.rfind("StartHandler.", 0) == 0) {
      return std::vector<std::vector<uint8_t>>{GameServer::Reply(r.msgId, r.function, [loginStatus](Message& m) {
        m.SendObj(loginStatus);
        m.SendObj(int64_t{77});
        m.SendObj(MakePtr<Player>());
      })};
    }
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); })};
  };
}

class SessionFixture : public NetFixture {
 protected:
  Counts counts;
  ServerObjectView* view = nullptr;
  // How often each login was sent.
  int Sent(const std::string& function) const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.function == function ? 1 : 0;
    return n;
  }
  int Logins() const { return Sent("StartHandler.fastEnterGame"); }
  int ReconnectLogins() const { return Sent("StartHandler.reconnect"); }

  void SetUp() override {
    NetFixture::SetUp();
    ServerObjectView::RegisterPushes().Clear();
    ServerObjectView::RegisterPushes().Add({&counts, &Counts::Register});
    ServerObjectView::account = ServerObjectView::Account{3, "s1", 1001, "secret-token", "player", "ch", "dev", "t"};
    server.SetHandler(Answering(0));
    view = &session->AddComponent<ServerObjectView>();
    view->initView();
    ASSERT_TRUE(RunUntil([&] { return view->GetRoute() && view->GetRoute()->IsInited(); }));
  }
  void TearDown() override {
    ServerObjectView::RegisterPushes().Clear();
    NetFixture::TearDown();
  }
};
