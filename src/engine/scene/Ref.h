// Ref<T>: a weak handle to a node or component. It tests false once the object is destroyed; until the end of the
// frame in which Destroy() was called it still works. `->` on an absent Ref throws EmptyAccess.
#pragma once
#include <memory>
#include <typeinfo>

#include "engine/base/Fault.h"
#include "engine/scene/Object.h"

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit, so `Ref<Node> r = node;` reads naturally
    if (object) {
      life_ = static_cast<const Object*>(object)->Life();
      p_ = object;
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life()), p_(other.raw()) {}

  bool IsValid() const { return life_ && life_->object; }
  explicit operator bool() const { return IsValid(); }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  T& Get() const {
    if (!IsValid()) ThrowEmptyRef(typeid(T));
    return *p_;
  }
  // The object, or nullptr when absent.
  T* get() const { return IsValid() ? p_ : nullptr; }
  void reset() {
    life_.reset();
    p_ = nullptr;
  }

  // Identity: two Refs to one object are equal even after it died.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(p_) == static_cast<const void*>(o.raw());
  }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return !IsValid(); }

  // For casts and storage; not for use.
  T* raw() const { return p_; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* p_ = nullptr;
};
