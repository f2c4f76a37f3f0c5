// Ptr<T>: a shared pointer to a record, controller or asset. Game code keeps replies, records and controllers
// freely; `->` on an empty Ptr throws EmptyAccess, which the frame loop reports as a fault.
#pragma once
#include <memory>
#include <typeinfo>

#include "engine/base/Fault.h"

[[noreturn]] void ThrowEmptyPtr(const std::type_info& type);

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  explicit Ptr(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ptr<U>& other) : p_(other.shared()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(std::shared_ptr<U> p) : p_(std::move(p)) {}

  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  T& Get() const {
    if (!p_) ThrowEmptyPtr(typeid(T));
    return *p_;
  }
  T* get() const { return p_.get(); }
  explicit operator bool() const { return static_cast<bool>(p_); }
  void reset() { p_.reset(); }
  const std::shared_ptr<T>& shared() const { return p_; }

  template <class U>
  bool operator==(const Ptr<U>& o) const {
    return p_.get() == o.get();
  }
  bool operator==(std::nullptr_t) const { return !p_; }

 private:
  std::shared_ptr<T> p_;
};

template <class T, class... Args>
Ptr<T> MakePtr(Args&&... args) {
  return Ptr<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The Ptr as a U if it holds one, else empty.
template <class U, class T>
Ptr<U> PtrCast(const Ptr<T>& p) {
  return Ptr<U>(std::dynamic_pointer_cast<U>(p.shared()));
}
