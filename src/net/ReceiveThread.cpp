#include "net/ReceiveThread.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "net/NetWorkDictionary.h"
#include "net/RemoteHandler.h"
#include "net/WebSocketFakeRoom.h"
#include "net/codec/Packet.h"

namespace {

constexpr float kIdlePollSeconds = 0.1f;
constexpr int64_t kLongSilenceMs = 3 * 60 * 1000;

// The pushes that ride on a reply, in order; one that fails is logged and the next follows.
void HandlePushList(const std::vector<Ptr<PushContent>>& pushList) {
  for (const auto& push : pushList) {
    if (!push) {
      EngineLog::Warn("a reply carried an absent push");
      continue;
    }
    try {
      ReceiveMsg content = push->Reader();
      ReceiveThread::HandlePush(push->name, content, true);
    } catch (const std::exception& e) {
      EngineLog::Warn("push " + push->name + " failed: " + e.what());
    }
  }
}

// A reply: its pushes first, then its pending call, which reads the rest.
void ThreadHandleRequest(ReceiveMsg& msg) {
  Packet::ReplyHeader head = Packet::ReadReplyHeader(msg);
  HandlePushList(head.pushes);
  auto h = NetWorkDictionary::Find(head.msgId);
  if (!h) {
    EngineLog::Info("reply " + std::to_string(head.msgId) + " has no waiting call");
    return;
  }
  h->CallBack(msg, head.ok);
  if (NetWorkDictionary::Find(head.msgId) == h) NetWorkDictionary::Remove(head.msgId);
}

// A push packet: its two ignored fields and its name, then its subscribers read the values.
void ThreadHandlePush(ReceiveMsg& msg) {
  std::string name = Packet::ReadPushHeader(msg);
  ReceiveThread::HandlePush(name, msg, false);
}

}  // namespace

void ReceiveThread::Start() {
  if (lastReceivedPackageTime == 0) lastReceivedPackageTime = Time::WallMs();  // the process start, in effect
  handle_ = StartWorldRoutine(Run(shared_from_this()));
}

void ReceiveThread::Stop() {
  interrupt_ = true;
  handle_.Stop();
}

bool ReceiveThread::IsLongTimeNoReceived() { return Time::WallMs() - lastReceivedPackageTime > kLongSilenceMs; }

Routine ReceiveThread::Run(std::shared_ptr<ReceiveThread> self) {
  auto& queue = WebSocketFakeRoom::ReceiveList();
  while (!self->interrupt_) {
    if (queue.empty()) {
      co_await Seconds(kIdlePollSeconds);
      continue;
    }
    ReceiveMsg msg = std::move(queue.front());
    queue.pop_front();
    HandleMsg(msg);
    // A packet handled before the frame's end (after an idle wait) would otherwise let the next one in at that
    // same end: the loop goes on at the end of a later frame, so that it handles one packet a frame.
    const int handledIn = Time::frameCount();
    do co_await EndOfFrame();
    while (Time::frameCount() == handledIn);
  }
}

void ReceiveThread::HandleMsg(ReceiveMsg& msg) {
  try {
    int32_t kind = msg.ReceiveInt();
    if (kind == Packet::kPush) {
      ThreadHandlePush(msg);
    } else if (kind == Packet::kReply) {
      ThreadHandleRequest(msg);
    } else {
      EngineLog::Info("packet of kind " + std::to_string(kind) + " ignored");
    }
  } catch (const std::exception& e) {
    EngineLog::Warn(std::string("a packet could not be handled: ") + e.what());
  }
  lastReceivedPackageTime = Time::WallMs();
}

void ReceiveThread::HandlePush(std::string_view name, ReceiveMsg& msg, bool combined) {
  auto handlers = NetWorkDictionary::Get().HandlersOf(name);
  if (handlers.empty()) {
    EngineLog::Debug(std::string(combined ? "combined " : "") + "push " + std::string(name) + " has no handler");
    return;
  }
  std::any values;
  try {
    values = handlers.front()->Read(msg);
  } catch (const std::exception& e) {
    EngineLog::Warn("push " + std::string(name) + " could not be read: " + e.what());
    return;
  }
  for (auto& h : handlers) Guarded("push " + std::string(name), [&] { h->Deliver(values); });
}
