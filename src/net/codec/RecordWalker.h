// A walker that passes over every plain value, map and packed word and walks lists element by element: a base for
// walkers that look only at the nested records (to find, count or make them).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/codec/FieldWalker.h"

class RecordWalker : public FieldWalker {
 public:
  using FieldWalker::FieldWalker;
  void Byte(const char*, int32_t&) override {}
  void Bool(const char*, bool&) override {}
  void Int16(const char*, int32_t&) override {}
  void Int32(const char*, int32_t&) override {}
  void Int32(const char*, int64_t&) override {}
  void Int64(const char*, int64_t&) override {}
  void Float(const char*, float&) override {}
  void Double(const char*, double&) override {}
  void String(const char*, std::string&) override {}
  void Bytes(const char*, std::vector<uint8_t>&) override {}
  void ListField(const char*, ListAccess& l) override {
    for (size_t i = 0; i < l.Size(); ++i) l.Walk(i, *this);
  }
  void MapField(const char*, MapAccess&) override {}
  void Packed(int, std::initializer_list<PackedPart>) override {}
};
