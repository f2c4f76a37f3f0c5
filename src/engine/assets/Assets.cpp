#include "engine/assets/Assets.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include <sys/stat.h>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Audio.h"
#include "engine/host/Crypto.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Http.h"
#include "engine/host/Image.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr double kDownloadTimeoutSeconds = 120;

struct BundleInfo {
  std::string name, url, hash;
  int64_t size = 0;
  std::vector<std::string> deps;
};

struct AssetEntry {
  std::string key, type, bundle, path;
  std::vector<std::string> labels;
  std::vector<std::string> needs;  // other assets' keys whose bundles this one needs too
  std::string file, hash;          // an asset kept as a file of its own in the built-in folder, and its SHA-256
};

struct Catalog {
  std::string id, hash, remote;
  bool builtin = false;
  std::map<std::string, BundleInfo> bundles;
  std::vector<AssetEntry> assets;
  // Positions in `assets`, ascending: of every entry under a key, and of every entry carrying a label.
  std::map<std::string, std::vector<size_t>> byKey, byLabel;
};

void IndexCatalog(Catalog& c) {
  for (size_t i = 0; i < c.assets.size(); i++) {
    c.byKey[c.assets[i].key].push_back(i);
    for (const std::string& label : c.assets[i].labels) {
      std::vector<size_t>& at = c.byLabel[label];
      if (at.empty() || at.back() != i) at.push_back(i);
    }
  }
}

// A bundle in use. Its file was checked whole when it first became live; its entries stay on disk and are read as loads
// ask for them, so that a live bundle costs the memory of its names alone.
struct LiveBundle {
  int refs = 0;
  bool loading = false;
  bool loaded = false;
  std::string path;             // the checked file
  std::string stamp;            // its size and time of change when it was checked
  std::set<std::string> names;  // its entries
  std::vector<std::function<void(bool)>> waiters;
};

// A bundle file checked whole once: what it held, and the stamp of the file then checked.
struct CheckedBundle {
  std::string path, stamp;
  std::set<std::string> names;
};

using Found = std::pair<std::shared_ptr<Catalog>, const AssetEntry*>;

struct System {
  std::vector<std::shared_ptr<Catalog>> catalogs;  // newest first; the built-in one last
  std::string remoteAddress, remoteId;
  std::string checkedHash;  // the remote version seen by the last check
  std::map<std::string, LiveBundle> bundles;
  // Bundles checked whole, by live key, kept when nothing holds them any more (see Acquire).
  std::map<std::string, CheckedBundle> checked;
  std::function<std::string(const ResourceLocation&)> transform;
  std::function<void(std::string&)> editor;
  std::function<void(const LoadedAsset&)> activator;
  std::vector<std::pair<std::string, std::function<void(const LoadedAsset&)>>> prefixed;
  std::map<std::string, std::function<std::shared_ptr<void>(const std::string&)>> types;
  std::set<std::string> offThread;    // types whose loader may run on the file thread
  std::set<std::string> standsAlone;  // types whose object needs nothing of the file once made
  std::string runtime;
  std::shared_ptr<AssetOp> init;
  std::vector<std::shared_ptr<AssetOp>> running;
  std::vector<std::function<bool()>> progress;  // false once finished
  // Pictures made from a file that they keep, while anybody holds them: their pixels may go and come again.
  std::map<const LoadedAsset*, std::weak_ptr<LoadedAsset>> pictures;
  // Loads under way, by what they load: a load of the same entries asked for meanwhile waits for the first.
  std::map<std::string, std::weak_ptr<AssetOp>> reading;
  int generation = 0;
};

System& S();

void RegisterBuiltInTypes(System& s) {
  s.types["Texture2D"] = [](const std::string& b) -> std::shared_ptr<void> {
    auto image = Images::Decode(b);
    return image ? std::make_shared<DecodedImage>(std::move(*image)) : nullptr;
  };
  s.types["AudioClip"] = [](const std::string& b) -> std::shared_ptr<void> { return AudioClip::FromBytes(b).shared(); };
  s.types["TextAsset"] = [](const std::string& b) -> std::shared_ptr<void> { return std::make_shared<std::string>(b); };
  s.offThread = {"Texture2D"};
  // A sound lives in the device's buffer and never reads its file again. A picture keeps its file, a small part of
  // its pixels: a texture made of it takes the pixels and GL holds them, and they are decoded again from the file
  // only where a new context or a reader needs them.
  s.standsAlone = {"AudioClip"};
}

System& S() {
  static System* s = [] {
    auto* sys = new System;
    RegisterBuiltInTypes(*sys);
    HostLoop::AddPumpStep([] {
      auto& p = S().progress;
      std::erase_if(p, [](auto& step) { return !step(); });
    });
    return sys;
  }();
  return *s;
}

// ---- operations

std::shared_ptr<AssetOp> StartOp(std::string key) {
  auto op = std::make_shared<AssetOp>();
  op->key = std::move(key);
  S().running.push_back(op);
  return op;
}

void Finish(const std::shared_ptr<AssetOp>& op, std::string error = {}) {
  if (op->done) return;
  op->done = true;
  op->percent = 1;
  if (op->error.empty()) op->error = std::move(error);
  std::erase(S().running, op);
  auto callbacks = std::move(op->callbacks);
  AssetHandle h(op);
  for (auto& cb : callbacks) Guarded("asset callback", [&] { cb(h); });
}

// A load's progress: its bundles made live and its own files read take it to kGathered, its entries read to kRead,
// and the objects made of them to the end. It never goes back (a bundle checked again keeps what was shown).
constexpr float kGathered = 0.5f;
constexpr float kRead = 0.75f;
void Advance(AssetOp& op, float percent) { op.percent = std::max(op.percent, std::min(percent, 0.99f)); }

// Runs `step` at the next pump unless the system was reset in between.
void Later(std::function<void()> step) {
  HostLoop::Post([gen = S().generation, step = std::move(step)] {
    if (gen == S().generation) step();
  });
}

// ---- catalogs

bool IsHex(const std::string& h, size_t least) {
  return h.size() >= least && h.size() <= 64 &&
         std::all_of(h.begin(), h.end(), [](char c) { return std::isxdigit(uint8_t(c)) && !std::isupper(uint8_t(c)); });
}
bool IsHash(const std::string& h) { return h.size() == 64 && IsHex(h, 64); }
// A version file holds the catalog's SHA-256, or at least its first 32 digits.
bool IsVersion(const std::string& h) { return IsHex(h, 32); }
bool MatchesVersion(const std::string& text, const std::string& version) {
  return IsVersion(version) && Crypto::Sha256Hex(text).starts_with(version);
}

