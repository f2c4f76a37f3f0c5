// HubEvent<Args...>: one event of the push hub. Callbacks are kept in the order added (duplicates called once per
// addition); removal takes out the last equal one. A raise calls a snapshot of the list and tolerates screens
// that forgot to remove their callbacks: a dead owner's callback is logged and dropped, one whose component has
// lost its node is logged and skipped, one without an owner is never called, and a throwing one does not stop
// the others.
#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

template <class... Args>
class HubEvent {
 public:
  explicit HubEvent(const char* typeName = "Action") : typeName_(typeName) {}

  void Add(Callback<Args...> cb) { Append(std::move(cb), nullptr); }
  template <class T, class R>
  void Add(T* owner, R (T::*method)(Args...)) {
    const Component* comp = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) comp = owner;
    Append(Callback<Args...>(owner, method), comp);
  }
  void Remove(const Callback<Args...>& cb) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->cb == cb) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  template <class T, class R>
  void Remove(T* owner, R (T::*method)(Args...)) {
    Remove(Callback<Args...>(owner, method));
  }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // The hub's dispatch: see the header comment.
  void Dispatch(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      try {
        if (e->cb.OwnerKind() == CallbackOwner::None || !e->cb.OwnerKey()) continue;
        if (!e->cb.IsAlive()) {
          Log::i("mb is recycled, remove delegate");
          std::erase(entries_, e);
          continue;
        }
        if (e->component && !e->component->nodePtr()) {
          Log::i(typeName_);
          continue;
        }
        e->cb(args...);
      } catch (const std::exception& ex) {
        Log::e(ex.what());
      } catch (...) {
        Log::e("unknown exception in an event callback");
      }
    }
  }
  // Calls every callback in order without the checks; exceptions reach the raiser.
  void CallDirect(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot) e->cb(args...);
  }

 private:
  struct Entry {
    Callback<Args...> cb;
    const Component* component;
  };
  void Append(Callback<Args...> cb, const Component* comp) {
    if (cb) entries_.push_back(std::make_shared<Entry>(Entry{std::move(cb), comp}));
  }
  const char* typeName_;
  std::vector<std::shared_ptr<Entry>> entries_;
};
