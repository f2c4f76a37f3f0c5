// Callback<Args...>: an owner and a function. Signals, replies and widget handlers skip a callback whose owner is
// dead; two callbacks made from the same owner and member function compare equal, so a handler can be removed.
//
//   button->OnClick({this, &ShopView::OnClickBuy});        // owner: a component; skipped once it is destroyed
//   req.Sold({ctx, [](bool ok) { ... }}, id, count);       // owner: a call context
//   Callback<int> log([](int n) { ... });                   // no owner: always alive
//
// Completions that must run after their owner's removal (free tweens, delayed steps hosted elsewhere, battle
// states) use Retained(), which keeps the owner's storage alive and ignores its death.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

// Marks a class whose instances own callbacks as a call context (the network layer's policy objects).
class CallContextOwner {
 public:
  virtual ~CallContextOwner() = default;
};

enum class CallbackOwner { None, Object, Context, Plain };

namespace callback_detail {
uint64_t NextLambdaKey();
}

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // A function with no owner; each construction is its own identity (copies share it).
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Callback>>>
  Callback(F&& fn) : fn_(std::forward<F>(fn)), key_{callback_detail::NextLambdaKey(), 0} {}

  // A member function of an owner (component, node, call context or plain object).
  template <class T, class R>
  Callback(T* owner, R (T::*method)(Args...)) : fn_([owner, method](Args... a) { (owner->*method)(a...); }) {
    SetOwner(owner);
    static_assert(sizeof(method) <= sizeof(key_));
    std::memcpy(key_, &method, sizeof(method));
  }
  template <class T, class R>
  Callback(T* owner, R (T::*method)(Args...) const) : fn_([owner, method](Args... a) { (owner->*method)(a...); }) {
    SetOwner(owner);
    std::memcpy(key_, &method, sizeof(method));
  }

  // A function owned by `owner`: skipped once the owner is dead.
  template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  Callback(T* owner, F&& fn) : fn_(std::forward<F>(fn)), key_{callback_detail::NextLambdaKey(), 0} {
    SetOwner(owner);
  }
  template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  Callback(const Ref<T>& owner, F&& fn) : Callback(owner.raw(), std::forward<F>(fn)) {}
  template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  Callback(const std::shared_ptr<T>& owner, F&& fn)
      : fn_(std::forward<F>(fn)), key_{callback_detail::NextLambdaKey(), 0} {
    kind_ = std::is_base_of_v<CallContextOwner, T> ? CallbackOwner::Context : CallbackOwner::Plain;
    ownerKey_ = owner.get();
    plain_ = owner;
    tracked_ = true;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  CallbackOwner OwnerKind() const { return kind_; }
  const void* OwnerKey() const { return ownerKey_; }

  // Whether the owner is alive (a callback with no owner always is; an empty one never).
  bool IsAlive() const {
    if (!fn_) return false;
    if (!tracked_) return true;
    if (retained_) return storage_ != nullptr;
    if (life_) return life_->object != nullptr;
    return !plain_.expired();
  }

  // Runs the function if the owner is alive. Returns whether it ran.
  bool operator()(Args... args) const {
    if (!IsAlive()) return false;
    auto fn = fn_;  // the call may replace this callback
    fn(args...);
    return true;
  }

  // A copy that keeps the owner's storage and runs even after the owner was destroyed.
  Callback Retained() const {
    Callback c = *this;
    if (life_ && life_->object) c.storage_ = life_->object->weak_from_this().lock();
    if (!plain_.expired()) c.storage_ = plain_.lock();
    c.retained_ = true;
    return c;
  }

  bool operator==(const Callback& o) const {
    return ownerKey_ == o.ownerKey_ && std::memcmp(key_, o.key_, sizeof(key_)) == 0 && static_cast<bool>(fn_) &&
           static_cast<bool>(o.fn_);
  }

 private:
  template <class T>
  void SetOwner(T* owner) {
    ownerKey_ = owner;
    if constexpr (std::is_base_of_v<Object, T>) {
      kind_ = CallbackOwner::Object;
      if (owner) {
        life_ = static_cast<const Object*>(owner)->Life();
        tracked_ = true;
      }
    } else if constexpr (std::is_base_of_v<CallContextOwner, T>) {
      kind_ = CallbackOwner::Context;
    } else {
      kind_ = CallbackOwner::Plain;
    }
  }

  std::function<void(Args...)> fn_;
  uint64_t key_[2] = {0, 0};
  const void* ownerKey_ = nullptr;
  CallbackOwner kind_ = CallbackOwner::None;
  std::shared_ptr<ObjectLife> life_;
  std::weak_ptr<const void> plain_;
  std::shared_ptr<const void> storage_;
  bool tracked_ = false;
  bool retained_ = false;
};