// A catalog that came from a web address names web addresses only: there a leading "/" starts at the host's
// root, as it would in a page, and never names a file on this machine.
std::string ResolveUrl(const std::string& url, const std::string& base) {
  if (Http::IsWebAddress(url)) return url;
  if (Http::IsWebAddress(base)) {
    if (!Text::StartsWith(url, "/")) return Paths::Join(base, url);
    size_t host = base.find("://") + 3;
    return base.substr(0, base.find('/', host)) + url;
  }
  if (Text::StartsWith(url, "/")) return url;
  return Paths::Join(base, url);
}

std::vector<std::string> Strings(const Json& j, const char* name) {
  std::vector<std::string> out;
  if (j.contains(name) && j[name].is_array())
    for (auto& v : j[name])
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

// A bundle's size in bytes: absent is 0; anything but a whole number from 0 that fits is refused, not converted
// (a size below 0 would take its bytes off the download that a set of keys needs).
int64_t SizeOf(const Json& b, const std::string& name) {
  if (!b.contains("size")) return 0;
  const Json& v = b["size"];
  if (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t(INT64_MAX)) return v.get<int64_t>();
  throw std::runtime_error("bundle " + name + " has no valid size");
}

// The list form: bundles and assets as arrays, with explicit types and labels.
void ParseLists(const Json& j, Catalog& c, const std::string& base) {
  for (auto& b : j.value("bundles", Json::array())) {
    BundleInfo info{b.at("name").get<std::string>(), ResolveUrl(b.at("url").get<std::string>(), base),
                    b.at("hash").get<std::string>(), 0, Strings(b, "deps")};
    info.size = SizeOf(b, info.name);
    if (!IsHash(info.hash)) throw std::runtime_error("bundle " + info.name + " has no valid hash");
    c.bundles[info.name] = std::move(info);
  }
  for (auto& a : j.value("assets", Json::array())) {
    AssetEntry e{a.at("key").get<std::string>(),
                 a.value("type", ""),
                 a.at("bundle").get<std::string>(),
                 "",
                 Strings(a, "labels"),
                 {},
                 "",
                 ""};
    e.path = a.value("path", e.key);
    c.assets.push_back(std::move(e));
  }
}

// The map form that the content build writes: bundles by group with their file, and assets by key with a
// location "file#entry" (or a path under "builtin/" for a file of its own) and the keys they depend on.
void ParseMaps(const Json& j, Catalog& c, const std::string& base) {
  const Json bundles = j.value("bundles", Json::object());
  for (auto& [group, b] : bundles.items()) {
    std::string file = b.at("file").get<std::string>();
    BundleInfo info{file, ResolveUrl(file, base), b.at("hash").get<std::string>(), SizeOf(b, group), {}};
    if (!IsHash(info.hash)) throw std::runtime_error("bundle " + group + " has no valid hash");
    c.bundles[file] = std::move(info);
  }
  for (auto& [key, a] : j.at("assets").items()) {
    std::string location = a.at("location").get<std::string>();
    AssetEntry e{key, "", "", "", Strings(a, "labels"), Strings(a, "deps"), "", a.value("hash", "")};
    auto hash = location.find('#');
    if (hash != std::string::npos) {
      e.bundle = location.substr(0, hash);
      e.path = location.substr(hash + 1);
    } else {
      e.file = Text::StartsWith(location, "builtin/") ? location.substr(8) : location;
      if (e.file.find("..") != std::string::npos)
        throw std::runtime_error("asset " + key + " leaves the built-in folder");
    }
    e.type = a.value("type", Assets::TypeOfFile(e.file.empty() ? e.path : e.file));
    c.assets.push_back(std::move(e));
  }
  // Labels may also be listed once for the catalog: a group name and the keys filed under it.
  const Json labels = j.value("labels", Json::object());
  if (!labels.is_object()) return;
  std::map<std::string, size_t> at;
  for (size_t i = 0; i < c.assets.size(); i++) at.try_emplace(c.assets[i].key, i);
  for (auto& [label, keys] : labels.items()) {
    if (!keys.is_array()) continue;
    for (auto& k : keys) {
      auto it = k.is_string() ? at.find(k.get<std::string>()) : at.end();
      if (it == at.end()) continue;
      auto& own = c.assets[it->second].labels;
      if (std::find(own.begin(), own.end(), label) == own.end()) own.push_back(label);
    }
  }
}

// `base`: where relative bundle addresses start (the catalog's own folder). Touches nothing shared, so that the
// file thread may run it; a failure leaves its reason in `error`.
std::shared_ptr<Catalog> ParseCatalog(const std::string& text, const std::string& hash, const std::string& base,
                                      std::string& error) {
  auto c = std::make_shared<Catalog>();
  c->hash = hash;
  try {
    Json j = Json::parse(text);
    c->id = j.value("id", "");
    c->remote = j.value("remoteCatalog", "");
    if (j.contains("assets") && j["assets"].is_object())
      ParseMaps(j, *c, base);
    else
      ParseLists(j, *c, base);
    IndexCatalog(*c);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return c;
}

// The folder of a remote catalog's address, where its relative bundle addresses start.
std::string FolderOf(const std::string& address);
std::string RemoteBase() { return FolderOf(S().remoteAddress); }

std::string CatalogFolder() { return Paths::Join(Paths::DataFolder(), "assets/catalogs"); }

std::string SafeName(const std::string& name) {
  std::string out;
  for (char c : name) out += (std::isalnum(uint8_t(c)) || c == '.' || c == '-' || c == '_') ? c : '_';
  if (out.empty() || out == "." || out == "..") out = "_" + out;
  return out;
}

// An updated catalog is kept as <id>-<hash>.json, and <id>.hash names the one in use; the hash file is replaced
// only once its catalog is on disk, so a crash leaves the previous pair whole.
// `keep`: the kept files' path without its ending; `base`: the remote catalog's folder. Touches nothing shared.
std::shared_ptr<Catalog> LoadKeptCatalog(const std::string& keep, const std::string& base, std::string& warning) {
  std::string hash, text;
  if (!Paths::ReadFile(keep + ".hash", hash)) return nullptr;
  hash = Text::Trim(hash);
  if (!Paths::ReadFile(keep + "-" + hash + ".json", text) || !MatchesVersion(text, hash)) {
    warning = "the kept copy is damaged; using the built-in catalog";
    return nullptr;
  }
  return ParseCatalog(text, hash, base, warning);
}

std::string LastSegment(const std::string& address) {
  auto slash = address.find_last_of('/');
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string FolderOf(const std::string& address) {
  auto slash = address.find_last_of('/');
  return slash == std::string::npos ? address : address.substr(0, slash + 1);
}

// `base`: the kept files' path without its ending (the catalog folder and the id).
bool KeepCatalog(const std::string& base, const std::string& text, const std::string& hash) {
  std::string old;
  Paths::ReadFile(base + ".hash", old);
  if (!Paths::WriteFileAtomically(base + "-" + hash + ".json", text) ||
      !Paths::WriteFileAtomically(base + ".hash", hash))
    return false;
  old = Text::Trim(old);
  std::error_code ec;
  if (!old.empty() && old != hash) fs::remove(base + "-" + old + ".json", ec);
  return true;
}

void UseCatalog(std::shared_ptr<Catalog> c) {
  auto& list = S().catalogs;
  std::erase_if(list, [&](auto& existing) { return !existing->builtin && existing->id == c->id; });
  list.insert(list.begin(), std::move(c));
}

// ---- lookups

// The entries under a key (and, with `labels`, those filed under it as a label), newest catalog first and in each
// catalog's own order; a key that a newer catalog holds hides the older ones' entries.
std::vector<Found> Collect(const std::string& keyOrLabel, const std::string& type, bool labels) {
  std::vector<Found> out;
  std::set<std::string> seen;
  std::vector<size_t> at;
  for (auto& c : S().catalogs) {
    static const std::vector<size_t> kNone;
    auto k = c->byKey.find(keyOrLabel);
    const std::vector<size_t>& keyed = k == c->byKey.end() ? kNone : k->second;
    auto l = labels ? c->byLabel.find(keyOrLabel) : c->byLabel.end();
    const std::vector<size_t>& labelled = l == c->byLabel.end() ? kNone : l->second;
    at.clear();
    std::set_union(keyed.begin(), keyed.end(), labelled.begin(), labelled.end(), std::back_inserter(at));
    for (size_t i : at) {
      const AssetEntry& a = c->assets[i];
      if ((!type.empty() && a.type != type) || !seen.insert(a.key).second) continue;
      out.emplace_back(c, &a);
    }
  }
  return out;
}

// The bundles an asset needs, dependencies first.
void BundleSet(const Catalog& c, const std::string& name, std::vector<const BundleInfo*>& out,
               std::set<std::string>& seen) {
  if (!seen.insert(name).second) return;
  auto it = c.bundles.find(name);
  if (it == c.bundles.end()) return;
  for (auto& d : it->second.deps) BundleSet(c, d, out, seen);
  out.push_back(&it->second);
}

const AssetEntry* FindIn(const Catalog& c, const std::string& key) {
  auto it = c.byKey.find(key);
  return it == c.byKey.end() ? nullptr : &c.assets[it->second.front()];
}

// The bundles of one asset and of the assets it needs, dependencies first.
void AssetBundles(const Catalog& c, const AssetEntry& a, std::vector<const BundleInfo*>& out,
                  std::set<std::string>& seenBundles, std::set<std::string>& seenAssets, bool* missing) {
  if (!seenAssets.insert(a.key).second) return;
  for (auto& need : a.needs)
    if (const AssetEntry* n = FindIn(c, need)) AssetBundles(c, *n, out, seenBundles, seenAssets, missing);
  if (a.bundle.empty()) return;  // a file of its own
  if (missing && !c.bundles.count(a.bundle)) *missing = true;
  BundleSet(c, a.bundle, out, seenBundles);
}

std::vector<const BundleInfo*> BundlesFor(const std::vector<Found>& found, bool* missing = nullptr) {
  std::vector<const BundleInfo*> out;
  std::set<std::string> seenBundles, seenAssets;
  for (auto& [c, a] : found) AssetBundles(*c, *a, out, seenBundles, seenAssets, missing);
  return out;
}

std::string LiveKey(const BundleInfo& b) { return b.name + "@" + b.hash; }

std::string InternalId(const BundleInfo& b) {
  ResourceLocation loc{b.name, b.url, "AssetBundle", true, b.size, b.deps};
  return S().transform ? S().transform(loc) : b.url;
}

std::string CachePath(const BundleInfo& b) {
  return Paths::Join(Paths::DataFolder(), "assets/bundles/" + SafeName(b.name) + "/" + b.hash);
}

bool IsCached(const BundleInfo& b) {
  std::error_code ec;
  auto size = fs::file_size(CachePath(b), ec);
  return !ec && (b.size <= 0 || static_cast<int64_t>(size) == b.size);
}

bool NeedsDownload(const BundleInfo& b) { return Http::IsWebAddress(InternalId(b)) && !IsCached(b); }

bool Intact(const std::string& bytes, const BundleInfo& b) {
  return (b.size <= 0 || static_cast<int64_t>(bytes.size()) == b.size) && Crypto::Sha256Hex(bytes) == b.hash;
}

}  // namespace

namespace {

// ---- fetching

// Web addresses pass the request editor and are refused unless http or https; others are local files.
void Fetch(std::string url, std::function<void(HttpRequest&)> done) {
  HttpOptions options;
  if (Http::IsWebAddress(url)) {
    if (S().editor) S().editor(url);
    options.fromServer = true;
    options.timeoutSeconds = kDownloadTimeoutSeconds;
  }
  auto r = HttpRequest::Get(url, options);
  r->OnDone([gen = S().generation, done = std::move(done)](HttpRequest& req) {
    if (gen == S().generation) done(req);
  });
}

// What the file thread made of a bundle's bytes: whether they hold, the file they are in and its entries' names;
// or an asset's own file.
struct Unpacked {
  bool ok = false;
  std::string error;
  std::map<std::string, std::string> files;
  std::string path, stamp;
  std::vector<std::string> names;
};

// Which file a path names and how it stands: its device and inode, its size and its times of change (the one
// that a program may set and the one that it cannot). What a bundle file checked whole must still show when its
// entries are read; empty when there is no file.
std::string Stamp(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  auto time = [](const timespec& t) { return std::to_string(t.tv_sec) + "." + std::to_string(t.tv_nsec); };
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + "@" +
         time(st.st_mtim) + "/" + time(st.st_ctim);
}

// On the file thread: checks the bytes and, when asked, writes them into the cache (at `keep`, a path found on
// the main loop) and opens the archive.
Unpacked Check(const std::string& bytes, const BundleInfo& b, const std::string& keep, bool open) {
  Unpacked u;
  if (!Intact(bytes, b)) {
    u.error = b.name + ": the bundle is incomplete or altered";
    return u;
  }
  if (!keep.empty()) {
    const std::string& path = keep;
    if (!Paths::WriteFileAtomically(path, bytes)) {
      u.error = b.name + ": cannot write the cache";
      return u;
    }
    std::error_code ec;
    for (auto& old : fs::directory_iterator(fs::path(path).parent_path(), ec))
      if (old.path().filename() != b.hash) fs::remove(old.path(), ec);
  }
  if (open) {
    auto names = Zip::Names(bytes);
    if (!names) {
      u.error = b.name + ": not a readable archive";
      return u;
    }
    u.names = std::move(*names);
  }
  u.path = keep;
  if (!keep.empty()) u.stamp = Stamp(keep);
  u.ok = true;
  return u;
}

// Runs `work` on the file thread and `done` with its result on the main loop, unless the system was reset.
void OffThread(std::string_view name, std::function<Unpacked()> work, std::function<void(Unpacked)> done) {
  auto result = std::make_shared<Unpacked>();
  HostLoop::RunInBackground(
      name, [work = std::move(work), result] { *result = work(); },
      [gen = S().generation, done = std::move(done), result] {
        if (gen == S().generation) done(std::move(*result));
      });
}

// Downloads a bundle into the cache. Only bytes of the right size and hash are written, and atomically.
Ptr<HttpRequest> Download(const BundleInfo& b, bool open, std::function<void(Unpacked)> done) {
  std::string url = InternalId(b);
  if (S().editor) S().editor(url);
  HttpOptions options;
  options.fromServer = true;
  options.timeoutSeconds = kDownloadTimeoutSeconds;
  options.maxBytes = b.size > 0 ? static_cast<uint64_t>(b.size) : Http::kBundleLimit;
  auto r = HttpRequest::Get(url, options);
  r->OnDone([b, open, gen = S().generation, done = std::move(done), r](HttpRequest& req) {
    if (gen != S().generation) return;
    if (!req.Succeeded()) return done(Unpacked{false, b.name + ": " + req.Error(), {}, {}, {}, {}});
    OffThread("bundle check", [b, open, r, path = CachePath(b)] { return Check(r->Body(), b, path, open); }, done);
  });
  return r;
}

// A shipped or cached bundle file, read and checked on the file thread.
void ReadBundle(const BundleInfo& b, const std::string& path, std::function<void(Unpacked)> done) {
  OffThread(
      "bundle read",
      [b, path] {
        std::string bytes;
        std::string stamp = Stamp(path);
        if (!Paths::ReadFile(path, bytes)) return Unpacked{false, b.name + ": cannot read " + path, {}, {}, {}, {}};
        Unpacked u = Check(bytes, b, "", true);
        u.path = path;
        u.stamp = std::move(stamp);
        return u;
      },
      std::move(done));
}

void Prune() {
  std::erase_if(S().bundles,
                [](auto& kv) { return kv.second.refs <= 0 && !kv.second.loading && kv.second.waiters.empty(); });
}

void BundleArrived(const std::string& key, Unpacked u) {
  auto& live = S().bundles[key];
  live.loading = false;
  live.loaded = u.ok;
  if (u.ok) {
    live.path = std::move(u.path);
    live.stamp = std::move(u.stamp);
    live.names = std::set<std::string>(u.names.begin(), u.names.end());
    S().checked[key] = {live.path, live.stamp, live.names};
  } else {
    EngineLog::Error("asset bundle " + u.error);
    S().checked.erase(key);
  }
  auto waiters = std::move(live.waiters);
  for (auto& w : waiters) w(u.ok);
  Prune();
}

// A bundle that nothing held any more is made live again without reading its file, when that is still the file
// checked whole before (the same file, size and times of change): hashing a large one again (the music, 9 MB)
// held the file thread for 30 to 44 ms at each use. Its entries are checked as they are read all the same, and a
// file changed since its check is checked whole again.
bool LiveAsChecked(const std::string& key, const std::string& path) {
  auto it = S().checked.find(key);
  if (it == S().checked.end()) return false;
  if (path.empty() || it->second.path != path || it->second.stamp.empty() || Stamp(path) != it->second.stamp) {
    S().checked.erase(it);
    return false;
  }
  auto& live = S().bundles[key];
  live.loading = false;
  live.loaded = true;
  live.path = it->second.path;
  live.stamp = it->second.stamp;
  live.names = it->second.names;
  auto waiters = std::move(live.waiters);
  for (auto& w : waiters) w(true);
  Prune();
  return true;
}

// Makes a bundle live; `ready` runs once it is (or has failed).
void Acquire(const BundleInfo& b, std::function<void(bool)> ready) {
  std::string key = LiveKey(b);
  auto& live = S().bundles[key];
  if (live.loaded) return ready(true);
  live.waiters.push_back(std::move(ready));
  if (live.loading) return;
  live.loading = true;
  std::string id = InternalId(b);
  if (LiveAsChecked(key, Http::IsWebAddress(id) ? (IsCached(b) ? CachePath(b) : "") : id)) return;
  auto arrive = [key](Unpacked u) { BundleArrived(key, std::move(u)); };
  if (!Http::IsWebAddress(id)) return ReadBundle(b, id, arrive);
  if (!IsCached(b)) {
    Download(b, true, arrive);
    return;
  }
  ReadBundle(b, CachePath(b), [b, arrive](Unpacked u) {
    if (u.ok) return arrive(std::move(u));
    std::error_code ec;
    fs::remove(CachePath(b), ec);  // damaged on disk: fetch it again
    Download(b, true, arrive);
  });
}

void ReleaseBundles(AssetOp& op) {
  for (auto& key : op.bundles) {
    auto it = S().bundles.find(key);
    if (it != S().bundles.end()) it->second.refs--;
  }
  op.bundles.clear();
  Prune();
}

// ---- loads

std::function<void(const std::string&)>& MissHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void Missed(const std::string& key) {
  EngineLog::Info("加载对象不存在:" + key);
  if (MissHook()) MissHook()(key);
}

using Files = std::map<std::string, std::string>;  // assets kept as files of their own, by key

// One asset of a load and where its bytes are: its own file, read already, or an entry of a live bundle's file.
struct Wanted {
  Ptr<LoadedAsset> asset;
  std::string bundle, file, stamp, entry;  // the live bundle's key, its file as checked, and the entry
  bool read = false;
  BundleInfo info;      // what the bundle's file must hold
  std::string restamp;  // the file's new stamp, when it changed on disk but still holds the same bundle
};

// On the file thread: whether a bundle file that changed on disk since its check still holds the bundle whole (a
// download of the same bundle writes the same bytes anew); gives the file's new stamp when it does.
std::string Recheck(const std::string& file, const BundleInfo& info) {
  std::string before = Stamp(file), bytes;
  if (before.empty() || !Paths::ReadFile(file, bytes) || !Intact(bytes, info)) return {};
  return Stamp(file) == before ? before : std::string();
}

// On the file thread: reads the bundle entries that the assets want, each bundle file opened once.
void ReadEntries(std::vector<Wanted>& wanted) {
  std::map<std::string, std::vector<Wanted*>> byFile;
  for (auto& w : wanted)
    if (!w.read) byFile[w.file].push_back(&w);
  for (auto& [file, ws] : byFile) {
    if (ws.front()->stamp.empty()) continue;
    if (Stamp(file) != ws.front()->stamp) {
      std::string now = Recheck(file, ws.front()->info);
      if (now.empty()) continue;
      for (Wanted* w : ws) w->restamp = now;
    }
    std::vector<std::string> names;
    for (Wanted* w : ws) names.push_back(w->entry);
    auto entries = Zip::ReadFileEntries(file, names);
    if (!entries) continue;
    std::map<std::string, std::string*> got;
    for (auto& e : *entries) got[e.name] = &e.bytes;
    for (Wanted* w : ws)
      if (auto it = got.find(w->entry); it != got.end()) {
        w->asset->bytes = *it->second;
        w->read = true;
      }
  }
}

void Hand(const std::shared_ptr<AssetOp>& op, const std::vector<Ptr<LoadedAsset>>& assets, bool single) {
  if (op->done) return;
  auto& pictures = S().pictures;
  std::erase_if(pictures, [](const auto& p) { return p.second.expired(); });
  for (const Ptr<LoadedAsset>& a : assets)
    if (a && a->type == "Texture2D" && a->object && !a->bytes.empty()) pictures[a.get()] = a.shared();
  if (single && !assets.empty()) op->result = assets.front();
  if (!single) op->results = assets;
  Finish(op);
}

// The file's bytes of an asset whose object stands alone go once it is made: kept, they would hold every sound
// twice while the asset is cached. One that could not be made keeps them for whoever looks.
void LetGoOfBytes(LoadedAsset& asset, bool standsAlone) {
  if (asset.object && standsAlone) std::string().swap(asset.bytes);
}

// A file job's name: what it does and, when jobs are logged, to which load.
std::string JobName(std::string_view what, const std::string& key) {
  std::string name(what);
  if (EngineLog::Minimum() == EngineLog::Level::Debug) name += " " + key;
  return name;
}

// An object made on the file thread by a loader that may run anywhere.
struct OffThreadMake {
  Ptr<LoadedAsset> asset;
  std::function<std::shared_ptr<void>(const std::string&)> loader;
  bool standsAlone;
};

// One file job makes objects for at most about this long, then gives the file thread back: a load of many pictures
// (the house's collection cards took 20 to 28 ms in one job) goes on in a job of its own, after those queued
// meanwhile. A job stops before an object that would take it past the slice, judged by the one before.
constexpr auto kMakeSlice = std::chrono::milliseconds(12);

// Makes the objects of `off` from `from` on, a slice a job, and hands the load its assets after the last.
void MakeOffThread(const std::shared_ptr<AssetOp>& op, std::shared_ptr<std::vector<OffThreadMake>> off, size_t from,
                   std::vector<Ptr<LoadedAsset>> assets, bool single) {
  auto next = std::make_shared<size_t>(from);
  HostLoop::RunInBackground(
      JobName("decode", op->key),
      [off, next] {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        Clock::duration last{};
        do {
          const Clock::time_point began = Clock::now();
          auto& [asset, loader, standsAlone] = (*off)[(*next)++];
          try {
            asset->object = loader(asset->bytes);
            LetGoOfBytes(*asset, standsAlone);
          } catch (const std::exception& e) {
            EngineLog::Error("asset " + asset->key + " cannot be decoded: " + e.what());
          }
          last = Clock::now() - began;
        } while (*next < off->size() && Clock::now() - start + last < kMakeSlice);
      },
      [op, off, next, assets = std::move(assets), single, gen = S().generation]() mutable {
        if (gen != S().generation || op->done) return;
        if (*next < off->size()) {
          Advance(*op, kRead + (1 - kRead) * static_cast<float>(*next) / static_cast<float>(off->size()));
          return MakeOffThread(op, off, *next, std::move(assets), single);
        }
        Hand(op, assets, single);
      });
}

// Pictures are decoded on the file thread, so that a large one never holds up a frame; other types'
// loaders may touch what only the main loop may, and run there.
void MakeObjects(const std::shared_ptr<AssetOp>& op, std::vector<Ptr<LoadedAsset>> assets, bool single) {
  auto off = std::make_shared<std::vector<OffThreadMake>>();
  for (auto& asset : assets) {
    auto loader = S().types.find(asset->type);
    const bool standsAlone = S().standsAlone.count(asset->type) > 0;
    if (loader != S().types.end() && S().offThread.count(asset->type)) {
      off->push_back({asset, loader->second, standsAlone});
      continue;
    }
    asset->object = Assets::MakeObject(asset->type, asset->bytes);
    LetGoOfBytes(*asset, standsAlone);
  }
  if (off->empty()) return Hand(op, assets, single);
  MakeOffThread(op, std::move(off), 0, std::move(assets), single);
}

void MadeWanted(const std::shared_ptr<AssetOp>& op, const std::shared_ptr<std::vector<Wanted>>& wanted, bool single,
                bool again);

// Reads the wanted bundle entries on the file thread, then makes their objects on the main loop.
void ReadWanted(const std::shared_ptr<AssetOp>& op, const std::shared_ptr<std::vector<Wanted>>& wanted, bool single,
                bool again) {
  HostLoop::RunInBackground(
      JobName("read", op->key), [wanted] { ReadEntries(*wanted); },
      [op, wanted, single, again, gen = S().generation] {
        if (gen == S().generation) MadeWanted(op, wanted, single, again);
      });
}

// A bundle file that changed on disk since its check is read only if it still holds the same bundle whole. One that
// went or holds other bytes (the repair road deletes the cache; a download writes it anew) is checked, or fetched,
// again once and its entries read from what that gives; only then does the load fail, and the next load checks the
// bundle anew.
void MadeWanted(const std::shared_ptr<AssetOp>& op, const std::shared_ptr<std::vector<Wanted>>& wanted, bool single,
                bool again) {
  if (op->done) return;
  std::vector<Ptr<LoadedAsset>> assets;
  std::string error;
  std::map<std::string, BundleInfo> retry;
  for (auto& w : *wanted) {
    if (!w.restamp.empty()) {
      if (auto it = S().bundles.find(w.bundle); it != S().bundles.end() && it->second.path == w.file)
        it->second.stamp = w.restamp;
      if (auto it = S().checked.find(w.bundle); it != S().checked.end() && it->second.path == w.file)
        it->second.stamp = w.restamp;
    }
    if (w.read) {
      assets.push_back(w.asset);
      continue;
    }
    if (!again) {
      retry.emplace(w.bundle, w.info);
      continue;
    }
    error = "asset " + w.asset->key + " cannot be read from " + w.file;
    EngineLog::Error(error);
    if (auto it = S().bundles.find(w.bundle); it != S().bundles.end() && !it->second.loading) it->second.loaded = false;
    S().checked.erase(w.bundle);
  }
  if (!retry.empty()) {
    auto pending = std::make_shared<size_t>(retry.size());
    for (auto& [key, info] : retry) {
      EngineLog::Warn("asset bundle " + info.name + " changed on disk while in use: checked again");
      if (auto it = S().bundles.find(key); it != S().bundles.end() && !it->second.loading) it->second.loaded = false;
      S().checked.erase(key);
      Acquire(info, [op, wanted, single, pending](bool) {
        if (--*pending != 0) return;
        for (auto& w : *wanted)
          if (!w.read)
            if (auto it = S().bundles.find(w.bundle); it != S().bundles.end()) {
              w.file = it->second.path;
              w.stamp = it->second.stamp;
              w.restamp.clear();
            }
        ReadWanted(op, wanted, single, true);
      });
    }
    return;
  }
  if (assets.empty() && !error.empty()) return Finish(op, error);
  Advance(*op, kRead);
  MakeObjects(op, std::move(assets), single);
}

void Deliver(const std::shared_ptr<AssetOp>& op, const std::vector<Found>& found, bool single, bool failed,
             const Files& direct) {
  if (op->done) return;
  if (failed) {
    ReleaseBundles(*op);
    Missed(op->key);
    return Finish(op, "a bundle of " + op->key + " could not be loaded");
  }
  auto wanted = std::make_shared<std::vector<Wanted>>();
  bool fromBundles = false;
  for (auto& [c, a] : found) {
    Wanted w{MakePtr<LoadedAsset>(), {}, {}, {}, {}, false, {}, {}};
    w.asset->key = a->key;
    w.asset->type = a->type;
    if (!a->file.empty()) {
      auto it = direct.find(a->key);
      if (it == direct.end()) continue;
      w.asset->bytes = it->second;
      w.read = true;
    } else {
      w.info = c->bundles.find(a->bundle)->second;
      w.bundle = LiveKey(w.info);
      const LiveBundle& live = S().bundles[w.bundle];
      if (!live.names.count(a->path)) {
        EngineLog::Warn("asset " + a->key + " is not in its bundle " + a->bundle);
        continue;
      }
      w.file = live.path;
      w.stamp = live.stamp;
      w.entry = a->path;
      fromBundles = true;
    }
    wanted->push_back(std::move(w));
    if (single) break;
  }
  if (!fromBundles) return MadeWanted(op, wanted, single, true);
  ReadWanted(op, wanted, single, false);
}

// An asset kept as a file of its own under the runtime path, checked against its hash when it has one.
void ReadOwnFile(const AssetEntry& a, std::shared_ptr<Files> into, std::function<void(bool)> done) {
  std::string path = Paths::Join(Assets::RuntimePath(), a.file);
  OffThread(
      "asset file read",
      [path, hash = a.hash] {
        Unpacked u;
        std::string bytes;
        u.ok = Paths::ReadFile(path, bytes) && (hash.empty() || Crypto::Sha256Hex(bytes) == hash);
        if (u.ok) u.files[""] = std::move(bytes);
        return u;
      },
      [key = a.key, path, into, done](Unpacked u) {
        if (u.ok)
          (*into)[key] = std::move(u.files[""]);
        else
          EngineLog::Error("asset file " + path + " is missing or altered");
        done(u.ok);
      });
}

// Reads and makes the assets found, on bundles the operation holds already.
void LoadFound(const std::shared_ptr<AssetOp>& op, const std::vector<Found>& found,
               const std::vector<const BundleInfo*>& bundles, bool single) {
  auto direct = std::make_shared<Files>();
  std::vector<const AssetEntry*> files;
  for (auto& f : found)
    if (!f.second->file.empty()) files.push_back(f.second);
  auto pending = std::make_shared<size_t>(bundles.size() + files.size());
  auto failed = std::make_shared<bool>(false);
  const size_t total = *pending;
  auto one = [op, found, single, pending, failed, direct, total](bool ok) {
    if (!ok) *failed = true;
    --*pending;
    Advance(*op, kGathered * static_cast<float>(total - *pending) / static_cast<float>(total));
    if (*pending == 0) Deliver(op, found, single, *failed, *direct);
  };
  for (auto* b : bundles) Acquire(*b, one);
  for (auto* a : files) ReadOwnFile(*a, direct, one);
}

// What a load reads: the same entries of the same catalogs, of one type, one or all.
std::string ReadingKey(const std::vector<Found>& found, const std::string& type, bool single) {
  std::string key = type + (single ? "\n1" : "\n*");
  for (auto& [catalog, entry] : found)
    key += "\n" + catalog->id + "@" + catalog->hash + ":" + entry->key + "|" + entry->bundle + "|" + entry->path + "|" +
           entry->file;
  return key;
}

// Several screens' widgets often ask for one picture or one prop in the same frame. Each load of the same entries
// started while another is under way takes that one's assets, instead of reading and decoding the same bytes again
// (a picture asked for by eight widgets cost eight reads of its bundle and eight decodes, one after the other on the
// file thread). Each holds its own bundles and is released on its own; should the first be released before it is
// done, the next reads for itself.
void LoadOrFollow(const std::shared_ptr<AssetOp>& op, const std::vector<Found>& found,
                  const std::vector<const BundleInfo*>& bundles, const std::string& type, bool single) {
  if (op->done) return;
  const std::string key = ReadingKey(found, type, single);
  auto& reading = S().reading;
  std::erase_if(reading, [](const auto& kv) {
    auto first = kv.second.lock();
    return !first || first->done;
  });
  auto it = reading.find(key);
  op->follows.reset();
  if (it == reading.end()) {
    reading[key] = op;
    return LoadFound(op, found, bundles, single);
  }
  auto first = it->second.lock();
  op->follows = first;
  first->callbacks.push_back([op, found, bundles, type, single](const AssetHandle& first) {
    if (op->done) return;
    if (first.op()->released) return LoadOrFollow(op, found, bundles, type, single);
    op->result = first.op()->result;
    op->results = first.op()->results;
    if (!first.op()->error.empty()) ReleaseBundles(*op);
    Finish(op, first.op()->error);
  });
}

AssetHandle StartLoad(const std::string& key, const std::string& type, bool single) {
  auto op = StartOp(key);
  Later([op, key, type, single] {
    if (op->done) return;
    auto found = Collect(key, type, !single);
    if (single && found.size() > 1) found.resize(1);
    bool missing = false;
    auto bundles = BundlesFor(found, &missing);
    if (found.empty() || missing) {
      Missed(key);
      return Finish(op, "no asset under " + key);
    }
    for (auto* b : bundles) {
      S().bundles[LiveKey(*b)].refs++;
      op->bundles.push_back(LiveKey(*b));
    }
    LoadOrFollow(op, found, bundles, type, single);
  });
  return AssetHandle(op);
}

std::vector<const BundleInfo*> BundlesForKeys(const std::vector<std::string>& keys) {
  std::vector<Found> found;
  for (auto& k : keys) {
    auto f = Collect(k, "", true);
    found.insert(found.end(), f.begin(), f.end());
  }
  return BundlesFor(found);
}

}  // namespace

// ---- handles

float AssetHandle::PercentComplete() const {
  if (!op_ || op_->done) return 1.0f;
  if (auto first = op_->follows.lock(); first && !first->done) return std::max(op_->percent, first->percent);
  return op_->percent;
}

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) const {
  if (!op_) return;
  if (op_->done) {
    Guarded("asset callback", [&] { callback(*this); });
    return;
  }
  op_->callbacks.push_back(std::move(callback));
}

void AssetHandle::Release() const {
  if (!op_ || op_->released) return;
  op_->released = true;
  ReleaseBundles(*op_);
  if (!op_->done) Finish(op_, "released");  // wakes whoever waits on it
}

namespace {

// What start-up reads from disk: the built-in catalog and the remote one kept from an earlier run.
struct StartCatalogs {
  std::shared_ptr<Catalog> builtin, kept;
  std::string remote, error, info, warning;
};

// On the file thread. Without a built-in catalog nothing ships with the program, and everything comes from the
// remote one.
void ReadStartCatalogs(StartCatalogs& out, const std::string& runtime, const std::string& catalogs) {
  std::string text;
  if (Paths::ReadFile(Paths::Join(runtime, "catalog.json"), text)) {
    out.builtin = ParseCatalog(text, Crypto::Sha256Hex(text), runtime, out.error);
    if (!out.builtin) return;
  } else {
    out.info = "none built in";
    out.builtin = std::make_shared<Catalog>();
  }
  out.builtin->builtin = true;
  if (!out.builtin->remote.empty()) out.remote = out.builtin->remote;
  if (out.remote.empty()) return;
  out.kept =
      LoadKeptCatalog(Paths::Join(catalogs, SafeName(LastSegment(out.remote))), FolderOf(out.remote), out.warning);
}

void FinishInitialize(const std::shared_ptr<AssetOp>& op, StartCatalogs& start) {
  auto& s = S();
  if (!start.builtin) {
    EngineLog::Error("asset catalog: the built-in catalog is damaged (" + start.error + ")");
    return Finish(op, "the built-in catalog is damaged");
  }
  if (!start.info.empty()) EngineLog::Info("asset catalog: " + start.info);
  if (!start.warning.empty()) EngineLog::Warn("asset catalog: " + start.warning);
  s.catalogs = {start.builtin};
  s.remoteAddress = start.remote;
  s.remoteId = LastSegment(start.remote);
  if (start.kept) {
    start.kept->id = s.remoteId;
    UseCatalog(start.kept);
  }
  Finish(op);
}

std::string HeldRemoteHash() {
  for (auto& c : S().catalogs)
    if (!c->builtin && c->id == S().remoteId) return c->hash;
  return "";
}

// Checked, parsed and kept on disk on the file thread: a catalog is large, and keeping it writes to disk.
void FetchRemoteCatalog(const std::shared_ptr<AssetOp>& op, const std::string& hash) {
  Fetch(S().remoteAddress + ".json", [op, hash](HttpRequest& r) {
    if (!r.Succeeded()) return Finish(op, "catalog download failed: " + r.Error());
    struct Parsed {
      std::shared_ptr<Catalog> catalog;
      std::string error;
      bool kept = false;
    };
    auto out = std::make_shared<Parsed>();
    std::string keep = Paths::Join(CatalogFolder(), SafeName(S().remoteId));
    HostLoop::RunInBackground(
        "catalog keep",
        [out, text = r.Body(), hash, keep, base = RemoteBase()] {
          if (!MatchesVersion(text, hash)) {
            out->error = "the catalog does not match its version file";
            return;
          }
          out->catalog = ParseCatalog(text, hash, base, out->error);
          if (out->catalog) out->kept = KeepCatalog(keep, text, hash);
        },
        [op, out, gen = S().generation] {
          if (gen != S().generation) return;
          if (!out->catalog) return Finish(op, "the downloaded catalog is damaged: " + out->error);
          out->catalog->id = S().remoteId;
          if (!out->kept) EngineLog::Warn("asset catalog: cannot keep " + out->catalog->id + " on disk");
          UseCatalog(out->catalog);
          op->texts.push_back(out->catalog->id);
          Finish(op);
        });
  });
}

}  // namespace

namespace Assets {

std::string RuntimePath() {
  auto& s = S();
  return s.runtime.empty() ? Paths::BuiltinFolder() : s.runtime;
}

void SetRemoteCatalog(std::string address) { S().remoteAddress = std::move(address); }

void SetRuntimePath(std::string path) { S().runtime = std::move(path); }

AssetHandle Initialize() {
  auto& s = S();
  if (s.init) return AssetHandle(s.init);
  s.init = StartOp("initialize");
  auto start = std::make_shared<StartCatalogs>();
  start->remote = s.remoteAddress;
  HostLoop::RunInBackground(
      "catalogs read",
      [start, runtime = RuntimePath(), catalogs = CatalogFolder()] { ReadStartCatalogs(*start, runtime, catalogs); },
      [op = s.init, start, gen = s.generation] {
        if (gen == S().generation) FinishInitialize(op, *start);
      });
  return AssetHandle(s.init);
}

AssetHandle CheckForCatalogUpdates() {
  auto op = StartOp("check");
  if (S().remoteAddress.empty()) {
    Later([op] { Finish(op); });
    return AssetHandle(op);
  }
  Fetch(S().remoteAddress + ".hash", [op](HttpRequest& r) {
    if (!r.Succeeded()) return Finish(op, "catalog check failed: " + r.Error());
    std::string hash = Text::Trim(r.Body());
    if (!IsVersion(hash)) return Finish(op, "the catalog version file is damaged");
    S().checkedHash = hash;
    if (hash != HeldRemoteHash()) op->texts.push_back(S().remoteId);
    Finish(op);
  });
  return AssetHandle(op);
}

AssetHandle UpdateCatalogs(std::vector<std::string> ids) {
  auto op = StartOp("update");
  auto& s = S();
  bool wanted = ids.empty() || std::find(ids.begin(), ids.end(), s.remoteId) != ids.end();
  if (s.remoteAddress.empty() || !wanted) {
    Later([op] { Finish(op); });
    return AssetHandle(op);
  }
  if (!s.checkedHash.empty()) {
    FetchRemoteCatalog(op, s.checkedHash);
    return AssetHandle(op);
  }
  Fetch(s.remoteAddress + ".hash", [op](HttpRequest& r) {
    std::string hash = Text::Trim(r.Body());
    if (!r.Succeeded() || !IsVersion(hash)) return Finish(op, "catalog check failed: " + r.Error());
    S().checkedHash = hash;
    FetchRemoteCatalog(op, hash);
  });
  return AssetHandle(op);
}

std::vector<ResourceLocation> Locate(const std::string& key, const std::string& type) {
  std::vector<ResourceLocation> out;
  for (auto& found : Collect(key, type, true)) {
    ResourceLocation loc{found.second->key, found.second->path, found.second->type, false, 0, {}};
    for (auto* b : BundlesFor({found})) loc.dependencies.push_back(b->name);
    out.push_back(std::move(loc));
  }
  return out;
}

std::vector<std::string> Keys(const std::string& catalogId) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto& c : S().catalogs) {
    if (!catalogId.empty() && (c->builtin || c->id != catalogId)) continue;
    for (auto& a : c->assets)
      if (seen.insert(a.key).second) out.push_back(a.key);
  }
  return out;
}

