// RecordPool: storage for the records that the reader creates. Decoding a snapshot makes thousands of small
// records and a later one replaces them; keeping the freed blocks of each size on a per-thread list lets the
// next decode reuse them instead of going through the general allocator one by one.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/base/Ptr.h"

namespace RecordPool {

void* Allocate(size_t bytes);
void Deallocate(void* p, size_t bytes) noexcept;

// A standard allocator over the pool, for std::allocate_shared.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { Deallocate(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

// A new empty record in pooled storage.
template <class R>
Ptr<R> Make() {
  return Ptr<R>(std::allocate_shared<R>(Allocator<R>()));
}

}  // namespace RecordPool
