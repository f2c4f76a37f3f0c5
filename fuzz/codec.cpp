// Feeds arbitrary bytes to the packet reader and to every record. The first byte chooses the road: a whole
// packet (framing, reply or push header), or one record chosen by the second and third bytes at version 2509 or
// 2510. A record that reads must write bytes that read back to the same bytes, and its JSON view must read back
// to the same view.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "model/AllRecords.h"
#include "net/codec/Packet.h"
#include "net/codec/RecordJson.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

std::vector<uint8_t> WriteOut(Complex& record, int version) {
  Message m;
  m.version = version;
  record.WriteFields(m);
  return m.FormatLocal();
}

void WholePacket(const std::vector<uint8_t>& bytes) {
  auto rm = Packet::Open(bytes);
  if (!rm) return;
  try {
    int32_t kind = rm->ReceiveInt();
    if (kind == Packet::kReply) {
      auto header = Packet::ReadReplyHeader(*rm);
      for (auto& push : header.pushes)
        if (push) push->Reader().ReceiveObj<Ptr<BizException>>();
      if (!header.ok) rm->ReceiveObj<Ptr<BizException>>();
    } else if (kind == Packet::kPush) {
      Packet::ReadPushHeader(*rm);
      rm->ReceiveList<Ptr<PushContent>>();
    }
  } catch (const WireError&) {
  }
}

void OneRecord(const std::string& name, int version, std::vector<uint8_t> bytes) {
  auto& registry = RecordRegistry::Global();
  auto record = registry.Make(name);
  ReceiveMsg rm(std::move(bytes));
  rm.version = version;
  try {
    record->Read(rm);
  } catch (const WireError&) {
    return;
  }
  std::vector<uint8_t> once = WriteOut(*record, version);
  auto again = registry.Make(name);
  ReceiveMsg back(once);
  back.version = version;
  again->Read(back);
  Require(back.Remaining() == 0);
  Require(WriteOut(*again, version) == once);

  std::string json = RecordToJson(again.get(), version);
  auto fromJson = registry.Make(name);
  RecordFromJson(*fromJson, json, version);
  // Text that is not UTF-8 shows with replacement characters, so the view is compared with itself.
  Require(RecordToJson(fromJson.get(), version) == json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> names = [] {
    EngineLog::SetMinimum(EngineLog::Level::Error);
    RegisterAllRecords();
    return RecordRegistry::Global().Names();
  }();
  if (size < 3) return 0;
  std::vector<uint8_t> rest(data + 3, data + size);
  if (data[0] & 1)
    WholePacket(rest);
  else  // two bytes for the choice: there are more than 256 records
    OneRecord(names[(data[1] | data[2] << 8) % names.size()], (data[0] & 2) ? 2510 : 2509, std::move(rest));
  return 0;
}