int64_t DownloadSize(const std::vector<std::string>& keys) {
  int64_t total = 0;
  for (auto* b : BundlesForKeys(keys))
    if (NeedsDownload(*b)) total += b->size;
  return total;
}

// A key whose asset lies in a bundle that its catalog does not list (a damaged catalog) cannot be sized: the
// query fails rather than answer a size that leaves that content out.
AssetHandle GetDownloadSize(const std::vector<std::string>& keys) {
  auto op = StartOp("size");
  std::vector<Found> found;
  for (auto& k : keys) {
    auto f = Collect(k, "", true);
    found.insert(found.end(), f.begin(), f.end());
  }
  bool missing = false;
  for (auto* b : BundlesFor(found, &missing))
    if (NeedsDownload(*b)) op->size += b->size;
  std::string error = missing ? "download size: an asset lies in a bundle that its catalog does not list" : "";
  Later([op, error] { Finish(op, error); });
  return AssetHandle(op);
}

AssetHandle DownloadDependencies(const std::vector<std::string>& keys) {
  auto op = StartOp("download");
  std::vector<BundleInfo> wanted;
  for (auto* b : BundlesForKeys(keys))
    if (NeedsDownload(*b)) wanted.push_back(*b);
  if (wanted.empty()) {
    Later([op] { Finish(op); });
    return AssetHandle(op);
  }
  auto requests = std::make_shared<std::vector<Ptr<HttpRequest>>>();
  auto pending = std::make_shared<size_t>(wanted.size());
  int64_t total = 0;
  for (auto& b : wanted) {
    total += std::max<int64_t>(b.size, 1);
    requests->push_back(Download(b, false, [op, pending](Unpacked u) {
      if (!u.ok && op->error.empty()) op->error = "download failed: " + u.error;
      if (--*pending == 0) Finish(op);
    }));
  }
  S().progress.push_back([op, requests, total] {
    if (op->done) return false;
    uint64_t got = 0;
    for (auto& r : *requests) got += r->IsDone() && r->Succeeded() ? r->Body().size() : r->BytesReceived();
    op->percent = std::min(0.99f, static_cast<float>(static_cast<double>(got) / static_cast<double>(total)));
    return true;
  });
  return AssetHandle(op);
}

