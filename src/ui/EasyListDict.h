// A dictionary whose absent keys read as a default: `At` only looks (the value type's default when absent),
// `Get` makes the factory's value, keeps it under the key and returns it.
//
//   EasyListDict<int, std::vector<Ptr<GateDefine>>> byChapter([] { return std::vector<Ptr<GateDefine>>{}; });
//   byChapter.Get(chapterId).push_back(gate);
#pragma once
#include <functional>
#include <utility>

#include "engine/base/OrderedMap.h"

template <class T, class V>
class EasyListDict {
 public:
  explicit EasyListDict(std::function<V()> dft) : dft_(std::move(dft)) {}

  V At(const T& key) const {
    const V* v = map_.Find(key);
    return v ? *v : V{};
  }
  void Set(const T& key, V value) { map_[key] = std::move(value); }
  V& Get(const T& key) {
    if (V* v = map_.Find(key)) return *v;
    V& made = map_[key];
    made = dft_ ? dft_() : V{};
    return made;
  }
  bool Contains(const T& key) const { return map_.Contains(key); }
  const OrderedMap<T, V>& items() const { return map_; }

 private:
  std::function<V()> dft_;
  OrderedMap<T, V> map_;
};
