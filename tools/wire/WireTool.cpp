#include "wire/WireTool.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "api/RemoteCatalog.h"
#include "model/AllRecords.h"
#include "net/codec/RecordJson.h"

namespace WireTool {

namespace {

Ptr<Complex> MakeRecord(const std::string& name, std::ostream& err) {
  RegisterAllRecords();
  auto record = RecordRegistry::Global().Make(name);
  if (!record) err << "wire: unknown record \"" << name << "\"\n";
  return record;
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
