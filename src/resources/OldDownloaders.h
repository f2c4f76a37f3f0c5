// Three older paths beside the hot update, kept for content laid out the older way; nothing in the client starts
// them. ABS loads the bundles of a version-marked list from the data folder's "Data/", stored enciphered; in its
// debug mode (the default) it loads none and serves built-in resources instead. AssetBundleDownload compares a server's
// version-marked list of bundle files with the local copy under the data folder's "Data/", deletes what is to be
// replaced and fetches it one bundle after the other. ResDownloader works through the entries of a resource list: it
// fetches each archive (or reads it from the built-in "LocalRes/"), unpacks it into the data folder, deletes it and
// marks the entry done.
//
// Names that come from the server (bundle, list and archive names) are refused through OnError when they are
// absolute or leave the data folder. Both run their waiting steps on the component their owner passes in, and
// report through events that their owner sets.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ZipUtils.h"
#include "engine/base/Ptr.h"
#include "engine/host/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class ResEntry;
class ResEntryInfo;
template <class T>
class ConfigFile;

namespace OldDownloads {
// Whether `name` may be joined to the data folder: not empty, not absolute, no ".." part, no backslash or NUL.
bool StaysInside(const std::string& name);
}  // namespace OldDownloads

class AssetBundle;
struct LoadedAsset;

class ABS {
 public:
  // Outcome of a load: the file name, whether every bundle loaded, and a text.
  static inline std::function<void(const std::string& fileName, bool success, const std::string& info)> OnLoaded;
  static inline std::vector<std::pair<std::string, Ptr<AssetBundle>>> assetBundleList;
  static inline std::vector<FileData> fileDataList;
  static inline bool debug = true;

  // Reads "Data/" + fileName + ".xml" (a failure to read it reaches the caller) and starts the loads on `b`.
  static void StartLoadRes(const std::string& fileName, Component* b);
  static Ptr<AssetBundle> SynLoadRes(const std::string& fileName);
  static Ptr<AssetBundle> GetAssetBundleByName(const std::string& name);
  // While `debug`: the built-in file at `resName`. Otherwise the entry `resName` of the bundle of that name.
  static Ptr<LoadedAsset> GetRes(const std::string& resName);
  static Ptr<LoadedAsset> GetRes(const std::string& fileName, const std::string& resName);

  int32_t total = 0, tempNum = 0;

 private:
  static Routine LoadRes(std::shared_ptr<ABS> self, std::string fileName);
};

class AssetBundleDownload : public std::enable_shared_from_this<AssetBundleDownload> {
 public:
  using Event = std::function<void(const std::string& value, int32_t num)>;
  Event OnStartDownload, OnFinishDownload, OnDownloadChange, OnError;

  AssetBundleDownload(std::string xmlName, std::string serverPath)
      : xmlName(std::move(xmlName)), serverPath(std::move(serverPath)) {}
  void StartDownload(Component* b);
  void DownloadNewDeleteOld(const std::vector<FileData>& list, const std::string& version, bool isMultiple);
  void LoopDown();
  // Fetches one bundle by name outside the loop.
  Routine DownloadFile(std::string fileName);

  std::string xmlName, serverPath;
  int32_t total = 0;
  Ref<Component> b;
  std::optional<std::vector<FileData>> files;

 private:
  static Routine GetVersion(std::shared_ptr<AssetBundleDownload> self);
  static Routine DownLoadFile(std::shared_ptr<AssetBundleDownload> self, FileData fileData);
  void Raise(const Event& e, const std::string& value, int32_t num);
  void Fail(const std::string& why, int32_t num);
  std::string Local(const std::string& name) const;
};

class ResDownloader : public std::enable_shared_from_this<ResDownloader> {
 public:
  using Event = std::function<void(const std::string& value)>;
  Event OnFinishDownload, OnDownloadChange, OnError;
  // The login state's resource list, which is saved after each entry; unset: a list of `rei` alone.
  static inline std::function<Ptr<ConfigFile<ResEntryInfo>>()> loginResourceList;
  // Forgets the login state's cached list so that it is read again.
  static inline std::function<void()> clearLoginResourceList;

  void StartDownload(Component* b, Ptr<ResEntryInfo> rei);
  void StartUnZipRes(Component* b, Ptr<ResEntryInfo> rei);
  void CheckList();
  void AddResEntry(Ptr<ResEntry> re);
  void LoopDown();
  void LoopUnZip();
  static void SetOver();
  void AllDone();
  float ProgressIndicator() const;

  Ptr<ResEntryInfo> rei;
  std::vector<Ptr<ResEntry>> NeedDownload;
  int32_t totalFiles = 0, tempNum = 0;
  Ref<Component> b;
  bool isDownloading = true;
  Ptr<HttpRequest> www;
  std::shared_ptr<ZipUtils> zu;

 private:
  static Routine DownLoadFile(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry);
  static Routine ReadLocalFile(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry);
  static Routine Unpack(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry, std::string bytes, bool* ok);
  Ptr<ResEntry> NextEntry();
  void Raise(const Event& e, const std::string& value);
  void Fail(const std::string& why);
  void SaveList();
};
