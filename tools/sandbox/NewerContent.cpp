/*
 * Builds a changed copy of a content folder so that a client sees an update. Make finds the
 * picture's bundle through the catalog, redraws it in memory, copies the whole folder, and puts
 * the bundle there under a name taken from its new digest. The catalog and its hash are written
 * last, as they depend on that name. The source folder is only read.
 */
#include "sandbox/NewerContent.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/Crypto.h"
#include "engine/host/Image.h"
#include "engine/host/Zip.h"

namespace NewerContent {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A file that cannot be opened gives an empty string, which the callers notice as a catalog that
// does not parse.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Put(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// The picture with its red and blue swapped and its green halved: plainly another picture of the same size.
bool Redraw(std::string& png) {
  auto image = Images::Decode(png);
  if (!image) return false;
  // Four bytes a pixel, the alpha left alone: 200, 100, 50 becomes 50, 50, 200.
  for (size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
    std::swap(image->rgba[i], image->rgba[i + 2]);
    image->rgba[i + 1] = static_cast<uint8_t>(image->rgba[i + 1] / 2);
  }
  auto encoded = Images::EncodePng(*image);
  if (!encoded) return false;
  // The caller's bytes are replaced only once every step has succeeded.
  png = std::move(*encoded);
  return true;
}

// The bundle `file` of `from` with `entry` redrawn; empty on failure.
std::string NewBundle(const fs::path& from, const std::string& file, const std::string& entry) {
  auto entries = Zip::ReadFile((from / file).string());
  if (!entries) return "";
  bool found = false;
  for (auto& e : *entries)
    if (e.name == entry) found = Redraw(e.bytes);
  if (!found) return "";
  return Zip::Write(*entries).value_or("");
}

}  // namespace

std::string Make(const std::string& folder, std::string& error) {
  fs::path from(folder);
  // Parsing without exceptions turns broken or empty text into a value that is no object, which
  // the next test catches.
  json catalog = json::parse(Slurp(from / "catalog.json"), nullptr, false);
  if (!catalog.is_object() || !catalog.contains("assets") || !catalog["assets"].contains(kKey))
    return error = "the served content has no " + std::string(kKey), "";
  std::string location = catalog["assets"][kKey].value("location", "");
  // A location reads "file#entry": "sky_01.bundle#a.png" names the entry a.png in sky_01.bundle.
  auto hash = location.find('#');
  if (hash == std::string::npos) return error = std::string(kKey) + " is not in a bundle", "";
  std::string file = location.substr(0, hash), entry = location.substr(hash + 1);
  // Made before the temporary folder, so a picture that cannot be redrawn leaves nothing on the
  // disk.
  std::string bundle = NewBundle(from, file, entry);
  if (bundle.empty()) return error = "cannot redraw " + std::string(kKey) + " in " + file, "";

  // mkdtemp writes the folder's name over the X's, so this must be an array that can be changed.
  char pattern[] = "/tmp/mb-content-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return error = "no temporary folder", "";
  fs::path to(made);
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) return error = "cannot copy the content: " + ec.message(), "";

  std::string digest = Crypto::Sha256Hex(bundle);
  // Cut at the last underscore, so "big_sky_01.bundle" keeps the group "big_sky".
  std::string group = file.substr(0, file.rfind('_'));
  std::string newFile = group + "_" + digest.substr(0, 10) + ".bundle";
  fs::remove(to / file, ec);
  if (!Put(to / newFile, bundle)) return error = "cannot write " + newFile, "";
  for (auto& [name, b] : catalog["bundles"].items())
    if (b.value("file", "") == file) b = {{"file", newFile}, {"size", bundle.size()}, {"hash", digest}};
  // Every asset of the bundle moves to the new file, not just the redrawn one. The "#" in the
  // comparison keeps a longer file name from matching.
  for (auto& [key, a] : catalog["assets"].items()) {
    std::string at = a.value("location", "");
    if (at.rfind(file + "#", 0) == 0) a["location"] = newFile + at.substr(file.size());
  }
  // Dumped once, so that the hash is taken of the very text that is written.
  std::string text = catalog.dump(1);
  if (!Put(to / "catalog.json", text) || !Put(to / "catalog.hash", Crypto::Sha256Hex(text).substr(0, 32)))
    return error = "cannot write the catalog", "";
  return to.string();
}

}  // namespace NewerContent
