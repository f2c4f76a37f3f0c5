/*
 * Turns records into packets and back by running a walker over each record's own field list, and
 * keeps the table that creates records from their names. Read and Write are virtual and can be
 * overridden, while WriteFields always walks the list.
 */
#include "net/codec/Complex.h"

#include <algorithm>

void Complex::Read(ReceiveMsg& rm) {
  ReadWalker w(rm);
  Fields(w);
}

void Complex::Write(Message& msg) {
  WriteWalker w(msg);
  Fields(w);
}

// Nested records too are written whole, so that what a peer writes always reads back.
void Complex::WriteFields(Message& msg) {
  WriteWalker w(msg, true);
  Fields(w);
}

void RecordRegistry::Add(std::string_view name, Factory make) {
  // emplace leaves an existing entry alone, so the first registration survives the throw.
  if (!makers_.emplace(std::string(name), make).second)
    throw std::logic_error("record registered twice: " + std::string(name));
}

Ptr<Complex> RecordRegistry::Make(std::string_view name) const {
  auto it = makers_.find(std::string(name));
  return it == makers_.end() ? Ptr<Complex>() : it->second();
}

RecordRegistry::Factory RecordRegistry::MakerOf(std::string_view name) const {
  auto it = makers_.find(std::string(name));
  return it == makers_.end() ? nullptr : it->second;
}

bool RecordRegistry::Has(std::string_view name) const { return makers_.count(std::string(name)) != 0; }

std::vector<std::string> RecordRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(makers_.size());
  for (auto& [name, make] : makers_) names.push_back(name);
  // The hash map has no fixed order; sorting makes the listing repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

RecordRegistry& RecordRegistry::Global() {
  static RecordRegistry registry;
  return registry;
}