AssetHandle Load(const std::string& key, const std::string& type) { return StartLoad(key, type, true); }
AssetHandle LoadAll(const std::string& keyOrLabel, const std::string& type) {
  return StartLoad(keyOrLabel, type, false);
}
AssetHandle LoadScene(const std::string& key) { return StartLoad(key, "", true); }

bool ActivateScene(const AssetHandle& scene) {
  auto asset = scene.Result();
  if (!asset) return false;
  for (const auto& [prefix, activate] : S().prefixed)
    if (asset->key.rfind(prefix, 0) == 0) {
      activate(*asset);
      return true;
    }
  if (!S().activator) return false;
  S().activator(*asset);
  return true;
}

void AddSceneActivator(const std::string& prefix, std::function<void(const LoadedAsset&)> activator) {
  for (auto& [p, a] : S().prefixed)
    if (p == prefix) {
      a = std::move(activator);
      return;
    }
  S().prefixed.emplace_back(prefix, std::move(activator));
}

void SetSceneActivator(std::function<void(const LoadedAsset&)> activator) { S().activator = std::move(activator); }
void SetLocationTransform(std::function<std::string(const ResourceLocation&)> t) { S().transform = std::move(t); }
void SetWebRequestEditor(std::function<void(std::string&)> editor) { S().editor = std::move(editor); }

