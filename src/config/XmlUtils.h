// XmlUtils: records as XML documents, plain or AES-enciphered, and the base folders that other file paths build
// on. A document may carry two version marks on its root, the namespace declarations "v" (a version text) and
// "multiple" ("True" or "False"), which the older downloaders use. The types written this way are the bundle
// list's FileData, the asset bundles' PrefabData, lists of either and lists of strings (XmlForm below).
//
//   XmlUtils::SaveByPath(XmlUtils::BasePath() + "Data/list", files, "3", true);
//   auto files = XmlUtils::LoadByPath<std::vector<FileData>>(XmlUtils::BasePath() + "Data/list", v, multiple);
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PrefabData.h"
#include "config/ZipUtils.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The version marks of a document; `multiple` unset writes no "multiple" mark.
struct XmlMarks {
  std::string version;
  std::optional<bool> multiple;
  bool present = false;  // whether any mark is written
};

// The XML form of one type: Write gives the whole document, Read gives nothing when the text is not a document
// whose root maps to T.
template <class T>
struct XmlForm;
template <>
struct XmlForm<FileData> {
  static std::string Write(const FileData& v, const XmlMarks& marks);
  static std::optional<FileData> Read(std::string_view xml);
};
template <>
struct XmlForm<std::vector<FileData>> {
  static std::string Write(const std::vector<FileData>& v, const XmlMarks& marks);
  static std::optional<std::vector<FileData>> Read(std::string_view xml);
};
template <>
struct XmlForm<PrefabData> {
  static std::string Write(const PrefabData& v, const XmlMarks& marks);
  static std::optional<PrefabData> Read(std::string_view xml);
};
template <>
struct XmlForm<std::vector<PrefabData>> {
  static std::string Write(const std::vector<PrefabData>& v, const XmlMarks& marks);
  static std::optional<std::vector<PrefabData>> Read(std::string_view xml);
};
template <>
struct XmlForm<std::vector<std::string>> {
  static std::string Write(const std::vector<std::string>& v, const XmlMarks& marks);
  static std::optional<std::vector<std::string>> Read(std::string_view xml);
};

