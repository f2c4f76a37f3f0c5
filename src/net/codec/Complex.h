// Complex: the base of every wire and configuration record. A record declares its name and field list with
// MB_RECORD and defines Fields() in its source file; reading, writing and JSON all walk that one list.
//
//   // PlayerPet.h                                   // PlayerPet.cpp
//   class PlayerPet : public Complex {               void PlayerPet::Fields(FieldWalker& f) {
//    public:                                            f.Int16("petId", petId);
//     MB_RECORD(PlayerPet)                              f.Int16("growth", growth);
//     int32_t petId = 0;                                f.Byte("quality", quality);
//     int32_t growth = 0;                             }
//     int32_t quality = 0;
//   };
//
// A derived record derives from its base, uses MB_RECORD as well and walks Base::Fields(f) first. Records live
// in Ptr<R>; an absent nested record is an empty Ptr. Each record family registers its records by name in a
// function of its own (RecordRegistry below), called from RegisterAllRecords (model/AllRecords.h).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Ptr.h"
#include "net/codec/FieldWalker.h"
#include "net/codec/Message.h"
#include "net/codec/ReceiveMsg.h"

#define MB_RECORD(Name)                                                \
  static constexpr std::string_view kRecordName = #Name;               \
  std::string_view RecordName() const override { return kRecordName; } \
  void Fields(FieldWalker& f) override;

class Complex {
 public:
  Complex() = default;
  Complex(const Complex&) = default;
  Complex& operator=(const Complex&) = default;
  virtual ~Complex() = default;

  virtual std::string_view RecordName() const = 0;
  virtual void Fields(FieldWalker& f) = 0;

  // Reads the fields (no presence byte) in list order.
  virtual void Read(ReceiveMsg& rm);
  // Writes the fields that Read takes. A record that the client only receives may write nothing (BizException).
  virtual void Write(Message& msg);
  // The record's wire form whatever Write does, nested records included: for stand-in servers and tools that
  // speak the peer's side.
  void WriteFields(Message& msg);
  int32_t TypeId() const { return 1; }

  // The protocol version the game server reported at this login; 0 until then. Readers and writers made
  // afterwards take it as their version.
  static inline int32_t sysVersion = 0;
};

// Record types by name, for the tools and for tables named after their row type.
class RecordRegistry {
 public:
  using Factory = Ptr<Complex> (*)();

  template <class R>
  void Add() {
    Add(R::kRecordName, [] { return Ptr<Complex>(MakePtr<R>()); });
  }
  // A second record of the same name throws: names are unique across families.
  void Add(std::string_view name, Factory make);
  // A new empty record, or an empty Ptr for a name nobody registered.
  Ptr<Complex> Make(std::string_view name) const;
  Factory MakerOf(std::string_view name) const;  // nullptr for an unknown name
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;  // sorted

  // The registry that RegisterAllRecords fills once; tools and tables use it.
  static RecordRegistry& Global();

 private:
  std::unordered_map<std::string, Factory> makers_;
};
