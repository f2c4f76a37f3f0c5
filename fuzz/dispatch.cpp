// Feeds packets to the receive loop's dispatch, as the game socket hands them over: pushes go to the session's own
// handlers, and replies to calls waiting under the message ids 1 to 5, each expecting the values of another
// function. The first byte chooses the road: a whole packet of arbitrary bytes, or a push or a reply whose header
// is made right (the push named by the next two bytes, among every declared push; the reply's id, success and a
// push riding on it by the next two) with arbitrary bytes for its values. Nothing may crash or leak; a reply that
// cannot be read gives the call up.
#include <cstdint>
#include <memory>
#include <vector>

#include "api/PushDefault.h"
#include "api/RemoteCatalog.h"
#include "api/RemoteCodec.h"
#include "api/ReqActivity.h"
#include "api/ReqPVP.h"
#include "api/ReqPack.h"
#include "api/ReqRank.h"
#include "api/ReqSignIn.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "model/ActivityRecords.h"
#include "model/AllRecords.h"
#include "model/PvpRecords.h"
#include "net/NetWorkDictionary.h"
#include "net/ReceiveThread.h"
#include "net/RemoteContext.h"
#include "net/RemoteHandler.h"
#include "net/SessionPushes.h"
#include "net/codec/Message.h"
#include "net/codec/Packet.h"

namespace {

// A call context that shows nothing: what a failure or a reply would tell the player is not the dispatch's part.
class QuietContext : public RemoteContext {
 public:
  void OnResponseReturn() override {}
  void OnShowWaiting() override {}
  void OnReadResponseFailed(const BizException&) override {}
  void OnManagedFailed(const BizException&) override {}
};

template <class D>
std::shared_ptr<RemoteReply> ReplyOf(const D&) {
  using Reply = typename RemoteCodec::ReplyFor<typename D::Results>::type;
  return std::make_shared<Reply>(typename D::Callback([](auto&&...) {}));
}

void Wait(int32_t id, std::string name, std::shared_ptr<RemoteReply> reply, const Ptr<RemoteContext>& context) {
  auto h = std::make_shared<RemoteHandler>(std::move(reply), context);
  h->reqMessage = std::make_shared<OutMessage>();
  h->reqMessage->remoteFuncName = std::move(name);
  h->reqMessage->msgId = id;
  NetWorkDictionary::AddToHandlerMap(id, h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Ptr<RemoteContext> context = [] {
    EngineLog::SetMinimum(EngineLog::Level::Error);
    RegisterAllRecords();
    PushDefault pd(NetWorkDictionary::Get());
    SessionPushes::RegisterAll(pd);
    return Ptr<RemoteContext>(std::shared_ptr<RemoteContext>(std::make_shared<QuietContext>()));
  }();
  Wait(1, "sold", ReplyOf(ReqPack::kSold), context);
  Wait(2, "showPlayer", ReplyOf(ReqPVP::kShowPlayer), context);
  Wait(3, "receiveHeat", ReplyOf(ReqActivity::kReceiveHeat), context);
  Wait(4, "queryAdSignIn", ReplyOf(ReqSignIn::kQueryAdSignIn), context);
  Wait(5, "diamondRank", ReplyOf(ReqRank::kDiamondRank), context);
  static const std::vector<std::string> pushes = [] {
    std::vector<std::string> names;
    for (const PushInfo& p : RemoteCatalog::All().Pushes()) names.push_back(p.push);
    return names;
  }();
  std::vector<uint8_t> bytes(data, data + size);
  if (size >= 3 && data[0] % 3 != 0) {
    const std::string& push = pushes[(data[1] | data[2] << 8) % pushes.size()];
    const std::vector<uint8_t> values(data + 3, data + size);
    Message m;
    if (data[0] % 3 == 1) {
      Packet::BeginPush(m, push);
      for (uint8_t b : values) m.Send(b);
    } else {
      std::vector<Ptr<PushContent>> riding;
      const size_t half = values.size() / 2;
      if (data[2] & 0x80) {
        auto content = MakePtr<PushContent>();
        content->name = push;
        content->content.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
        riding.push_back(content);
      }
      Packet::BeginReply(m, 1 + data[1] % 5, (data[0] & 0x40) == 0, "reply", riding);
      for (size_t i = riding.empty() ? 0 : half; i < values.size(); ++i) m.Send(values[i]);
    }
    bytes = m.Format();
  } else if (size >= 1) {
    bytes.erase(bytes.begin());
  }
  if (auto packet = Packet::Open(bytes)) ReceiveThread::HandleMsg(*packet);
  World::Get().Tick(1.0 / 60);  // delivers what waits for the next frame
  NetWorkDictionary::AbandonAll();
  return 0;
}
