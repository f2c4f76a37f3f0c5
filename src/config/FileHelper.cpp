/*
 * Thin helpers over std::filesystem and file streams, plus two routines that fetch asset bundles
 * through HttpRequest. CreateFolder, CreateFile, LoadFile, GetFileSize and DeleteFile join path
 * and name as plain text, so the path has to end in its separator. loadassetbundle hands the
 * downloaded bytes to CreateassetbundleFile, while LoadAssetbundleFromLocal opens a bundle from
 * disk and spawns one asset of it. Both routines hold the helper by Ref and check it after their
 * wait.
 */
#include <filesystem>
#include <fstream>

#include "config/ZipUtils.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/Log.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "resources/AssetLoading.h"

namespace fs = std::filesystem;

std::string FileHelper::CreateFolder(const std::string& path, const std::string& folderName) {
  std::string folder = path + folderName;
  fs::create_directories(folder);
  return folder;
}

// Appends, so repeated calls with one name build up a file of lines; binary mode keeps each line
// end a single newline byte.
void FileHelper::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
  std::ofstream out(path + name, std::ios::app | std::ios::binary);
  if (!out) throw std::runtime_error("cannot open " + path + name);
  out << info << '\n';
}

// Nullopt means the file could not be opened; an empty file gives an empty list.
std::optional<std::vector<std::string>> FileHelper::LoadFile(const std::string& path, const std::string& name) {
  std::ifstream in(path + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Text with CR LF line ends loses the CR here, so both line-end styles give the same lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int32_t FileHelper::GetAllFileSize(const std::string& filePath) {
  if (!fs::is_directory(filePath)) return 0;
  int64_t kib = 0;
  // Each size is cut to whole KiB before it is added: files of 1500 and 900 bytes count 1 + 0 = 1.
  for (const auto& e : fs::recursive_directory_iterator(filePath))
    if (e.is_regular_file()) kib += static_cast<int64_t>(e.file_size() / 1024);
  return static_cast<int32_t>(kib);
}

// A missing folder gives 0, but a missing file in an existing folder makes file_size throw.
int32_t FileHelper::GetFileSize(const std::string& filePath, const std::string& fileName) {
  if (!fs::is_directory(filePath)) return 0;
  return static_cast<int32_t>(fs::file_size(filePath + fileName) / 1024);
}

void FileHelper::CreateassetbundleFile(const std::string& path, const std::string& name,
                                       const std::vector<uint8_t>& info, int32_t length) {
  std::string file = path + "//" + name;
  // An existing file is kept as it is, whatever `info` holds.
  if (fs::exists(file)) return;
  // Clamped to the range 0 to info.size(): with 10 bytes, a length of 20 writes 10 and a length of
  // -1 leaves an empty file.
  size_t n = std::min(info.size(), static_cast<size_t>(std::max(length, 0)));
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error("cannot open " + file);
  out.write(reinterpret_cast<const char*>(info.data()), static_cast<std::streamsize>(n));
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) { fs::remove(path + name); }

// The error_code overloads turn a failure into false, where DeleteFile throws.
bool FileHelper::DeleteFiles(const std::string& path, const std::string& filesName) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  fs::path file = fs::path(path) / filesName;
  if (!fs::exists(file, ec)) return false;
  return fs::remove(file, ec) && !ec;
}

Routine FileHelper::loadassetbundle(Ref<FileHelper> self, std::string url) {
  Ptr<HttpRequest> request = HttpRequest::Get(url, {.maxBytes = Http::kBundleLimit});
  co_await Http::Wait(request);
  if (!request->Succeeded()) {
    EngineLog::Error("bundle not fetched: " + url + ": " + request->Error());
    co_return;
  }
  if (!self) co_return;
  const std::string& body = request->Body();
  self->CreateassetbundleFile(Paths::DataFolder(), "Model.assetbundle", std::vector<uint8_t>(body.begin(), body.end()),
                              static_cast<int32_t>(body.size()));
}

Routine FileHelper::LoadAssetbundleFromLocal(Ref<FileHelper> self, std::string path, std::string name) {
  std::string url = "file:///" + path + "/" + name;
  EngineLog::Info(url);
  Ptr<HttpRequest> request = HttpRequest::Get(url);
  co_await Http::Wait(request);
  Ptr<AssetBundle> bundle = request->Succeeded() ? AssetBundle::FromBytes(request->Body()) : nullptr;
  std::vector<std::string> names = bundle ? bundle->AssetNames() : std::vector<std::string>{};
  // A failed request or an unopened bundle ends up as an empty name list, so this one test covers
  // both.
  if (!self || names.empty()) {
    EngineLog::Error("bundle not opened: " + url + (request->Error().empty() ? "" : ": " + request->Error()));
    co_return;
  }
  if (!GameTool::Spawn(bundle->LoadAsset(names.front()), nullptr)) EngineLog::Error("bundle asset not placed: " + url);
}
