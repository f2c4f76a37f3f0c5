// The sender of server calls and the pending call. A request object hands its sender the function name, the
// encoded arguments and the reply side of its callback; the sender gives the call the next message id, keeps it as
// a pending call under that id, writes and sends the request packet, and waits for the reply: a missing reply goes
// to the call's context (waiting notice, time-out, retry). A reply is read by the callback's types; a callback
// owned by a plain object runs while the reply is handled, any other on the next frame, skipped once its owner is
// gone.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"
#include "net/RemoteSender.h"

class BizException;
class RemoteContext;
class ReceiveMsg;
class InnerSender;
class RemoteHandler;

// What a (re)send of a call needs: the name, the encoded arguments, the id and how often it was resent.
class OutMessage {
 public:
  InnerSender* sender = nullptr;
  std::weak_ptr<RemoteHandler> h;  // the pending call holds its message, not the other way round
  std::string remoteFuncName;
  std::vector<uint8_t> obj;  // the arguments, already written by the object write
  int32_t msgId = 0;
  int32_t retryTime = 0;
  // Resent by the player from a connection dialog: waiting in vain again gives it up silently.
  bool isOnceMessage = false;

  // Sends the call again under its id, from the time-out dialog's retry button.
  void Resend();
  // Whether the call can be offered again: it has a callback whose owner still lives, and was not given up for good.
  static bool IsRetryable(const RemoteHandler* h);
};

class RemoteHandler : public std::enable_shared_from_this<RemoteHandler> {
 public:
  RemoteHandler(std::shared_ptr<RemoteReply> reply, Ptr<RemoteContext> context);

  std::shared_ptr<RemoteReply> reply;  // shared by the pending calls of every resend
  Ptr<RemoteContext> context;
  std::shared_ptr<OutMessage> reqMessage;

  bool ok = false;         // any reply arrived
  bool ret = false;        // a success reply arrived
  bool error = false;      // a failure reply arrived
  bool end = false;        // the reply's values were read
  bool cancel = false;     // given up: no reply in time, or the reply could not be read
  bool abandoned = false;  // dropped with the session: nothing of it runs any more

  bool HasCallback() const { return reply && reply->Wanted(); }
  // Takes a reply (the reader stands at its values or failure record).
  void CallBack(ReceiveMsg& msg, bool success);
  // Starts the waiting routine (for a call with a callback).
  void CheckWait();

  // Message ids: of the call whose waiting notice was raised last, of the highest delivered one, of the last sent.
  static inline int32_t showWaitingMsg = 0;
  static inline int32_t maxRetMsg = 0;
  static inline int32_t MaxSendMsg = 0;
  static void SetMaxRetMsg(int32_t id) {
    if (id > maxRetMsg) maxRetMsg = id;
  }
  // Whether the waiting panel is still wanted: a waiting call is newer than every delivered one.
  static bool NeedShowWaiting() { return showWaitingMsg > maxRetMsg; }

 private:
  void TakeFailure(ReceiveMsg& msg);
  bool DeliversAtOnce() const;
};

// Each call context owns one; `Add` is the one step a test sender replaces.
class InnerSender : public RemoteSender {
 public:
  explicit InnerSender(RemoteContext* context) : context_(context) {}

  void Send(std::string_view function, std::vector<uint8_t> arguments, std::unique_ptr<RemoteReply> reply,
            Ptr<CallPolicy> policy) override;
  // Sends a call again under its id with a new pending call; a call that cannot be offered again is not sent.
  void Resend(const std::shared_ptr<OutMessage>& outMsg);

  static inline int32_t autoMsgId = 0;

 protected:
  // Registers the pending call, writes the request packet and sends it, then starts the wait.
  virtual void Add(const std::shared_ptr<OutMessage>& outMsg);

 private:
  Ptr<RemoteContext> Context() const;
  // The call's send record under the next message id, linked to its pending call.
  std::shared_ptr<OutMessage> CreateOutMessage(const std::shared_ptr<RemoteHandler>& h, std::string_view function,
                                               std::vector<uint8_t> arguments);
  RemoteContext* context_;
};
