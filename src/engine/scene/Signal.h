// Signal<Args...>: a list of callbacks raised together. Duplicates are allowed (each is called); handlers may be
// added or removed while the signal is being raised: one added then does not get that event, one removed then is
// not called. Callbacks whose owner died are skipped and dropped. A handler that throws is reported as a fault and
// the rest are still called.
#pragma once
#include <memory>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/scene/Callback.h"

template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A copied node or component starts with no listeners: handlers belong to the instance they were added to.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  void Add(Callback<Args...> cb) {
    if (cb) slots_.push_back(std::make_shared<Slot>(Slot{std::move(cb)}));
  }
  // Removes the most recently added equal callback. Returns whether one was there.
  bool Remove(const Callback<Args...>& cb) {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
      if (!(*it)->removed && (*it)->cb == cb) {
        (*it)->removed = true;
        slots_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  // Removes every callback of this owner.
  void RemoveOwner(const void* owner) {
    for (auto& s : slots_)
      if (s->cb.OwnerKey() == owner) s->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& s : slots_) s->removed = true;
    slots_.clear();
  }
  bool Contains(const Callback<Args...>& cb) const {
    for (auto& s : slots_)
      if (!s->removed && s->cb == cb) return true;
    return false;
  }
  size_t Count() const { return slots_.size(); }
  bool Empty() const { return slots_.empty(); }

  // Calls each live callback that was present when the raise began, in the order added.
  void Raise(Args... args) {
    if (slots_.empty()) return;
    auto snapshot = slots_;
    bool dead = false;
    for (auto& s : snapshot) {
      if (s->removed) continue;
      if (!s->cb.IsAlive()) {
        s->removed = true;
        dead = true;
        continue;
      }
      // A handler's fault ends that handler only: the others still get the event.
      Guarded("signal handler", [&] { s->cb(args...); });
    }
    if (dead) Compact();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  struct Slot {
    Callback<Args...> cb;
    bool removed = false;
  };
  void Compact() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return s->removed; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};
