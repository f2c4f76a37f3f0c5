// Packets between the client and the game server: one WebSocket binary message is one packet, an int32 length
// of the whole packet (these 4 bytes included), an int32 kind and the kind's body.
//
//   request (client to server): int32 message id; string remote function name; the arguments, each by the object
//     write, with no count (Packet::BeginRequest writes the header).
//   reply: int32 message id; bool ok; string function name; list of PushContent (pushes delivered with the reply);
//     then the reply values (ok) or a nested BizException (not ok). Packet::ReadReplyHeader reads up to the values.
//   push: int32 and bool (both ignored); string push name; the push values. Packet::ReadPushHeader gives the name.
//
// Packet::Open checks a received message's length prefix and gives the reader over its body, or nothing (with a
// log line) for a message shorter than its prefix or whose prefix disagrees with its size.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// A push delivered inside a reply: its name and its values encoded as in a push body.
class PushContent : public Complex {
 public:
  MB_RECORD(PushContent)
  std::string name;
  std::vector<uint8_t> content;  // travels as a list of byte: a count, then the bytes

  // A reader over `content`, for the push's handlers.
  ReceiveMsg Reader() const { return ReceiveMsg(content); }
};

// The failure record of a call: a server failure code (or a local one below) and a detail text.
class BizException : public Complex {
 public:
  MB_RECORD(BizException)
  BizException() = default;
  BizException(int32_t code_, std::string info_) : code(code_), info(std::move(info_)) {}

  int32_t code = 0;
  std::string info;

  // The client only receives this record: its Write writes nothing. A stand-in server writes the failure with
  // WriteFields (Packet::WriteFailure does that with the presence byte).
  void Write(Message&) override {}
};

// Local failure codes.
namespace ExceptionInfo {
inline constexpr int32_t UnkownLocalException = 100;  // a reply the client could not decode
inline constexpr int32_t UndefinedResponseType = 101;
inline constexpr int32_t ResponseResolveError = 102;
inline constexpr int32_t LocalBizException = 103;
Ptr<BizException> CreateLocalBizException(std::string errMsg);
}  // namespace ExceptionInfo

// Raised when opening the connection to the game server fails unexpectedly.
class ServerConnectionException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class SocketConnectionReadException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class MinaPackageSizeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Packet {

inline constexpr int32_t kRequest = 196608;  // 0x30000
inline constexpr int32_t kReply = 196609;    // 0x30001
inline constexpr int32_t kPush = 196611;     // 0x30003
inline constexpr size_t kPrefixSize = 4;

// The reader over a received binary message without its prefix (followed by 4 zero bytes, as peers expect), or
// nothing for a message that is shorter than 4 bytes or whose prefix disagrees with its size; that is logged.
std::optional<ReceiveMsg> Open(const std::vector<uint8_t>& message);

// Writes the kind, the message id and the function name; the caller adds the arguments with SendObj.
void BeginRequest(Message& msg, int32_t msgId, std::string_view remoteFuncName);

struct ReplyHeader {
  int32_t msgId = 0;
  bool ok = false;
  std::string functionName;
  std::vector<Ptr<PushContent>> pushes;  // an absent element stays null; the dispatcher skips and logs it
};
// Reads a reply after its kind, up to its values or failure record.
ReplyHeader ReadReplyHeader(ReceiveMsg& rm);
// Reads a push after its kind and returns its name; the handlers read the values.
std::string ReadPushHeader(ReceiveMsg& rm);

// The peer's side, for stand-in servers and tests: a reply or push header, and a failure record after it.
void BeginReply(Message& msg, int32_t msgId, bool ok, std::string_view functionName,
                const std::vector<Ptr<PushContent>>& pushes = {});
void BeginPush(Message& msg, std::string_view pushName);
void WriteFailure(Message& msg, const BizException& failure);

}  // namespace Packet
