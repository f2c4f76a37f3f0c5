#include "config/XmlUtils.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "config/DbUtil.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

pugi::xml_node StartDocument(pugi::xml_document& doc, const char* rootName, const XmlMarks& marks) {
  pugi::xml_node root = doc.append_child(rootName);
  if (marks.present) {
    root.append_attribute("xmlns:v") = marks.version.c_str();
    if (marks.multiple) root.append_attribute("xmlns:multiple") = *marks.multiple ? "True" : "False";
  } else {
    root.append_attribute("xmlns:xsd") = kXsd;
    root.append_attribute("xmlns:xsi") = kXsi;
  }
  return root;
}

std::string DocumentText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + out.str();
}

// One document: at most a declaration first, then exactly one root element (the reader is lenient about both).
bool LoadDocument(pugi::xml_document& doc, std::string_view xml) {
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration)) return false;
  int roots = 0;
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) ++roots;
    if (n.type() == pugi::node_declaration && n != doc.first_child()) return false;
  }
  return roots == 1;
}

bool Parse(pugi::xml_document& doc, std::string_view xml, const char* rootName) {
  return LoadDocument(doc, xml) && std::string_view(doc.document_element().name()) == rootName;
}

void PutFileData(pugi::xml_node node, const FileData& v) {
  node.append_child("id").text() = v.id;
  node.append_child("fileName").text() = v.fileName.c_str();
}

