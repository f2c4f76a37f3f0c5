#include "engine/host/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <deque>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/host/Paths.h"

namespace {

bool ReadEntry(zip_t* za, zip_uint64_t index, ZipEntry& entry, uint64_t& budget) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
    return false;
  if (st.size > budget) return false;
  budget -= st.size;
  entry.name = st.name;
  entry.bytes.resize(st.size);
  zip_file_t* f = zip_fopen_index(za, index, 0);
  if (!f) return false;
  zip_int64_t n = st.size ? zip_fread(f, entry.bytes.data(), st.size) : 0;
  // Reading past the end checks the CRC of what was read.
  char extra;
  bool ok = n == static_cast<zip_int64_t>(st.size) && zip_fread(f, &extra, 1) == 0;
  zip_fclose(f);
  return ok;
}

// Opens an archive held in memory; nullptr when it is not a whole, readable one.
zip_t* OpenBytes(std::string_view archive) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  zip_error_fini(&error);
  if (!za && src) zip_source_free(src);
  return za;
}

std::string Drain(zip_source_t* src) {
  std::string out;
  if (zip_source_open(src) != 0) return out;
  char buf[1 << 15];
  zip_int64_t n;
  while ((n = zip_source_read(src, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  zip_source_close(src);
  return out;
}

// Archive files opened for their entries. Opening one parses its whole directory (1.5 ms for a bundle of 500
// entries), which reading an entry then costs a small part of; a bundle in use is read entry by entry, load after
// load, so the last few stay open. One is taken again only while its file is the one that was opened: a file
// written anew (a new inode, size or time of change) is opened anew.
class OpenArchives {
 public:
  struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{}, ctime{};
    bool operator==(const Identity& o) const {
      return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
             mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
  };
  static constexpr size_t kKept = 8;

  static OpenArchives& Get() {
    static auto* archives = new OpenArchives;  // left at exit: a file job may still be reading
    return *archives;
  }
  std::mutex& lock() { return lock_; }

  // The archive of this file as it is now, opened or taken from the kept ones; null when it is none. The caller
  // holds the lock until done with it.
  zip_t* Open(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      Drop(path);
      return nullptr;
    }
    Identity id{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->path == path) {
        if (it->id == id) {
          Kept k = std::move(*it);
          kept_.erase(it);
          kept_.push_front(std::move(k));
          return kept_.front().za;
        }
        zip_discard(it->za);
        kept_.erase(it);
        break;
      }
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!za) return nullptr;
    kept_.push_front({path, id, za});
    while (kept_.size() > kKept) {
      zip_discard(kept_.back().za);
      kept_.pop_back();
    }
    return za;
  }
  // Lets go of this file's archive (one that failed a read, or whose file went).
  void Drop(const std::string& path) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->path == path) {
        zip_discard(it->za);
        kept_.erase(it);
        return;
      }
  }

 private:
  struct Kept {
    std::string path;
    Identity id;
    zip_t* za = nullptr;
  };
  std::mutex lock_;
  std::deque<Kept> kept_;
};

}  // namespace

namespace Zip {

std::optional<std::vector<ZipEntry>> Read(std::string_view archive, uint64_t limit, uint64_t maxEntries) {
  zip_t* za = OpenBytes(archive);
  if (!za) return std::nullopt;
  std::vector<ZipEntry> entries;
  zip_int64_t count = zip_get_num_entries(za, 0);
  bool ok = count >= 0 && static_cast<uint64_t>(count) <= maxEntries;
  for (zip_int64_t i = 0; ok && i < count; i++) {
    ZipEntry e;
    ok = ReadEntry(za, static_cast<zip_uint64_t>(i), e, limit);
    if (ok) entries.push_back(std::move(e));
  }
  zip_discard(za);
  if (!ok) return std::nullopt;
  return entries;
}

std::optional<std::vector<ZipEntry>> ReadFile(const std::string& path, uint64_t limit) {
  std::string bytes;
  if (!Paths::ReadFile(path, bytes)) return std::nullopt;
  return Read(bytes, limit);
}

std::optional<ZipSize> Measure(std::string_view archive) {
  zip_t* za = OpenBytes(archive);
  if (!za) return std::nullopt;
  ZipSize size;
  zip_int64_t count = zip_get_num_entries(za, 0);
  bool ok = count >= 0;
  for (zip_int64_t i = 0; ok && i < count; i++) {
    zip_stat_t st;
    zip_stat_init(&st);
    ok = zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    if (ok) size.bytes = st.size > UINT64_MAX - size.bytes ? UINT64_MAX : size.bytes + st.size;
  }
  zip_discard(za);
  if (!ok) return std::nullopt;
  size.entries = static_cast<uint64_t>(count);
  return size;
}

std::optional<std::vector<std::string>> Names(std::string_view archive) {
  zip_t* za = OpenBytes(archive);
  if (!za) return std::nullopt;
  std::vector<std::string> names;
  zip_int64_t count = zip_get_num_entries(za, 0);
  bool ok = count >= 0 && static_cast<uint64_t>(count) <= kDefaultEntries;
  for (zip_int64_t i = 0; ok && i < count; i++) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
    ok = name != nullptr;
    if (ok) names.emplace_back(name);
  }
  zip_discard(za);
  if (!ok) return std::nullopt;
  return names;
}

std::optional<std::vector<ZipEntry>> ReadFileEntries(const std::string& path, const std::vector<std::string>& names,
                                                     uint64_t limit) {
  OpenArchives& archives = OpenArchives::Get();
  std::lock_guard hold(archives.lock());
  zip_t* za = archives.Open(path);
  if (!za) return std::nullopt;
  std::vector<ZipEntry> entries;
  zip_int64_t count = zip_get_num_entries(za, 0);
  bool ok = count >= 0 && static_cast<uint64_t>(count) <= kDefaultEntries;
  for (const std::string& name : ok ? names : std::vector<std::string>{}) {
    zip_int64_t index = zip_name_locate(za, name.c_str(), 0);
    if (index < 0) continue;
    ZipEntry e;
    ok = ReadEntry(za, static_cast<zip_uint64_t>(index), e, limit);
    if (!ok) break;
    entries.push_back(std::move(e));
  }
  if (!ok) {
    archives.Drop(path);
    return std::nullopt;
  }
  return entries;
}

std::optional<std::string> Write(const std::vector<ZipEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* za = out ? zip_open_from_source(out, ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (!za) {
    if (out) zip_source_free(out);
    return std::nullopt;
  }
  zip_source_keep(out);
  bool ok = true;
  for (const auto& e : entries) {
    zip_source_t* s = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    zip_int64_t index = s ? zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      if (s) zip_source_free(s);
      ok = false;
      break;
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
  }
  if (!ok || zip_close(za) != 0) {
    zip_discard(za);
    zip_source_free(out);
    return std::nullopt;
  }
  std::string bytes = Drain(out);
  zip_source_free(out);
  return bytes;
}

}  // namespace Zip
