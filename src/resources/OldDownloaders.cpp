/*
 * Fetches and opens resources with three separate loaders that work in the data folder. ABS
 * deciphers bundles under "Data" and keeps them by name for GetRes. AssetBundleDownload compares
 * the server's bundle list with the local one and, when they differ or a bundle is missing,
 * replaces the whole set. ResDownloader takes archives from the server or the builtin folder,
 * unpacks them and marks their entries done. Both downloaders handle one file at a time: the
 * routine of a file ends by calling the loop method that starts the next, and a failure raises
 * OnError and stops the owner's routines.
 */
#include "resources/OldDownloaders.h"

#include <filesystem>

#include "config/DbUtil.h"
#include "config/XmlUtils.h"
#include "core/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/Log.h"
#include "engine/host/Paths.h"
#include "model/ConfigRecords.h"

namespace {

namespace fs = std::filesystem;

std::string OldDataFile(const std::string& rel) { return Paths::Join(Paths::DataFolder(), rel); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

std::string CountText(int32_t n, int32_t total) { return std::to_string(n) + "/" + std::to_string(total); }

}  // namespace

// Tells whether a relative name, joined to a folder, stays below it. The test for ".." goes by
// whole path parts: "a/../b" is refused, "a..b" is accepted.
bool OldDownloads::StaysInside(const std::string& name) {
  // A backslash separates folders on Windows, and a NUL would cut the name short once it reaches a
  // C call, so that the path opened would differ from the one checked.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  for (const auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}

// ---- enciphered bundles

void ABS::StartLoadRes(const std::string& fileName, Component* b) {
  auto self = std::make_shared<ABS>();
  std::string version;
  bool multiple = false;
  std::vector<FileData> list = XmlUtils::Load<std::vector<FileData>>("Data/" + fileName, version, multiple);
  assetBundleList.clear();
  fileDataList.clear();
  for (const FileData& f : list) {
    // The last record of a name wins and takes its place at the end: a, b, a leaves b, a.
    auto same = std::find_if(fileDataList.begin(), fileDataList.end(),
                             [&](const FileData& d) { return d.fileName == f.fileName; });
    if (same != fileDataList.end()) fileDataList.erase(same);
    fileDataList.push_back(f);
  }
  if (list.empty()) {
    if (OnLoaded) OnLoaded(fileName, false, "加载失败，没有找到配置文件");
    return;
  }
  std::vector<std::string> names;
  // A multiple list has one bundle per record; otherwise the records share one bundle named after
  // the list itself.
  if (multiple)
    for (const FileData& f : list) names.push_back(f.fileName);
  else
    names.push_back(fileName);
  // Must be set before the first routine starts, since LoadRes compares its count with it to find
  // the last bundle.
  self->total = static_cast<int32_t>(names.size());
  for (const std::string& name : names) b->StartRoutine(LoadRes(self, name));
}

Routine ABS::LoadRes(std::shared_ptr<ABS> self, std::string fileName) {
  // In debug mode no bundle is opened, because GetRes then reads plain files from the builtin
  // folder.
  if (debug) co_return;
  if (!OldDownloads::StaysInside(fileName + ".assetbundle")) {
    EngineLog::Error("refused bundle name: " + fileName);
    co_return;
  }
  auto get = HttpRequest::Get(OldDataFile("Data/" + fileName + ".assetbundle"));
  co_await Http::Wait(get);
  if (!get->Succeeded()) {
    EngineLog::Error("bundle " + fileName + ": " + get->Error());
    co_return;
  }
  Ptr<AssetBundle> bundle;
  try {
    bundle = AssetBundle::FromBytes(XmlUtils::AESDecrypt(get->Body()));
  } catch (const std::exception& e) {
    EngineLog::Error("bundle " + fileName + " cannot be deciphered: " + e.what());
    co_return;
  }
  if (!bundle) {
    EngineLog::Error("bundle " + fileName + " cannot be opened");
    co_return;
  }
  assetBundleList.emplace_back(fileName, bundle);
  // Only opened bundles are counted, so success is reported once, when all are there; with 3 names
  // and one failure the count stops at 2. The name passed on is that of the bundle that finished
  // last, not of the list.
  if (++self->tempNum == self->total && OnLoaded) OnLoaded(fileName, true, "加载成功了");
}

Ptr<AssetBundle> ABS::SynLoadRes(const std::string& fileName) {
  if (!OldDownloads::StaysInside(fileName + ".assetbundle")) return nullptr;
  // The bundle goes to the caller only. It is not added to assetBundleList, so GetRes does not
  // find it.
  return AssetBundle::FromFile(OldDataFile("Data/" + fileName + ".assetbundle"));
}

Ptr<AssetBundle> ABS::GetAssetBundleByName(const std::string& name) {
  for (const auto& [n, bundle] : assetBundleList)
    if (n == name) return bundle;
  return nullptr;
}

namespace {
Ptr<LoadedAsset> BuiltinResource(const std::string& resName) {
  if (!OldDownloads::StaysInside(resName)) return nullptr;
  std::string bytes;
  if (!Paths::ReadFile(Paths::Join(Paths::BuiltinFolder(), resName), bytes)) return nullptr;
  auto asset = MakePtr<LoadedAsset>();
  asset->key = resName;
  asset->bytes = std::move(bytes);
  return asset;
}
}  // namespace

Ptr<LoadedAsset> ABS::GetRes(const std::string& resName) {
  if (debug) return BuiltinResource(resName);
  // The one name serves twice, for the bundle and for the asset inside it.
  Ptr<AssetBundle> bundle = GetAssetBundleByName(resName);
  return bundle ? bundle->LoadAsset(resName) : nullptr;
}

Ptr<LoadedAsset> ABS::GetRes(const std::string& fileName, const std::string& resName) {
  if (debug) return BuiltinResource(resName);
  Ptr<AssetBundle> bundle = GetAssetBundleByName(fileName);
  return bundle ? bundle->LoadAsset(resName) : nullptr;
}

// ---- bundle lists

void AssetBundleDownload::Raise(const Event& e, const std::string& value, int32_t num) {
  if (e) e(value, num);
}

// The handler runs first, then all routines of the owner stop, including those that have nothing
// to do with this download. Callers return right after it, so LoopDown is not reached and the
// queue stays where it was.
void AssetBundleDownload::Fail(const std::string& why, int32_t num) {
  Raise(OnError, why, num);
  if (b) b->StopAllRoutines();
}

std::string AssetBundleDownload::Local(const std::string& name) const { return OldDataFile("Data/" + name); }

// The object must already be held by a shared_ptr, or shared_from_this throws. The routines hold
// it too, so it lives until they end.
void AssetBundleDownload::StartDownload(Component* owner) {
  b = owner;
  files.reset();
  if (!OldDownloads::StaysInside(xmlName)) return Fail("refused list name: " + xmlName, -1);
  b->StartRoutine(GetVersion(shared_from_this()));
}

Routine AssetBundleDownload::GetVersion(std::shared_ptr<AssetBundleDownload> self) {
  auto get = HttpRequest::Get(self->serverPath + "/" + self->xmlName + ".xml", {.fromServer = true});
  co_await Http::Wait(get);
  if (!get->Succeeded()) co_return self->Fail(get->Error(), -1);
  XmlMarks marks;
  std::optional<std::vector<FileData>> remote;
  try {
    marks = XmlUtils::ReadMarks(get->Body(), true);
    remote = XmlForm<std::vector<FileData>>::Read(get->Body());
  } catch (const std::exception& e) {
    co_return self->Fail(std::string("the server's list cannot be read: ") + e.what(), -1);
  }
  if (!remote) co_return self->Fail("the server's list cannot be read", -1);
  // The whole list is checked before anything local is touched: one refused name ends the run with
  // the old list and bundles still in place.
  for (const FileData& f : *remote)
    if (!OldDownloads::StaysInside(f.fileName + ".assetbundle"))
      co_return self->Fail("refused bundle name: " + f.fileName, -1);
  std::error_code ec;
  fs::create_directories(OldDataFile("Data"), ec);
  std::vector<FileData> local;
  std::string version;
  bool multiple = false;
  if (FileExists(self->Local(self->xmlName + ".xml"))) {
    try {
      local = XmlUtils::Load<std::vector<FileData>>("Data/" + self->xmlName, version, multiple);
    } catch (const std::exception& e) {
      co_return self->Fail(std::string("the local list cannot be read: ") + e.what(), -1);
    }
  }
  bool whole = true;
  // The versions are compared as text for equality only, so an older version on the server
  // replaces the local set just as a newer one does. A missing local list leaves `local` empty and
  // ends here too.
  if (local.empty() || version != marks.version) {
    whole = false;
  } else if (multiple) {
    // One missing bundle is enough to fetch the complete set again, as DownloadNewDeleteOld
    // deletes the listed bundles first.
    for (const FileData& f : local)
      if (!OldDownloads::StaysInside(f.fileName) || !FileExists(self->Local(f.fileName + ".assetbundle")))
        whole = false;
  } else {
    whole = FileExists(self->Local(self->xmlName + ".assetbundle"));
  }
  if (whole) co_return self->Raise(self->OnFinishDownload, "本地资源完整，不用下载", 0);
  self->DownloadNewDeleteOld(*remote, marks.version, *marks.multiple);
}

void AssetBundleDownload::DownloadNewDeleteOld(const std::vector<FileData>& list, const std::string& version,
                                               bool isMultiple) {
  // The order lets a broken run be noticed. With the list gone first, a stop during the deletions
  // leaves no local list, so the next check fetches again. Once the new list is saved its version
  // matches, but the bundles not fetched yet are missing, which GetVersion also sees.
  RemoveFile(Local(xmlName + ".xml"));
  for (const FileData& f : list)
    if (OldDownloads::StaysInside(f.fileName)) RemoveFile(Local(f.fileName + ".assetbundle"));
  // The one bundle of a single-bundle list goes too, so that a failed fetch never leaves the old one passing as
  // complete beside the new list.
  if (!isMultiple) RemoveFile(Local(xmlName + ".assetbundle"));
  try {
    XmlUtils::SaveByPath(Local(xmlName), list, version, isMultiple);
  } catch (const std::exception& e) {
    return Fail(std::string("cannot save the list: ") + e.what(), -1);
  }
  total = static_cast<int32_t>(list.size());
  Raise(OnStartDownload, "开始下载~~", total);
  // A single-bundle list queues one made-up record named after the list, while `total` still
  // counts the list's records.
  files = isMultiple ? list : std::vector<FileData>{FileData(0, xmlName)};
  LoopDown();
}

void AssetBundleDownload::LoopDown() {
  // An unset queue means that no list was ever prepared and is an error; an empty one means that
  // each file has been fetched.
  if (!files) return Raise(OnError, "没有下载文件", 0);
  if (files->empty()) return Raise(OnFinishDownload, "已经下载完", total);
  if (b) b->StartRoutine(DownLoadFile(shared_from_this(), files->front()));
}

// The record is taken by value because the routine outlives the call: a reference to the queue's
// front would dangle once that element is erased.
Routine AssetBundleDownload::DownLoadFile(std::shared_ptr<AssetBundleDownload> self, FileData fileData) {
  std::string name = fileData.fileName + ".assetbundle";
  auto get = HttpRequest::Get(self->serverPath + "/" + name, {.fromServer = true, .maxBytes = Http::kBundleLimit});
  co_await Http::Wait(get);
  if (!get->Succeeded()) co_return self->Fail(get->Error(), -1);
  if (!Paths::WriteFileAtomically(self->Local(name), get->Body())) co_return self->Fail("cannot write " + name, -1);
  self->Raise(self->OnDownloadChange, "已完成：" + fileData.fileName, fileData.id);
  auto& f = *self->files;
  auto it = std::find_if(f.begin(), f.end(),
                         [&](const FileData& d) { return d.id == fileData.id && d.fileName == fileData.fileName; });
  // The record must leave the queue before LoopDown, which takes the front again and would
  // otherwise fetch the same file forever. It leaves only after the file is written.
  if (it != f.end()) f.erase(it);
  self->LoopDown();
}

// Fetches one bundle outside the queue. Unlike DownLoadFile it holds no shared_ptr to this object,
// so the caller has to keep the object alive until the routine ends.
Routine AssetBundleDownload::DownloadFile(std::string fileName) {
  if (!OldDownloads::StaysInside(fileName + ".assetbundle")) co_return Fail("refused bundle name: " + fileName, -1);
  std::string name = fileName + ".assetbundle";
  auto get = HttpRequest::Get(serverPath + "/" + name, {.fromServer = true, .maxBytes = Http::kBundleLimit});
  co_await Http::Wait(get);
  if (!get->Succeeded()) co_return Fail(get->Error(), -1);
  if (!Paths::WriteFileAtomically(Local(name), get->Body())) co_return Fail("cannot write " + name, -1);
  Raise(OnDownloadChange, fileName, 1);
}

// ---- resource lists

void ResDownloader::Raise(const Event& e, const std::string& value) {
  if (e) e(value);
}

void ResDownloader::Fail(const std::string& why) {
  Raise(OnError, why);
  if (b) b->StopAllRoutines();
}

void ResDownloader::StartDownload(Component* owner, Ptr<ResEntryInfo> info) {
  b = owner;
  rei = std::move(info);
  CheckList();
  LoopDown();
}

void ResDownloader::StartUnZipRes(Component* owner, Ptr<ResEntryInfo> info) {
  b = owner;
  rei = std::move(info);
  CheckList();
  LoopUnZip();
}

void ResDownloader::CheckList() {
  if (!rei) return;
  // Entries done in an earlier run are passed over, so an interrupted download resumes with the
  // rest.
  for (const auto& e : rei->resEntrieList)
    if (e && !e->done) AddResEntry(e);
}

void ResDownloader::AddResEntry(Ptr<ResEntry> re) {
  // The queue points to the same records as `rei`, so marking one done here also shows in the list
  // that SaveList writes. Entries are not removed; NextEntry skips the done ones.
  NeedDownload.push_back(std::move(re));
  totalFiles++;
}

Ptr<ResEntry> ResDownloader::NextEntry() {
  for (const auto& e : NeedDownload)
    if (!e->done) return e;
  return nullptr;
}

void ResDownloader::LoopDown() {
  Ptr<ResEntry> entry = NextEntry();
  // Counts the entry about to start: 3 entries show 1/3, 2/3 and 3/3. The call that finds nothing
  // left raises it to 4, which is not shown.
  tempNum++;
  if (!entry) return AllDone();
  Raise(OnDownloadChange, "正在下载：" + CountText(tempNum, totalFiles));
  if (b) b->StartRoutine(DownLoadFile(shared_from_this(), entry));
}

void ResDownloader::LoopUnZip() {
  Ptr<ResEntry> entry = NextEntry();
  tempNum++;
  if (!entry) {
    // The emptied list is saved before the finish event, so a handler that reads it sees the final
    // state.
    SetOver();
    return AllDone();
  }
  Raise(OnDownloadChange, "正在下载：" + CountText(tempNum, totalFiles));
  if (b) b->StartRoutine(ReadLocalFile(shared_from_this(), entry));
}

// Writes the archive into the data folder, unpacks it there and deletes it; `ok` tells whether every entry of it
// was written.
Routine ResDownloader::Unpack(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry, std::string bytes, bool* ok) {
  *ok = false;
  if (bytes.empty()) co_return self->Fail("empty archive: " + entry->key);
  std::error_code ec;
  fs::create_directories(OldDataFile("Res/"), ec);
  std::string archive = OldDataFile(entry->key);
  if (!Paths::WriteFileAtomically(archive, bytes)) co_return self->Fail("cannot write " + entry->key);
  // Moves ProgressIndicator on to its second half, which reads the `zu` set next; there is no wait
  // between the two steps, so no frame sees the previous archive's unpacker.
  self->isDownloading = false;
  self->zu = std::make_shared<ZipUtils>();
  std::shared_ptr<ZipUtils> zu = self->zu;
  co_await zu->UnzipWithStatus(archive, "Res");
  // The archive goes whether or not unpacking worked, so a retry always starts from a fresh copy.
  RemoveFile(archive);
  // An archive without a single entry is as good as none: the entry stays not done, for the next run.
  *ok = zu->succeeded && zu->totalCount > 0;
  if (!*ok) self->Fail("cannot unpack " + entry->key);
}

Routine ResDownloader::DownLoadFile(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry) {
  if (!OldDownloads::StaysInside(entry->key)) co_return self->Fail("refused archive name: " + entry->key);
  self->isDownloading = true;
  self->www = HttpRequest::Get(entry->url, {.fromServer = true, .maxBytes = Http::kBundleLimit});
  co_await Http::Wait(self->www);
  if (!self->www->Succeeded()) co_return self->Fail(self->www->Error());
  self->Raise(self->OnDownloadChange, "正在解压：" + CountText(self->tempNum, self->totalFiles));
  bool ok = false;
  co_await Unpack(self, entry, self->www->Body(), &ok);
  if (!ok) co_return;
  self->Raise(self->OnDownloadChange, "已完成：" + CountText(self->tempNum, self->totalFiles));
  // Marked and saved only after a full unpack. A run that breaks earlier repeats this archive,
  // while those before it stay done.
  entry->done = true;
  self->SaveList();
  self->LoopDown();
}

Routine ResDownloader::ReadLocalFile(std::shared_ptr<ResDownloader> self, Ptr<ResEntry> entry) {
  co_await NextFrame();
  if (!OldDownloads::StaysInside(entry->key)) co_return self->Fail("refused archive name: " + entry->key);
  self->Raise(self->OnDownloadChange, "正在解压:  " + CountText(self->tempNum, self->totalFiles) + "(不消耗流量)");
  self->isDownloading = true;
  self->www = HttpRequest::Get(Paths::Join(Paths::BuiltinFolder(), "LocalRes/" + entry->key));
  co_await Http::Wait(self->www);
  if (!self->www->Succeeded()) co_return self->Fail(self->www->Error());
  bool ok = false;
  co_await Unpack(self, entry, self->www->Body(), &ok);
  if (!ok) co_return;
  self->Raise(self->OnDownloadChange, "已完成");
  // Unlike in DownLoadFile, nothing is saved per entry; SetOver writes the result once after the
  // last one.
  entry->done = true;
  self->LoopUnZip();
}

void ResDownloader::SaveList() {
  // The login list is preferred, so that its other records are written along with this one;
  // without it a file holding only `rei` is made.
  Ptr<ConfigFile<ResEntryInfo>> list = loginResourceList ? loginResourceList() : nullptr;
  if (!list) {
    list = MakePtr<ConfigFile<ResEntryInfo>>();
    list->list = {rei};
  }
  if (!list->list.empty() && list->list.front() && !list->list.front()->resEntrieList.empty()) {
    const auto& first = list->list.front()->resEntrieList.front();
    if (first) Log::b(first->key + "," + (first->done ? "True" : "False"));
  }
  // A failed save is only logged. The entry stays done in memory and the download goes on.
  try {
    DbUtil::SaveConfig(list);
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("resource list: cannot save: ") + e.what());
  }
}

void ResDownloader::SetOver() {
  Ptr<ConfigFile<ResEntryInfo>> file = DbUtil::LoadConfigFromAssets<ResEntryInfo>("LocalRes/ResEntryInfo");
  if (!file) file = MakePtr<ConfigFile<ResEntryInfo>>();
  if (file->list.empty() || !file->list.front()) {
    auto record = MakePtr<ResEntryInfo>();
    record->version = "r1";
    file->list = {record};
  }
  // Keeps the record and its version but drops its entries: a saved list without entries leaves
  // CheckList nothing to queue.
  file->list.front()->resEntrieList.clear();
  try {
    DbUtil::Save(file, "", "ResEntryInfo");
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("resource list: cannot save: ") + e.what());
  }
  // Runs even when the save failed.
  if (clearLoginResourceList) clearLoginResourceList();
}

void ResDownloader::AllDone() { Raise(OnFinishDownload, "下载完成"); }

float ResDownloader::ProgressIndicator() const {
  float v;
  if (isDownloading)
    v = www ? std::min(0.5f, www->Progress() / 2) : 0.01f;
  else
    v = zu ? 0.5f + zu->Progress() / 2 : 0.5f;
  return std::clamp(v, 0.0f, 1.0f);
}
