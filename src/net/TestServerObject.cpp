/*
 * Sends remote calls to a local test server and ties that connection to a scene component's life.
 * Start replaces the game route, begins connecting and runs TestStart without waiting for the
 * socket to open. From then on TestSender::Add turns each outgoing call into a frame, registers
 * its handler and hands the bytes to the shared socket.
 */
#include "net/TestServerObject.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "net/NetWorkDictionary.h"
#include "net/RemoteContext.h"
#include "net/WebSocketFakeRoom.h"
#include "net/codec/Message.h"
#include "net/codec/Packet.h"

namespace {

// The context is taken by value, so the coroutine keeps it alive across the frame it waits.
Routine ReturnWithoutReply(Ptr<RemoteContext> context) {
  co_await NextFrame();
  context->OnResponseReturn();
}

}  // namespace

std::vector<uint8_t> TestServerObject::TestSender::TestFrame(int32_t msgId, std::string_view function,
                                                             const std::vector<uint8_t>& arguments) {
  const size_t colon = function.find(':');
  if (colon == std::string_view::npos)
    throw std::invalid_argument("the test server takes only prefixed names: " + std::string(function));
  Message header;
  header.Send(kTestRequest);
  header.Send(msgId);
  // Only the first colon splits the name: "G:PackHandler.sold" travels as "PackHandler.sold".
  header.Send(function.substr(colon + 1));
  header.Send(true);
  header.Send(kTestPlayerId);
  header.Send(int64_t{0});
  std::vector<uint8_t> frame = header.Format();
  frame.insert(frame.end(), arguments.begin(), arguments.end());
  auto size = static_cast<uint32_t>(frame.size());  // the prefix counts the whole frame
  // Format ran before the arguments were appended, so the length is written again here, low byte
  // first: 300 bytes gives 44, then 1.
  for (size_t i = 0; i < Packet::kPrefixSize; ++i) frame[i] = static_cast<uint8_t>(size >> (8 * i));
  return frame;
}

void TestServerObject::TestSender::Add(const std::shared_ptr<OutMessage>& outMsg) {
  // The message holds its handler weakly; once the handler is gone the call is dropped unsent.
  auto h = outMsg->h.lock();
  if (!h) return;
  std::vector<uint8_t> frame;
  try {
    frame = TestFrame(outMsg->msgId, outMsg->remoteFuncName, outMsg->obj);
  } catch (const std::invalid_argument&) {
    // Nothing waits for this call. A mask its policy put up goes up on the coming frame and comes down on the
    // one after it.
    if (h->context) StartWorldRoutine(ReturnWithoutReply(h->context));
    throw;
  }
  // Registered before sending, so the handler can already be found when a reply arrives. It stays
  // registered when SendData returns false.
  NetWorkDictionary::AddToHandlerMap(outMsg->msgId, h);
  RemoteHandler::MaxSendMsg = outMsg->msgId;
  bool sent = WebSocketFakeRoom::SendData(frame);
  EngineLog::Debug("sent id " + std::to_string(outMsg->msgId) + " " + outMsg->remoteFuncName + " to the test server" +
                   (sent ? "" : " (not connected: it waits)"));
  h->CheckWait();
}

void TestServerObject::DontDestroyOnLoad() {
  if (go) go->node().DontDestroyOnLoad();
}

void TestServerObject::Start() {
  node().DontDestroyOnLoad();
  go = Ref<TestServerObject>(this);
  InitServer();
  TestStart();
}

// Failures deriving from std::exception end here in the log, so Start still goes on to TestStart.
void TestServerObject::InitServer() {
  try {
    route = Route::ReloadDefault(kTestServerAddress);
    route->StartConnection();
    NetWorkDictionary::Get().ClearPushes();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("the test server could not be reached: ") + e.what());
  }
}

void TestServerObject::OnDestroy() {
  if (route) route->Disconnect();
  StopAllRoutines();
}
