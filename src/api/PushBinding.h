// The push handler that binds one typed callback: it reads a push's values by the callback's types and hands
// decoded values to the callback. The registrar makes one per registration; the push table keeps and runs them.
#pragma once
#include <any>
#include <tuple>
#include <utility>

#include "api/RemoteCodec.h"
#include "net/PushTable.h"

namespace PushBinding {

template <class... T>
class TypedPushHandler final : public PushHandler {
 public:
  explicit TypedPushHandler(Callback<T...> callback) : callback_(std::move(callback)) {}

  std::any Read(ReceiveMsg& payload) const override { return std::any(RemoteCodec::ReadValues<T...>(payload)); }
  void Deliver(const std::any& values) override {
    // Every handler of a name gets the same objects; each call gets its own copies of the scalars.
    const auto& decoded = std::any_cast<const std::tuple<T...>&>(values);
    std::apply([this](const T&... v) { callback_(v...); }, decoded);
  }
  bool SameCallback(const PushHandler& other) const override {
    auto* typed = dynamic_cast<const TypedPushHandler*>(&other);
    return typed && typed->callback_ == callback_;
  }

 private:
  Callback<T...> callback_;
};

template <class Tuple>
struct HandlerFor;
template <class... T>
struct HandlerFor<std::tuple<T...>> {
  using type = TypedPushHandler<T...>;
};

}  // namespace PushBinding
