// JSON views of records and values, walked from the same field lists as the wire: a record is an object keyed by
// field name (an absent nested record is null, a list an array, a map an array of [key, value] pairs, a packed
// word one member per field, and a field named like an earlier one of the same record "name#2"). Used by the
// tools, the stand-in servers and scripted players.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/codec/Complex.h"

// The record as a JSON object, or "null" for none. `indent` < 0 gives one line.
std::string RecordToJson(Complex* record, int version = Complex::sysVersion, int indent = -1);
// Fills the record from a JSON object. Fields left out keep their values; a field the record does not have at
// this version, or a value of the wrong kind, throws WireError.
void RecordFromJson(Complex& record, std::string_view json, int version = Complex::sysVersion);

// Builds a JSON array of values (a call's arguments or reply values) in order.
class JsonArrayWriter {
 public:
  explicit JsonArrayWriter(int version = Complex::sysVersion);
  ~JsonArrayWriter();
  template <class T>
  void Add(const T& value) {
    WalkValue(Walker(), nullptr, const_cast<T&>(value));
  }
  std::string Text(int indent = -1) const;

 private:
  FieldWalker& Walker();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a JSON array of values in order; throws WireError on bad JSON, a wrong kind or reading past its end.
class JsonArrayReader {
 public:
  explicit JsonArrayReader(std::string_view json, int version = Complex::sysVersion);
  ~JsonArrayReader();
  template <class T>
  void Next(T& value) {
    WalkValue(Walker(), nullptr, value);
  }
  size_t Size() const;
  bool AtEnd() const;

 private:
  FieldWalker& Walker();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
