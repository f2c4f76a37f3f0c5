#include "config/ZipUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "config/ConfigHooks.h"
#include "engine/base/Log.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/host/Zip.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntryToast = "解压文件错误";
constexpr const char* kEntryDialog = "解压失败，请保证有足够的存储空间后再试。";
constexpr const char* kUnzipError = "unzip error:";

std::vector<fs::path> FilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

ZipEntry EntryOfFile(const fs::path& file, std::string name) {
  ZipEntry e;
  e.name = std::move(name);
  if (!Paths::ReadFile(file.string(), e.bytes)) throw std::runtime_error("cannot read " + file.string());
  return e;
}

void WriteArchive(const std::string& path, const std::vector<ZipEntry>& entries) {
  std::optional<std::string> bytes = ::Zip::Write(entries);
  if (!bytes || !Paths::WriteFileAtomically(path, *bytes)) throw std::runtime_error("cannot write " + path);
}

// Packs the tree below `source` part by part; a part is closed once it holds `size` bytes.
struct SizedPacker {
  int32_t size;
  int32_t index = 0;
  uint64_t written = 0;
  std::vector<ZipEntry> entries;

  std::string PartPath() const {
    std::string name = "p" + std::to_string(index) + ".zip";
    return ZipUtils::savepath.empty() ? name : (fs::path(ZipUtils::savepath) / name).string();
  }
  void Walk(const fs::path& source) {
    std::vector<fs::path> children;
    for (const auto& e : fs::directory_iterator(source)) children.push_back(e.path());
    std::sort(children.begin(), children.end());
    for (const fs::path& child : children) {
      if (fs::is_directory(child)) {
        Walk(child);
        continue;
      }
      entries.push_back(EntryOfFile(child, child.relative_path().generic_string()));
      written += entries.back().bytes.size();
      if (written >= static_cast<uint64_t>(size)) Close();
    }
  }
  void Close() {
    WriteArchive(PartPath(), entries);
    entries.clear();
    written = 0;
    ++index;
  }
};

[[noreturn]] void ReportEntryFailure(const std::string& why) {
  ConfigHooks::Toast(kEntryToast + why);
  ConfigHooks::Message(kEntryDialog, [] { ConfigHooks::Quit(); });
  throw std::runtime_error(why);
}

}  // namespace

void ZipUtils::Zip(const std::string& path, int32_t count) {
  if (!fs::is_directory(path) || count < 1) return;
  std::vector<fs::path> files = FilesOf(path);
  size_t per = files.size() / static_cast<size_t>(count);
  size_t next = 0;
  for (int32_t k = 0; k < count; ++k) {
    // The last archive also takes the files that do not divide evenly.
    size_t end = k == count - 1 ? files.size() : next + per;
    std::vector<ZipEntry> entries;
    for (; next < end; ++next) entries.push_back(EntryOfFile(files[next], files[next].filename().string()));
    WriteArchive((fs::path(path) / ("p" + std::to_string(k) + ".zip")).string(), entries);
    std::cout << "zip:p" << k << std::endl;
  }
}

void ZipUtils::ZipBySize(const std::string& path, int32_t size) {
  SizedPacker packer{size};
  packer.Walk(path);
  packer.Close();
}

bool ZipUtils::IsDirectory(std::string_view path) { return !path.empty() && path.back() == '/'; }

bool ZipUtils::IsSafeEntryName(std::string_view name) {
  fs::path p(name);
  if (name.empty() || p.has_root_path() || p.is_absolute()) return false;
  for (const fs::path& part : p.lexically_normal())
    if (part == "..") return false;
  return true;
}

void ZipUtils::DoUnzipFile(const ZipEntry& entry, const std::string& dirPath) {
  if (entry.name.empty()) return;
  if (!IsSafeEntryName(entry.name)) ReportEntryFailure("entry name leaves the folder: " + entry.name);
  fs::path target = fs::path(dirPath) / entry.name;
  std::error_code ec;
  if (IsDirectory(entry.name)) {
    fs::create_directories(target, ec);
    if (ec) ReportEntryFailure(ec.message());
    return;
  }
  fs::remove(target, ec);
  if (!Paths::WriteFileAtomically(target.string(), entry.bytes)) ReportEntryFailure("cannot write " + entry.name);
}

void ZipUtils::UnZip(const std::string& path, const std::string& dirName) {
  if (!fs::is_regular_file(path)) return;
  std::string folder = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/')) + "/" + dirName;
  fs::create_directories(folder);
  std::optional<std::vector<ZipEntry>> entries = ::Zip::ReadFile(path);
  if (!entries) throw std::runtime_error("unreadable archive " + path);
  for (const ZipEntry& e : *entries) DoUnzipFile(e, folder);
}

Routine ZipUtils::UnzipWithStatus(std::string path, std::string dirName) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  totalCount = doneCount = 0;
  succeeded = false;
  if (!fs::is_regular_file(path)) {
    ConfigHooks::Message("Path not exsists" + path);
    co_return;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::optional<std::vector<ZipEntry>> entries = ::Zip::ReadFile(path);
  if (!entries) {
    ConfigHooks::Message(std::string(kUnzipError) + "unreadable archive");
    co_return;
  }
  totalCount = static_cast<int32_t>(entries->size());
  indicatorStep = totalCount <= 49 ? 1 : totalCount / 50;
  for (const ZipEntry& e : *entries) {
    try {
      DoUnzipFile(e, folder);
    } catch (const std::exception&) {
      co_return;  // reported by DoUnzipFile
    }
    ++doneCount;
    if (doneCount % indicatorStep == 0) co_await EndOfFrame();
  }
  succeeded = true;
}

float ZipUtils::Progress() const {
  return totalCount < 1 ? 0.0f : static_cast<float>(doneCount) / static_cast<float>(totalCount);
}

void GlobalFunc::DeleteFolder(const std::string& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) fs::remove_all(dir, ec);
}

std::vector<uint8_t> SimpleEncrypt::Encypt(const std::vector<uint8_t>& bytes) {
  std::string key = Settings::GetString("simpleEncryptKey", "mbells");
  if (key.empty()) return bytes;
  uint8_t k = static_cast<uint8_t>(key[key.size() / 2]);
  std::vector<uint8_t> out(bytes);
  for (uint8_t& b : out) b ^= k;
  return out;
}
