// The wire side of the declarations of Remote.h: writing and reading the arguments and the reply values of a
// remote function, or the values of a push, each by the object encoding of its declared type, and the wire words
// that the tools print. Included by the sources of the request classes, by the stand-in server and by the tools,
// which see the complete record types. A stand-in server's handler takes its types from the declaration:
//
//   auto [goodsId, num] = RemoteCodec::ReadArguments(ReqPack::kSold, request);
//   RemoteCodec::WriteResults(ReqPack::kSold, reply, {true});
#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "api/AbsRequest.h"
#include "api/Remote.h"
#include "net/RemoteSender.h"
#include "net/codec/Complex.h"
#include "net/codec/FieldWalker.h"
#include "net/codec/Message.h"
#include "net/codec/ReceiveMsg.h"

namespace RemoteCodec {

// One value per type, in order; reading stops with a WireError at the first value the bytes cannot hold.
template <class... T>
std::tuple<T...> ReadValues(ReceiveMsg& in) {
  return std::tuple<T...>{in.template ReceiveObj<T>()...};  // braces: read left to right
}
template <class... T>
void WriteValues(Message& out, const T&... values) {
  (out.SendObj(values), ...);
}
template <class... T>
std::vector<std::string> Words() {
  return {WireWord<T>()...};
}

template <class Tuple>
struct TupleOps;
template <class... T>
struct TupleOps<std::tuple<T...>> {
  static std::tuple<T...> Read(ReceiveMsg& in) { return ReadValues<T...>(in); }
  static void Write(Message& out, const std::tuple<T...>& values) {
    std::apply([&](const T&... v) { WriteValues<T...>(out, v...); }, values);
  }
  static std::vector<std::string> Words() { return RemoteCodec::Words<T...>(); }
};

// The arguments of a call, as the server reads them.
template <class D>
typename D::Arguments ReadArguments(ReceiveMsg& in) {
  return TupleOps<typename D::Arguments>::Read(in);
}
template <class D>
void WriteArguments(Message& out, const typename D::Arguments& args) {
  TupleOps<typename D::Arguments>::Write(out, args);
}
// The reply values of a call, or the values of a push.
template <class D>
typename D::Results ReadResults(ReceiveMsg& in) {
  return TupleOps<typename D::Results>::Read(in);
}
template <class D>
void WriteResults(Message& out, const typename D::Results& values) {
  TupleOps<typename D::Results>::Write(out, values);
}

template <class D>
typename D::Arguments ReadArguments(const D&, ReceiveMsg& in) {
  return ReadArguments<D>(in);
}
template <class D>
void WriteResults(const D&, Message& out, const typename D::Results& values) {
  WriteResults<D>(out, values);
}

template <class D>
RemoteInfo DescribeFunction() {
  return {std::string(D::kName), TupleOps<typename D::Arguments>::Words(), TupleOps<typename D::Results>::Words()};
}
template <class D>
PushInfo DescribePush() {
  return {std::string(D::kName), TupleOps<typename D::Results>::Words()};
}

// The reply side of one call: reads the values by the callback's types and runs the callback with them.
template <class... T>
class TypedReply final : public RemoteReply {
 public:
  explicit TypedReply(Callback<T...> callback) : callback_(std::move(callback)) {}

  bool Wanted() const override { return static_cast<bool>(callback_); }
  void Read(ReceiveMsg& reply) override { values_.emplace(ReadValues<T...>(reply)); }
  void Deliver() override {
    if (!values_) return;
    auto values = std::move(*values_);
    values_.reset();
    std::apply([this](T&... v) { callback_(std::move(v)...); }, values);  // skipped when the owner is gone
  }
  CallbackOwner OwnerKind() const override { return callback_.OwnerKind(); }
  const void* OwnerKey() const override { return callback_.OwnerKey(); }
  bool OwnerAlive() const override { return callback_.IsAlive(); }

 private:
  Callback<T...> callback_;
  std::optional<std::tuple<T...>> values_;
};

template <class Tuple>
struct ReplyFor;
template <class... T>
struct ReplyFor<std::tuple<T...>> {
  using type = TypedReply<T...>;
};

}  // namespace RemoteCodec

template <class... D>
void Declarations::Add(const D&...) {
  auto one = [this]<class Decl>() {
    if constexpr (Decl::kIsPush) {
      AddPush(RemoteCodec::DescribePush<Decl>());
    } else {
      AddFunction(RemoteCodec::DescribeFunction<Decl>());
    }
  };
  (one.template operator()<D>(), ...);
}

template <class D, class... Given>
void AbsRequest::Send(const D&, typename D::Callback callback, const Given&... args) {
  static_assert(std::is_same_v<std::tuple<Given...>, typename D::Arguments>,
                "the operation's arguments differ from its declaration");
  Message msg;
  RemoteCodec::WriteValues(msg, args...);
  using Reply = typename RemoteCodec::ReplyFor<typename D::Results>::type;
  SendEncoded(D::kName, msg.FormatLocal(), std::make_unique<Reply>(std::move(callback)));
}
