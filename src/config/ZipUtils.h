// Zip and file utilities under the older resource downloaders: packing a folder into numbered archives, unpacking
// an archive into a folder (at once, or across frames with progress), plain file operations, and the small
// constants and scrambler that go with them. Unpacking refuses entry names that are absolute or climb out of the
// target folder.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

struct ZipEntry;

class ZipUtils {
 public:
  // Folder prefix of the archives that ZipBySize writes; empty: the working folder.
  static inline std::string savepath;

  // Packs the folder's files into `count` archives "p<k>.zip" beside them; the last takes the remainder.
  static void Zip(const std::string& path, int32_t count);
  // Packs the folder tree into archives "p<k>.zip" under `savepath` of about `size` bytes each.
  static void ZipBySize(const std::string& path, int32_t size);
  // Unpacks into the archive's folder + "/" + `dirName`. Throws after reporting a failed entry.
  static void UnZip(const std::string& path, const std::string& dirName);
  // Writes one entry under `dirPath`; reports a failure (toast, then a dialog that quits) and throws.
  static void DoUnzipFile(const ZipEntry& entry, const std::string& dirPath);
  static bool IsDirectory(std::string_view path);
  // True when `name` stays inside the folder it is unpacked into.
  static bool IsSafeEntryName(std::string_view name);

  // Unpacks into the archive's own folder, waiting a frame every `indicatorStep` entries. `succeeded` tells
  // whether every entry was written; `dirName` plays no part.
  Routine UnzipWithStatus(std::string path, std::string dirName);
  float Progress() const;

  int32_t totalCount = 0;
  int32_t doneCount = 0;
  int32_t indicatorStep = 1;
  bool succeeded = false;
};

// A file id and name, as the bundle list files hold them.
struct FileData {
  int32_t id = 0;
  std::string fileName;
  FileData() = default;
  FileData(int32_t id_, std::string name) : id(id_), fileName(std::move(name)) {}
};

// The distribution channel types that the build's channel setting is compared with.
namespace CuostomType {
inline constexpr const char* DEFAULT = "default";
inline constexpr const char* IOS = "apple";
inline constexpr const char* GOOGLE = "google";
inline constexpr const char* WECHAT = "WeChat";
inline constexpr const char* STORE = "mbstore";
}  // namespace CuostomType

namespace GlobalFunc {
// The folder, under the asset system's runtime path, of the bundles that ship with the application.
inline constexpr const char* Caching = "Caching";
void DeleteFolder(const std::string& dir);
}  // namespace GlobalFunc

namespace SimpleEncrypt {
// Scrambles with one byte of the key (the setting "simpleEncryptKey"); applying it twice restores the input.
std::vector<uint8_t> Encypt(const std::vector<uint8_t>& bytes);
}  // namespace SimpleEncrypt

// Plain file operations. Paths are joined by concatenation unless a separator is named.
class FileHelper : public Component {
 public:
  std::string CreateFolder(const std::string& path, const std::string& folderName);
  void CreateFile(const std::string& path, const std::string& name, const std::string& info);
  std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);
  int32_t GetAllFileSize(const std::string& filePath);
  int32_t GetFileSize(const std::string& filePath, const std::string& fileName);
  void CreateassetbundleFile(const std::string& path, const std::string& name, const std::vector<uint8_t>& info,
                             int32_t length);
  void DeleteFile(const std::string& path, const std::string& name);
  bool DeleteFiles(const std::string& path, const std::string& filesName);
  // Fetches `url` into "Model.assetbundle" of the data folder; a failed fetch writes nothing.
  static Routine loadassetbundle(Ref<FileHelper> self, std::string url);
  // Opens the bundle file `path` + "/" + `name` and places a copy of its first asset in the scene; a missing or
  // broken bundle is logged and places nothing.
  static Routine LoadAssetbundleFromLocal(Ref<FileHelper> self, std::string path, std::string name);
};
