// DbUtil: the configuration archive's entries in memory and the codec-encoded file store. The archive load fills
// `xmlBytes` once a process (from the device cache or the network); tables and keyed records are decoded from it
// when first asked for. Records are also kept as files in the cache folder "ResNew/" of the data folder. Every
// entry and file named "<Type><key>.xml" holds the codec's bytes, not XML.
//
//   auto items = DbUtil::LoadConfig<ItemBase>();            // the "ItemBase.xml" entry, or null
//   auto pos = DbUtil::Load<BattlePosInfo>("GuideFirst");   // "BattlePosInfo" + "GuideFirst" + ".xml"
//   DbUtil::Save(record, "42");                             // ResNew/<its type>42.xml
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "model/ConfigRecords.h"
#include "net/codec/Message.h"
#include "net/codec/ReceiveMsg.h"

struct ZipEntry;

namespace DbUtil {

using EntryStore = OrderedMap<std::string, std::vector<uint8_t>>;

inline constexpr std::string_view fileSuffix = ".xml";

// Entry name as the archive stores it to its bytes.
inline EntryStore xmlBytes;
// True once the store is complete; the game cannot be entered before.
inline bool xmlLoadFinish = false;
// The bytes of the last downloaded archive.
inline std::string xmlZips;

// The cache folder: the data folder + "/ResNew/".
std::string Path();
// `typeName` + `key`, with ".xml" added unless the name already ends in it. Saving and loading meet here.
std::string FileName(std::string_view typeName, std::string_view key);
bool IsDirectory(std::string_view name);

// The most entries a downloaded archive may hold, and bytes it may unpack to: what the tables need, with room to
// grow (the built archive holds 60 entries that unpack to 0.3 MB).
inline constexpr uint64_t kArchiveMaxEntries = 4096;
inline constexpr uint64_t kArchiveMaxBytes = 64ull << 20;

// Fills the entry store from the cache file of the archive named by the login's address, else downloads and
// unpacks it (one entry a frame) and writes the cache file. A failed download asks to retry, and so does an
// archive whose bytes do not match the hash that its file name carries or that passes the bounds above, checked
// before anything is unpacked or cached; a broken archive reports the failure and offers only to quit. Ends at
// once when the store is already complete.
Routine LoadXmlZips();
// Stores one archive entry under its name as the archive gives it (a repeated name replaces the earlier bytes);
// an entry without a name or naming a folder stores nothing. Throws when the entry cannot be stored.
void DoUnzipFile(const ZipEntry& zip);
// Forgets the store and the completion (resource repair deletes the cache folder, then loads again).
void ClearStore();

// Plain helpers under the templates below.
const std::vector<uint8_t>* Entry(std::string_view name);
// Reads the file `name` of the cache folder; false when missing. Logs "Load from".
bool ReadCacheFile(const std::string& name, std::vector<uint8_t>& out);
// Writes `bytes` as the file `name` of the cache folder, replacing it; throws on failure.
void WriteCacheFile(const std::string& name, const std::vector<uint8_t>& bytes);
void LogDecodeFailure(std::string_view what, const std::exception& e);
std::string LoadText(std::string_view fileName);  // an entry as UTF-8 text; empty when missing

// Encoding: exactly the codec's object write of the value, without a length prefix.
template <class T>
std::vector<uint8_t> Encode(const Ptr<T>& o) {
  Message msg;
  msg.SendObj(o);
  return msg.FormatLocal();
}
template <class T>
std::vector<uint8_t> EncodeList(const std::vector<Ptr<T>>& o) {
  Message msg;
  msg.SendList(o);
  return msg.FormatLocal();
}
template <class T>
std::vector<uint8_t> EncodeConfig(const Ptr<ConfigFile<T>>& o) {
  return Encode(o);
}
// Null when the presence byte is 0; throws WireError on bytes that do not read as T.
template <class T>
Ptr<T> Decode(std::span<const uint8_t> bts) {
  ReceiveMsg rm(bts);
  return rm.ReceiveObj<Ptr<T>>();
}

// The table entry "<T>.xml" of the archive: null (and a log line) when missing or undecodable.
template <class T>
Ptr<ConfigFile<T>> LoadConfig() {
  std::string name = std::string(T::kRecordName) + std::string(fileSuffix);
  const std::vector<uint8_t>* bytes = Entry(name);
  if (!bytes) return {};
  try {
    return Decode<ConfigFile<T>>(*bytes);
  } catch (const std::exception& e) {
    LogDecodeFailure(name, e);
    return {};
  }
}
template <class T>
Ptr<ConfigFile<T>> LoadConfigFile(std::string_view) {
  return LoadConfig<T>();
}
template <class T>
Ptr<ConfigFile<T>> LoadConfigFromAssets(std::string_view) {
  return LoadConfig<T>();
}

// The keyed entry "<T><key>.xml": null on any failure, logged.
template <class T>
Ptr<T> Load(std::string_view key = "") {
  std::string name = std::string(T::kRecordName) + std::string(key) + std::string(fileSuffix);
  const std::vector<uint8_t>* bytes = Entry(name);
  if (!bytes) return {};
  try {
    return Decode<T>(*bytes);
  } catch (const std::exception& e) {
    LogDecodeFailure(name, e);
    return {};
  }
}
// As Load, but a missing entry or bad bytes throw.
template <class T>
Ptr<T> LoadFromAssets(std::string_view key) {
  std::string name = std::string(T::kRecordName) + std::string(key) + std::string(fileSuffix);
  const std::vector<uint8_t>* bytes = Entry(name);
  if (!bytes) throw std::runtime_error("entry missing: " + name);
  return Decode<T>(*bytes);
}
// The raw bytes of "<T><key>.xml"; empty when missing.
template <class T>
std::vector<uint8_t> LoadTxt(std::string_view key) {
  const std::vector<uint8_t>* bytes = Entry(std::string(T::kRecordName) + std::string(key) + std::string(fileSuffix));
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// A file of the content built into the application; nothing when it is missing.
std::optional<std::vector<uint8_t>> LoadFileBytes(std::string_view fileName);
// The bytes at a file or built-in address, read at once. A web address would hold the frame until the server
// answers: it is refused (logged, empty), and web content comes through the loading routines instead.
std::vector<uint8_t> downLoadBytesByPath(std::string_view path);
// The resource server's folder ("Res/" below its base address) and its XML folder.
std::string RES_BASE_PATH();
std::string XML_BASE_PATH();
// Makes sure the XML folder and its `category` folder exist; they are kept under the data folder.
void CreateResourceDir(std::string_view category);
// Fetches `baseUrl` on the world; neither callback is called, whatever the outcome.
void SaveResource(const std::string& baseUrl, const std::string& suffixName);
Routine DownloadRes(std::string baseUrl, std::string suffixName, Callback<> success, Callback<> failed);
inline void DownloadResSuccess() {}
inline void DownloadResFailed() {}
// The built-in copy "<T>.xml" of a table when the application carries one, else the archive's entry.
template <class T>
Ptr<ConfigFile<T>> LoadConfigFromAssetsByIos() {
  std::optional<std::vector<uint8_t>> bytes = LoadFileBytes(FileName(T::kRecordName, ""));
  if (!bytes) return LoadConfigFromAssets<T>("");
  try {
    return Decode<ConfigFile<T>>(*bytes);
  } catch (const std::exception& e) {
    LogDecodeFailure(T::kRecordName, e);
    return {};
  }
}

// The cache folder's file of T (and key): null when missing or undecodable.
template <class T>
Ptr<T> LoadData(std::string_view key = "") {
  std::string name = FileName(T::kRecordName, key);
  std::vector<uint8_t> bytes;
  if (!ReadCacheFile(name, bytes)) return {};
  try {
    return Decode<T>(bytes);
  } catch (const std::exception& e) {
    LogDecodeFailure(name, e);
    return {};
  }
}
template <class T>
Ptr<ConfigFile<T>> LoadConfigInData() {
  std::string name = FileName(T::kRecordName, "");
  std::vector<uint8_t> bytes;
  if (!ReadCacheFile(name, bytes)) return {};
  try {
    return Decode<ConfigFile<T>>(bytes);
  } catch (const std::exception& e) {
    LogDecodeFailure(name, e);
    return {};
  }
}

// Writes `obj` as "<saveName>.xml", or "<its type><key>.xml" without a save name; returns the bytes. Throws on
// failure, WireError included (an entry too long for the codec).
template <class T>
std::vector<uint8_t> Save(const Ptr<T>& obj, std::string_view key = "", std::string_view saveName = "") {
  std::string name = saveName.empty() ? FileName(obj->RecordName(), key) : FileName(saveName, "");
  std::vector<uint8_t> bytes = Encode(obj);
  WriteCacheFile(name, bytes);
  return bytes;
}
template <class T>
std::vector<uint8_t> SaveData(const Ptr<T>& obj) {
  return Save(obj);
}
template <class T>
void SaveBytes(const std::vector<uint8_t>& bts, std::string_view key) {
  WriteCacheFile(FileName(T::kRecordName, key), bts);
}
template <class T>
std::vector<uint8_t> SaveConfig(const Ptr<ConfigFile<T>>& obj) {
  std::vector<uint8_t> bytes = EncodeConfig(obj);
  WriteCacheFile(FileName(T::kRecordName, ""), bytes);
  return bytes;
}

}  // namespace DbUtil