namespace XmlUtils {

std::string BasePath();             // the data folder + "/"
std::string DownloadPath();         // BasePath() + "Download/"
std::string StreamingAssetsPath();  // the built-in content folder + "/"

// Plain helpers under the templates: whole files, the marks of a document, the cipher (key and IV are the
// settings "xmlAesKey" and "xmlAesIv", 16 characters each; unset, enciphering fails).
void WriteText(const std::string& path, const std::string& text, bool append = false);
std::string ReadText(const std::string& path);  // throws when unreadable
// Reads the marks; a missing or empty "multiple" gives true unless `required`, where it throws.
XmlMarks ReadMarks(std::string_view xml, bool required);
std::string AESEncrypt(std::string_view plain);
std::string AESDecrypt(std::string_view cipher);
const std::vector<uint8_t>* ArchiveEntry(const std::string& name);

template <class T>
T ParseOrThrow(std::string_view xml) {
  std::optional<T> v = XmlForm<T>::Read(xml);
  if (!v) throw std::runtime_error("document does not hold the expected record");
  return std::move(*v);
}

template <class T>
void Save(const std::string& fileName, const T& obj) {
  WriteText(BasePath() + fileName + ".xml", XmlForm<T>::Write(obj, {}));
}
template <class T>
void saveXml(const std::string& xmlPath, const T& obj) {
  WriteText(xmlPath, XmlForm<T>::Write(obj, {}));
}
template <class T>
void SaveByPath(const std::string& mypath, const T& obj, const std::string& version, bool isMultiple) {
  WriteText(mypath + ".xml", XmlForm<T>::Write(obj, {version, isMultiple, true}));
}
template <class T>
void Addend(const std::string& fileName, const T& obj) {
  WriteText(BasePath() + fileName + ".xml", XmlForm<T>::Write(obj, {}), true);
}
template <class T>
void AESSave(const std::string& fileName, const T& obj) {
  WriteText(BasePath() + fileName + ".xml", AESEncrypt(XmlForm<T>::Write(obj, {})));
}
template <class T>
void AESSave(const std::string& fileName, const T& obj, const std::string& version) {
  WriteText(BasePath() + fileName + ".xml", AESEncrypt(XmlForm<T>::Write(obj, {version, std::nullopt, true})));
}
// Enciphers the file `path` into `savePath` + "/" + its file name.
void EncryptionXML(const std::string& path, const std::string& savePath);

// The archive entry `fileName` + ".xml"; nothing on any failure.
template <class T>
std::optional<T> Load(const std::string& fileName) {
  const std::vector<uint8_t>* bytes = ArchiveEntry(fileName + ".xml");
  if (!bytes) return std::nullopt;
  return XmlForm<T>::Read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
// A marked file: `fileName` as given when it ends in ".xml", else BasePath() + `fileName` + ".xml". Throws.
template <class T>
T Load(const std::string& fileName, std::string& version, bool& isMultiple) {
  std::string path = fileName.ends_with(".xml") ? fileName : BasePath() + fileName + ".xml";
  std::string xml = ReadText(path);
  XmlMarks marks = ReadMarks(xml, false);
  T v = ParseOrThrow<T>(xml);
  version = marks.version;
  isMultiple = *marks.multiple;
  return v;
}
// `fileName` + ".xml" with both marks required; nothing (and empty marks) on any failure.
template <class T>
std::optional<T> LoadByPath(const std::string& fileName, std::string& version, bool& isMultiple) {
  version.clear();
  isMultiple = false;
  try {
    std::string xml = ReadText(fileName + ".xml");
    XmlMarks marks = ReadMarks(xml, true);
    T v = ParseOrThrow<T>(xml);
    version = marks.version;
    isMultiple = *marks.multiple;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
template <class T>
T AESLoad(const std::string& fileName) {
  return ParseOrThrow<T>(AESDecrypt(ReadText(BasePath() + fileName + ".xml")));
}
// Both marks are required, as in LoadByPath: a file without a "multiple" mark (the versioned AESSave writes
// none) does not read.
template <class T>
T AESLoad(const std::string& fileName, std::string& version, bool& isMultiple) {
  std::string xml = AESDecrypt(ReadText(BasePath() + fileName + ".xml"));
  XmlMarks marks = ReadMarks(xml, true);
  T v = ParseOrThrow<T>(xml);
  version = marks.version;
  isMultiple = *marks.multiple;
  return v;
}
// The marked load of a file of the built-in folder (as the marked Load names it, below that folder). Throws.
template <class T>
T LoadByStreamingAssets(const std::string& fileName, std::string& version, bool& isMultiple) {
  std::string path = fileName.ends_with(".xml") ? fileName : StreamingAssetsPath() + fileName + ".xml";
  return Load<T>(path, version, isMultiple);
}
// Built-in files: StreamingAssetsPath() + `fileName` + ".xml". Throw.
template <class T>
T LoadByStreamingAssetsPath(const std::string& fileName) {
  return ParseOrThrow<T>(ReadText(StreamingAssetsPath() + fileName + ".xml"));
}
template <class T>
T AESLoadByStreamingAssetsPath(const std::string& fileName) {
  return ParseOrThrow<T>(AESDecrypt(ReadText(StreamingAssetsPath() + fileName + ".xml")));
}

// Fetches `url` across frames and hands the record to `action`; a failed fetch or document ends the routine.
Routine FetchText(std::string url, bool decrypt, Callback<std::string> action);
template <class T>
Routine LoadData(std::string relativePath, Callback<T> action) {
  return FetchText(std::move(relativePath), false,
                   Callback<std::string>([action](std::string xml) { action(ParseOrThrow<T>(xml)); }));
}
template <class T>
Routine AESLoadData(std::string relativePath, Callback<T> action) {
  return FetchText(std::move(relativePath), true,
                   Callback<std::string>([action](std::string xml) { action(ParseOrThrow<T>(xml)); }));
}
// The built-in file by a routine on `b`; `action` hears the record.
template <class T>
void LoadByStreamingAssetsPath(const std::string& fileName, Component& b, Callback<T> action) {
  b.StartRoutine(LoadData<T>("file://" + StreamingAssetsPath() + fileName + ".xml", std::move(action)));
}
template <class T>
void AESLoadByStreamingAssetsPath(const std::string& fileName, Component& b, Callback<T> action) {
  b.StartRoutine(AESLoadData<T>("file://" + StreamingAssetsPath() + fileName + ".xml", std::move(action)));
}

}  // namespace XmlUtils

// Chooses between a downloaded and a built-in copy of a configuration XML file.
class ToolFile {
 public:
  static ToolFile& instance();
  std::string getSavePath_PersistentDataPath() const;
  std::string getSavePath_StreamingAssets() const;
  std::string GetConfigXml(const std::string& fileName) const;
  std::string GetBaseConfigXml(const std::string& fileName) const;
  std::string GetConfigXmlOrBase(const std::string& fileName) const;
  bool CheckConfigUpdateExists(const std::string& fileName) const;
  // Replaces the file only once the new bytes are written; a failure keeps the old file and is logged.
  bool SaveFileInLocal(const std::vector<uint8_t>& bs, const std::string& name) const;
};
