#include "net/codec/Packet.h"

#include "engine/base/Log.h"

void PushContent::Fields(FieldWalker& f) {
  f.String("name", name);
  f.Bytes("content", content);
}

void BizException::Fields(FieldWalker& f) {
  f.Int32("code", code);
  f.String("info", info);
}

Ptr<BizException> ExceptionInfo::CreateLocalBizException(std::string errMsg) {
  return MakePtr<BizException>(LocalBizException, std::move(errMsg));
}

namespace Packet {

std::optional<ReceiveMsg> Open(const std::vector<uint8_t>& message) {
  if (message.size() < kPrefixSize) {
    EngineLog::Warn("dropped a message of " + std::to_string(message.size()) + " bytes: shorter than its length");
    return std::nullopt;
  }
  uint32_t length = 0;
  for (size_t i = 0; i < kPrefixSize; ++i) length |= static_cast<uint32_t>(message[i]) << (8 * i);
  if (length != message.size()) {
    EngineLog::Warn("dropped a message of " + std::to_string(message.size()) + " bytes whose length says " +
                    std::to_string(length));
    return std::nullopt;
  }
  return ReceiveMsg(static_cast<int32_t>(length), {message});
}

void BeginRequest(Message& msg, int32_t msgId, std::string_view remoteFuncName) {
  msg.msgId = msgId;
  msg.remoteFuncName = std::string(remoteFuncName);
  msg.Send(kRequest);
  msg.Send(msgId);
  msg.Send(remoteFuncName);
}

ReplyHeader ReadReplyHeader(ReceiveMsg& rm) {
  ReplyHeader h;
  h.msgId = rm.ReceiveInt();
  h.ok = rm.ReceiveBool();
  h.functionName = rm.ReceiveString();
  h.pushes = rm.ReceiveList<Ptr<PushContent>>();
  return h;
}

std::string ReadPushHeader(ReceiveMsg& rm) {
  rm.ReceiveInt();
  rm.ReceiveBool();
  return rm.ReceiveString();
}

void BeginReply(Message& msg, int32_t msgId, bool ok, std::string_view functionName,
                const std::vector<Ptr<PushContent>>& pushes) {
  msg.Send(kReply);
  msg.Send(msgId);
  msg.Send(ok);
  msg.Send(functionName);
  msg.SendList(pushes);
}

void BeginPush(Message& msg, std::string_view pushName) {
  msg.Send(kPush);
  msg.Send(int32_t{0});
  msg.Send(false);
  msg.Send(pushName);
}

void WriteFailure(Message& msg, const BizException& failure) {
  msg.Send(uint8_t{1});
  const_cast<BizException&>(failure).WriteFields(msg);
}

}  // namespace Packet
