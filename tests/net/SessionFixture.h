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
class ReqTestLogin : public AbsRequest {
 public:
  static constexpr Remote<"StartHandler.fastEnterGame", Args<std::string>, Reply<int32_t, int64_t, Player>> kFast{};
  static constexpr Remote<"StartHandler.reconnect", Args<std::string>, Reply<int32_t, int64_t, Player>> kReconnect{};
  void Fast(Callback<int32_t, int64_t, Ptr<Player>> cb, const std::string& token) { Send(kFast, std::move(cb), token); }
  void Reconnect(Callback<int32_t, int64_t, Ptr<Player>> cb, const std::string& token) {
    Send(kReconnect, std::move(cb), token);
  }
};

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
  int logins = 0;
  int reconnectLogins = 0;

  void SetUp() override {
    NetFixture::SetUp();
    ServerObjectView::RegisterPushes().Clear();
    ServerObjectView::RegisterPushes().Add({&counts, &Counts::Register});
    ServerObjectView::sendFastEnterGame = [this](ServerObjectView& s) {
      ++logins;
      ReqTestLogin().Fast({&s, &ServerObjectView::LoginRet}, "secret-token");
    };
    ServerObjectView::sendReconnectLogin = [this](ServerObjectView& s) {
      ++reconnectLogins;
      ReqTestLogin req;
      req.SetContext(EmptyContext::GetDefault());
      req.Reconnect({&s, &ServerObjectView::AutoLoginRet}, "secret-token");
    };
    server.SetHandler(Answering(0));
    view = &session->AddComponent<ServerObjectView>();
    view->initView();
    ASSERT_TRUE(RunUntil([&] { return view->GetRoute() && view->GetRoute()->IsInited(); }));
  }
  void TearDown() override {
    ServerObjectView::sendFastEnterGame = nullptr;
    ServerObjectView::sendReconnectLogin = nullptr;
    ServerObjectView::RegisterPushes().Clear();
    NetFixture::TearDown();
  }
};
