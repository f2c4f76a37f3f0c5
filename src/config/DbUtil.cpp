/*
 * Loads the configuration archive into xmlBytes, a store of file bytes by entry name, and offers
 * helpers to read entries and cache files. LoadXmlZips first tries the cache kept under the
 * archive's file name; otherwise it downloads, checks and unpacks the archive, writes the cache
 * and only then sets xmlLoadFinish. A failed download or a refused archive leads to a retry
 * prompt, an unpacking failure to one that quits. ClearStore resets the store so that a new load
 * can run.
 */
#include "config/DbUtil.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "config/ConfigHooks.h"
#include "config/ServerConfig.h"
#include "config/StartPrompts.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"

namespace {

constexpr const char* kRetryText = "获取服务器配置信息失败，请重试";
constexpr const char* kUnpackToast = "解压文件错误";
constexpr const char* kUnpackText = "解压失败，请保证有足够的存储空间后再试。";

// The start of the SHA-256 of its bytes that an archive's file name carries after its last "-"
// ("config-e6d5b5cf6568.zip"): 8 to 64 lower-case hex digits; empty when the name carries none.
std::string HashInName(const std::string& fileName) {
  // The extension is cut first, then the part after the last "-" is tested. "my-config.zip" yields
  // "config", which is not hex, and "c-2024.zip" yields only four digits, so both count as
  // carrying no hash.
  std::string stem = fileName.substr(0, fileName.rfind('.'));
  size_t dash = stem.rfind('-');
  if (dash == std::string::npos) return {};
  std::string hash = stem.substr(dash + 1);
  const bool hex =
      std::all_of(hash.begin(), hash.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  return hex && hash.size() >= 8 && hash.size() <= 64 ? hash : std::string();
}

// Why the downloaded archive is not to be used: its bytes are not what its name says, or it holds more than the
// tables need. Empty when it may be unpacked.
std::string Refusal(const std::string& fileName, const std::string& bytes) {
  // The name may hold just the start of the digest, so a prefix match is enough; a name without a
  // hash skips this check.
  if (std::string hash = HashInName(fileName); !hash.empty() && !Crypto::Sha256Hex(bytes).starts_with(hash))
    return "its bytes do not match the hash in its name";
  // An archive that cannot be measured passes here; Zip::Read gets the same limits, and its
  // failure is reported as an unpacking error.
  std::optional<ZipSize> size = Zip::Measure(bytes);
  if (size && size->entries > DbUtil::kArchiveMaxEntries)
    return std::to_string(size->entries) + " entries, more than " + std::to_string(DbUtil::kArchiveMaxEntries);
  if (size && size->bytes > DbUtil::kArchiveMaxBytes)
    return "it unpacks to " + std::to_string(size->bytes) + " bytes, more than " +
           std::to_string(DbUtil::kArchiveMaxBytes);
  return {};
}

// "a/b/config.zip" gives "config.zip"; an address without a slash comes back whole, and one ending
// in a slash gives an empty name.
std::string LastPart(const std::string& address) {
  size_t slash = address.rfind('/');
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

void AskRetry() {
  // Each retry starts a new LoadXmlZips from the top, which asks for the address and tries the
  // cache again.
  StartPrompts::Ask(kRetryText, [] { StartWorldRoutine(DbUtil::LoadXmlZips()); });
}

void ReportUnpackFailure(const std::string& why) {
  ConfigHooks::Toast(kUnpackToast + why);
  StartPrompts::Ask(kUnpackText, [] { ConfigHooks::Quit(); });
}

// The entries are in memory already; a cache that cannot be written only costs a download at the next start,
// so the store counts as complete either way.
void WriteArchiveCache(const std::string& fileName) {
  auto cache = MakePtr<ServerConfig>();
  // A copy, because the running game goes on reading xmlBytes.
  cache->dict = DbUtil::xmlBytes;
  try {
    DbUtil::Save(Ptr<ServerConfig>(cache), fileName);
  } catch (const std::exception& e) {
    std::error_code ec;
    // Removes whatever stands under the cache name, so the next start downloads instead of reading
    // it. The error code form keeps a failed removal from throwing out of this handler.
    std::filesystem::remove(DbUtil::Path() + DbUtil::FileName(ServerConfig::kRecordName, fileName), ec);
    EngineLog::Error(std::string("configuration cache not written: ") + e.what());
  }
}

}  // namespace

namespace DbUtil {

std::string Path() { return Paths::DataFolder() + "/ResNew/"; }

std::string FileName(std::string_view typeName, std::string_view key) {
  std::string name = std::string(typeName) + std::string(key);
  // A name that already ends with the suffix is not given a second one.
  if (!name.ends_with(fileSuffix)) name += fileSuffix;
  return name;
}

bool IsDirectory(std::string_view name) { return !name.empty() && name.back() == '/'; }

// The pointer leads into xmlBytes and must not be kept across ClearStore. A missing entry is
// logged here, while LoadText returns an empty text without a log line.
const std::vector<uint8_t>* Entry(std::string_view name) {
  const std::vector<uint8_t>* bytes = xmlBytes.Find(std::string(name));
  if (!bytes) EngineLog::Error("file name is " + std::string(name) + " is not exit");
  return bytes;
}

bool ReadCacheFile(const std::string& name, std::vector<uint8_t>& out) {
  std::string path = Path() + name;
  std::error_code ec;
  // False means no such file or a failed read, and `out` is then untouched.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  EngineLog::Warn("Load from " + path);
  std::string bytes;
  if (!Paths::ReadFile(path, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

void WriteCacheFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string path = Path() + name;
  EngineLog::Info("Write to " + path + " (" + std::to_string(bytes.size()) + " bytes)");
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Failure is thrown rather than returned; WriteArchiveCache catches it and carries on without a
  // cache.
  if (!Paths::WriteFileAtomically(path, view)) throw std::runtime_error("cannot write " + path);
}

void LogDecodeFailure(std::string_view what, const std::exception& e) {
  EngineLog::Error("cannot decode " + std::string(what) + ": " + e.what());
}

std::string LoadText(std::string_view fileName) {
  const std::vector<uint8_t>* bytes = xmlBytes.Find(std::string(fileName));
  if (!bytes) return {};
  EngineLog::Info("text entry " + std::string(fileName));
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> LoadFileBytes(std::string_view fileName) {
  std::string bytes;
  // No value means the file could not be read, which keeps it distinct from an empty file.
  if (!Paths::ReadFile(Paths::BuiltinFolder() + "/" + std::string(fileName), bytes)) return std::nullopt;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> downLoadBytesByPath(std::string_view path) {
  std::string address(path);
  // This function reads on the calling thread, so web addresses are turned away with an empty
  // result.
  if (Http::IsWebAddress(address)) {
    EngineLog::Error("not read at once, it would hold the frame: " + address);
    return {};
  }
  if (address.starts_with("file://")) address = address.substr(7);
  if (address.starts_with("builtin:")) address = Paths::Join(Paths::BuiltinFolder(), address.substr(8));
  std::string bytes;
  if (!Paths::ReadFile(address, bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string RES_BASE_PATH() { return Global::resPath + "Res/"; }
std::string XML_BASE_PATH() { return RES_BASE_PATH() + "Xml/"; }

void CreateResourceDir(std::string_view category) {
  std::error_code ec;
  // A folder that already exists is not an error.
  std::filesystem::create_directories(Paths::Join(Paths::DataFolder(), "Res/Xml/" + std::string(category)), ec);
  if (ec) EngineLog::Error("resource folder not made: " + ec.message());
}

void SaveResource(const std::string& baseUrl, const std::string& suffixName) {
  StartWorldRoutine(DownloadRes(baseUrl, suffixName, DownloadResSuccess, DownloadResFailed));
}

Routine DownloadRes(std::string baseUrl, std::string, Callback<>, Callback<>) {
  HttpOptions options;
  options.fromServer = true;
  Ptr<HttpRequest> request = HttpRequest::Get(baseUrl, options);
  co_await Http::Wait(request);
}

void DoUnzipFile(const ZipEntry& zip) {
  // Directory entries end in "/" and hold no bytes, so they never reach the store.
  if (zip.name.empty() || IsDirectory(zip.name)) return;
  xmlBytes.Set(zip.name, std::vector<uint8_t>(zip.bytes.begin(), zip.bytes.end()));
}

void ClearStore() {
  xmlBytes.clear();
  xmlZips.clear();
  // While this flag is set LoadXmlZips returns at once, so it must fall together with the data.
  xmlLoadFinish = false;
}

Routine LoadXmlZips() {
  if (xmlLoadFinish) co_return;
  std::string address = ConfigHooks::ArchiveAddress();
  std::string fileName = LastPart(address);
  // The archive's file name is the cache key, so a server that names a new archive causes a
  // download even when an older cache exists.
  if (Ptr<ServerConfig> cached = LoadData<ServerConfig>(fileName)) {
    EngineLog::Info("服务器配置缓存加载成功");
    xmlBytes = std::move(cached->dict);
    xmlLoadFinish = true;
    co_return;
  }
  EngineLog::Info("更新服务器配置");
  HttpOptions options;
  options.fromServer = true;
  options.maxBytes = Http::kArchiveLimit;
  Ptr<HttpRequest> request = HttpRequest::Get(address, options);
  co_await Http::Wait(request);
  // An empty body counts as a failure too, even when the request reports no error.
  if (!request->Error().empty() || request->Body().empty()) {
    EngineLog::Error("configuration archive not loaded: " + (request->Error().empty() ? "empty" : request->Error()));
    AskRetry();
    co_return;
  }
  // Checked before anything is unpacked or cached; a refused archive is a failed download.
  if (std::string why = Refusal(fileName, request->Body()); !why.empty()) {
    EngineLog::Error("configuration archive " + fileName + " refused: " + why);
    AskRetry();
    co_return;
  }
  xmlZips = request->Body();
  std::optional<std::vector<ZipEntry>> entries =
      Zip::Read(xmlZips, DbUtil::kArchiveMaxBytes, DbUtil::kArchiveMaxEntries);
  if (!entries) {
    ReportUnpackFailure("archive unreadable");
    co_return;
  }
  bool any = false;
  for (ZipEntry& entry : *entries) {
    if (entry.name.empty()) continue;
    std::string failure;
    try {
      DoUnzipFile(entry);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (!failure.empty()) {
      ReportUnpackFailure(failure);
      co_return;
    }
    // Stays false for an archive made up of directories alone, which is then treated like an empty
    // one.
    any = any || !IsDirectory(entry.name);
    // One named entry is handled per frame, which spreads the copying out: 200 entries take about
    // 200 frames. Meanwhile xmlLoadFinish is still false, so the store must not be taken as
    // complete.
    co_await EndOfFrame();
  }
  // An archive without a single entry is no configuration: nothing is cached, and the player may try again.
  if (!any) {
    EngineLog::Error("configuration archive holds no entry");
    AskRetry();
    co_return;
  }
  WriteArchiveCache(fileName);
  // Set last, once every entry is in xmlBytes and the cache has been tried; each early exit after
  // a failure leaves it false so that a retry can run.
  xmlLoadFinish = true;
}

}  // namespace DbUtil