void RegisterType(const std::string& type, std::function<std::shared_ptr<void>(const std::string&)> loader,
                  bool anyThread) {
  if (anyThread)
    S().offThread.insert(type);
  else
    S().offThread.erase(type);
  S().types[type] = std::move(loader);
}

std::string TypeOfFile(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* ext : {".png", ".jpg", ".jpeg"})
    if (Text::EndsWith(lower, ext)) return "Texture2D";
  for (const char* ext : {".wav", ".ogg", ".mp3"})
    if (Text::EndsWith(lower, ext)) return "AudioClip";
  for (const char* ext : {".txt", ".json", ".xml"})
    if (Text::EndsWith(lower, ext)) return "TextAsset";
  if (Text::EndsWith(lower, ".glb")) return "Model";
  return "";
}

std::shared_ptr<void> MakeObject(const std::string& type, const std::string& bytes) {
  auto loader = S().types.find(type);
  std::shared_ptr<void> object;
  if (loader != S().types.end()) Guarded("asset loader", [&] { object = loader->second(bytes); });
  return object;
}

std::string CatalogError(const std::string& text, const std::string& base) {
  std::string error;
  if (!ParseCatalog(text, Crypto::Sha256Hex(text), base, error) && error.empty()) error = "unreadable";
  return error;
}

void SetMissHook(std::function<void(const std::string& key)> hook) { MissHook() = std::move(hook); }

int InFlight() { return static_cast<int>(S().running.size()); }

size_t LetGoOfPicturePixels() {
  size_t freed = 0;
  auto& pictures = S().pictures;
  std::erase_if(pictures, [](const auto& p) { return p.second.expired(); });
  for (const auto& [at, held] : pictures) {
    std::shared_ptr<LoadedAsset> a = held.lock();
    auto* image = a && !a->bytes.empty() ? static_cast<DecodedImage*>(a->object.get()) : nullptr;
    if (!image) continue;
    freed += image->rgba.size();
    std::vector<uint8_t>().swap(image->rgba);
  }
  return freed;
}

int LoadedBundles() {
  int n = 0;
  for (auto& [key, live] : S().bundles) n += live.loaded ? 1 : 0;
  return n;
}

void Reset() {
  auto& s = S();
  int gen = s.generation + 1;
  s = System{};
  s.generation = gen;
  RegisterBuiltInTypes(s);
}

}  // namespace Assets
