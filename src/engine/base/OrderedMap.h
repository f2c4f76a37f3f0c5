// OrderedMap: a map that iterates in insertion order, for every map whose order reaches the screen or the wire.
#pragma once
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// items_ holds the pairs in order and index_ maps each key to its position there. Both must change
// together: every key has one entry in each, and its index is its place in the vector.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Inserts or replaces; a replaced key keeps its place.
  V& Set(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) return items_[it->second].second = std::move(value);
    // The size before the append is the position the new pair will get.
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(value));
    return items_.back().second;
  }
  // Reading a missing key inserts a default value at the end; use Find or at to look without
  // adding.
  V& operator[](const K& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return items_[it->second].second;
    return Set(key, V{});
  }
  V& at(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("OrderedMap: missing key");
    return items_[it->second].second;
  }
  const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }
  // The pointer leads into the vector, so a later insertion or erase can leave it dangling.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  size_t count(const K& key) const { return index_.count(key); }

  // Removes the key, keeping the order of the rest. Returns whether it was there.
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    // Pairs behind the gap moved down by one. Erasing position 1 of a, b, c turns c's index from 2
    // into 1. This visits the whole index, so erasing takes linear time.
    for (auto& [k, i] : index_)
      if (i > pos) --i;
    return true;
  }
  void clear() {
    items_.clear();
    index_.clear();
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // The key is not const here, but changing it through an iterator would leave index_ with the old
  // one.
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};
