/*
 * Converts between wire bytes and JSON for a record type chosen by name at run time. Decode and
 * Encode both start from an empty record out of MakeRecord, then pass it through a ReceiveMsg to
 * JSON, or from JSON into a Message. For a table the record is a TableFile, whose rows reach the
 * field walker through RowList and RowSlot and are created by the registry's factory. An unknown
 * name or a WireError becomes a line on err and status 1.
 */
#include "wire/WireTool.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "api/RemoteCatalog.h"
#include "model/AllRecords.h"
#include "net/codec/RecordJson.h"

namespace WireTool {

namespace {

// A row of a table whose type is known only by name.
class RowSlot final : public RecordAccess {
 public:
  // Holds a reference to the list's own pointer, so Make and Reset change the row in place; the
  // slot must not outlive that element.
  RowSlot(Ptr<Complex>& row, RecordRegistry::Factory make) : row_(row), make_(make) {}
  Complex* Get() const override { return row_.get(); }
  Complex& Make() override {
    row_ = make_();
    return *row_;
  }
  void Reset() override { row_.reset(); }
  std::string_view TypeName() const override { return "row"; }

 private:
  Ptr<Complex>& row_;
  RecordRegistry::Factory make_;
};

class RowList final : public ListAccess {
 public:
  RowList(std::vector<Ptr<Complex>>& rows, RecordRegistry::Factory make) : rows_(rows), make_(make) {}
  size_t Size() const override { return rows_.size(); }
  void Clear(size_t reserve) override {
    rows_.clear();
    rows_.reserve(reserve);
  }
  // Adds a null row; a record appears there only when Make is called on the slot from Walk.
  void Append() override { rows_.emplace_back(); }
  void Walk(size_t i, FieldWalker& f) override {
    RowSlot slot(rows_.at(i), make_);
    f.RecordField(nullptr, slot);
  }
  size_t MinWireSize() const override { return 1; }

 private:
  std::vector<Ptr<Complex>>& rows_;
  RecordRegistry::Factory make_;
};

// ConfigFile<Row> for a row type named on the command line: a table file's fields.
class TableFile final : public Complex {
 public:
  explicit TableFile(RecordRegistry::Factory make) : make_(make) {}
  std::string_view RecordName() const override { return "ConfigFile"; }
  void Fields(FieldWalker& f) override {
    f.String("version", version_);
    // A temporary view: the rows themselves stay in rows_ after the walk.
    RowList rows(rows_, make_);
    f.ListField("list", rows);
  }

 private:
  RecordRegistry::Factory make_;
  std::string version_;
  std::vector<Ptr<Complex>> rows_;
};

// A registered record, or "ConfigFile<Row>" for a table of a registered row type.
Ptr<Complex> MakeRecord(const std::string& name, std::ostream& err) {
  RegisterAllRecords();
  auto& registry = RecordRegistry::Global();
  const std::string table = "ConfigFile<";
  // The prefix is 11 characters, so a table name needs at least 13: "ConfigFile<>" has 12 and is
  // looked up as a plain record name.
  if (name.size() > table.size() + 1 && name.compare(0, table.size(), table) == 0 && name.back() == '>') {
    // For "ConfigFile<Row>", 15 characters long, this takes 15 - 11 - 1 = 3 characters from
    // position 11: "Row".
    std::string row = name.substr(table.size(), name.size() - table.size() - 1);
    if (auto make = registry.MakerOf(row)) return MakePtr<TableFile>(make);
  } else if (auto record = registry.Make(name)) {
    return record;
  }
  err << "wire: unknown record \"" << name << "\"\n";
  return {};
}

}  // namespace

int Decode(const std::string& name, int version, std::istream& in, std::ostream& out, std::ostream& err) {
  auto record = MakeRecord(name, err);
  if (!record) return 1;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    ReceiveMsg rm(std::move(bytes));
    rm.version = version;
    record->Read(rm);
    // Leftover bytes fail the whole decode, with no JSON printed, since a wrong record name or
    // version can read cleanly yet stop early.
    if (rm.Remaining()) {
      err << "wire: " << rm.Remaining() << " bytes left after " << name << " at byte " << rm.Position() << "\n";
      return 1;
    }
    out << RecordToJson(record.get(), version, 2) << "\n";
    return 0;
  } catch (const WireError& e) {
    err << "wire: " << name << ": " << e.what() << "\n";
    return 1;
  }
}

int Encode(const std::string& name, int version, std::istream& in, std::ostream& out, std::ostream& err) {
  auto record = MakeRecord(name, err);
  if (!record) return 1;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // The JSON step and the message get the same version, so both agree on the record's layout.
    RecordFromJson(*record, text, version);
    Message msg;
    msg.version = version;
    record->WriteFields(msg);  // the record's wire form, even for one the client itself never writes
    auto bytes = msg.FormatLocal();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
  } catch (const WireError& e) {
    err << "wire: " << name << ": " << e.what() << "\n";
    return 1;
  }
}

int Calls(std::ostream& out) {
  for (const auto& line : RemoteCatalog::CallLines()) out << line << "\n";
  return 0;
}

}  // namespace WireTool