std::optional<FileData> GetFileData(pugi::xml_node node) {
  FileData v;
  if (pugi::xml_node id = node.child("id")) {
    std::string text = id.text().get();
    try {
      size_t used = 0;
      v.id = std::stoi(text, &used);
      if (used != text.size()) return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  v.fileName = node.child("fileName").text().get();
  return v;
}

// Unset fields are left out; a list of strings is one element holding a "string" element per item.
void PutPrefabData(pugi::xml_node node, const PrefabData& v) {
  auto text = [&](const char* name, const std::optional<std::string>& value) {
    if (value) node.append_child(name).text() = value->c_str();
  };
  text("Name", v.Name);
  text("hash", v.hash);
  text("savePath", v.savePath);
  if (v.Prefabs) {
    pugi::xml_node list = node.append_child("Prefabs");
    for (const std::string& p : *v.Prefabs) list.append_child("string").text() = p.c_str();
  }
}

PrefabData GetPrefabData(pugi::xml_node node) {
  PrefabData v;
  auto text = [&](const char* name, std::optional<std::string>& value) {
    if (pugi::xml_node n = node.child(name)) value = n.text().get();
  };
  text("Name", v.Name);
  text("hash", v.hash);
  text("savePath", v.savePath);
  if (pugi::xml_node list = node.child("Prefabs")) {
    v.Prefabs.emplace();
    for (pugi::xml_node n : list.children("string")) v.Prefabs->emplace_back(n.text().get());
  }
  return v;
}

std::string Setting16(const char* key) {
  std::string value = Settings::GetString(key);
  if (value.size() != 16) throw std::runtime_error(std::string("the setting ") + key + " is not 16 characters");
  return value;
}

}  // namespace

std::string XmlForm<FileData>::Write(const FileData& v, const XmlMarks& marks) {
  pugi::xml_document doc;
  PutFileData(StartDocument(doc, "FileData", marks), v);
  return DocumentText(doc);
}

std::optional<FileData> XmlForm<FileData>::Read(std::string_view xml) {
  pugi::xml_document doc;
  if (!Parse(doc, xml, "FileData")) return std::nullopt;
  return GetFileData(doc.document_element());
}

std::string XmlForm<std::vector<FileData>>::Write(const std::vector<FileData>& v, const XmlMarks& marks) {
  pugi::xml_document doc;
  pugi::xml_node root = StartDocument(doc, "ArrayOfFileData", marks);
  for (const FileData& f : v) PutFileData(root.append_child("FileData"), f);
  return DocumentText(doc);
}

std::optional<std::vector<FileData>> XmlForm<std::vector<FileData>>::Read(std::string_view xml) {
  pugi::xml_document doc;
  if (!Parse(doc, xml, "ArrayOfFileData")) return std::nullopt;
  std::vector<FileData> out;
  for (pugi::xml_node n : doc.document_element().children("FileData")) {
    std::optional<FileData> f = GetFileData(n);
    if (!f) return std::nullopt;
    out.push_back(std::move(*f));
  }
  return out;
}

std::string XmlForm<PrefabData>::Write(const PrefabData& v, const XmlMarks& marks) {
  pugi::xml_document doc;
  PutPrefabData(StartDocument(doc, "PrefabData", marks), v);
  return DocumentText(doc);
}

std::optional<PrefabData> XmlForm<PrefabData>::Read(std::string_view xml) {
  pugi::xml_document doc;
  if (!Parse(doc, xml, "PrefabData")) return std::nullopt;
  return GetPrefabData(doc.document_element());
}

std::string XmlForm<std::vector<PrefabData>>::Write(const std::vector<PrefabData>& v, const XmlMarks& marks) {
  pugi::xml_document doc;
  pugi::xml_node root = StartDocument(doc, "ArrayOfPrefabData", marks);
  for (const PrefabData& p : v) PutPrefabData(root.append_child("PrefabData"), p);
  return DocumentText(doc);
}

std::optional<std::vector<PrefabData>> XmlForm<std::vector<PrefabData>>::Read(std::string_view xml) {
  pugi::xml_document doc;
  if (!Parse(doc, xml, "ArrayOfPrefabData")) return std::nullopt;
  std::vector<PrefabData> out;
  for (pugi::xml_node n : doc.document_element().children("PrefabData")) out.push_back(GetPrefabData(n));
  return out;
}

std::string XmlForm<std::vector<std::string>>::Write(const std::vector<std::string>& v, const XmlMarks& marks) {
  pugi::xml_document doc;
  pugi::xml_node root = StartDocument(doc, "ArrayOfString", marks);
  for (const std::string& s : v) root.append_child("string").text() = s.c_str();
  return DocumentText(doc);
}

std::optional<std::vector<std::string>> XmlForm<std::vector<std::string>>::Read(std::string_view xml) {
  pugi::xml_document doc;
  if (!Parse(doc, xml, "ArrayOfString")) return std::nullopt;
  std::vector<std::string> out;
  for (pugi::xml_node n : doc.document_element().children("string")) out.emplace_back(n.text().get());
  return out;
}

namespace XmlUtils {

std::string BasePath() { return Paths::DataFolder() + "/"; }
std::string DownloadPath() { return BasePath() + "Download/"; }
std::string StreamingAssetsPath() { return Paths::BuiltinFolder() + "/"; }

void WriteText(const std::string& path, const std::string& text, bool append) {
  if (!append) {
    if (!Paths::WriteFileAtomically(path, text)) throw std::runtime_error("cannot write " + path);
    return;
  }
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
  if (!out) throw std::runtime_error("cannot append to " + path);
}

std::string ReadText(const std::string& path) {
  std::string text;
  if (!Paths::ReadFile(path, text)) throw std::runtime_error("cannot read " + path);
  return text;
}

XmlMarks ReadMarks(std::string_view xml, bool required) {
  pugi::xml_document doc;
  if (!LoadDocument(doc, xml)) throw std::runtime_error("not an XML document");
  pugi::xml_node root = doc.document_element();
  XmlMarks marks;
  marks.version = root.attribute("xmlns:v").value();
  std::string multiple = root.attribute("xmlns:multiple").value();
  for (char& c : multiple) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (multiple.empty() && !required)
    marks.multiple = true;
  else if (multiple == "true" || multiple == "false")
    marks.multiple = multiple == "true";
  else
    throw std::runtime_error("the multiple mark is not a boolean");
  return marks;
}

std::string AESEncrypt(std::string_view plain) {
  std::optional<std::string> out = Crypto::Aes128CbcEncrypt(plain, Setting16("xmlAesKey"), Setting16("xmlAesIv"));
  if (!out) throw std::runtime_error("encryption failed");
  return *out;
}

std::string AESDecrypt(std::string_view cipher) {
  std::optional<std::string> out = Crypto::Aes128CbcDecrypt(cipher, Setting16("xmlAesKey"), Setting16("xmlAesIv"));
  if (!out) throw std::runtime_error("not an enciphered document");
  return *out;
}

const std::vector<uint8_t>* ArchiveEntry(const std::string& name) { return DbUtil::xmlBytes.Find(name); }

void EncryptionXML(const std::string& path, const std::string& savePath) {
  fs::create_directories(savePath);
  WriteText(savePath + "/" + fs::path(path).filename().string(), AESEncrypt(ReadText(path)));
}

// A failed fetch or document ends the routine with an error line; it is no fault of the frame.
Routine FetchText(std::string url, bool decrypt, Callback<std::string> action) {
  Ptr<HttpRequest> request = HttpRequest::Get(url);
  co_await Http::Wait(request);
  if (!request->Succeeded()) {
    EngineLog::Error("cannot fetch " + url + ": " + request->Error());
    co_return;
  }
  try {
    action(decrypt ? AESDecrypt(request->Body()) : request->Body());
  } catch (const std::exception& e) {
    EngineLog::Error("cannot read " + url + ": " + e.what());
  }
}

}  // namespace XmlUtils

ToolFile& ToolFile::instance() {
  static ToolFile tool;
  return tool;
}
std::string ToolFile::getSavePath_PersistentDataPath() const { return Paths::DataFolder() + "/"; }
std::string ToolFile::getSavePath_StreamingAssets() const { return XmlUtils::StreamingAssetsPath(); }
std::string ToolFile::GetConfigXml(const std::string& fileName) const {
  return getSavePath_PersistentDataPath() + "Res/Xml/" + fileName + ".xml";
}
std::string ToolFile::GetBaseConfigXml(const std::string& fileName) const {
  return getSavePath_StreamingAssets() + fileName + ".xml";
}
std::string ToolFile::GetConfigXmlOrBase(const std::string& fileName) const {
  return CheckConfigUpdateExists(fileName) ? GetConfigXml(fileName) : GetBaseConfigXml(fileName);
}
bool ToolFile::CheckConfigUpdateExists(const std::string& fileName) const { return fs::exists(GetConfigXml(fileName)); }
bool ToolFile::SaveFileInLocal(const std::vector<uint8_t>& bs, const std::string& name) const {
  std::string path = getSavePath_PersistentDataPath() + name;
  bool ok = Paths::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bs.data()), bs.size()));
  if (!ok) EngineLog::Error("cannot save " + path);
  return ok;
}
