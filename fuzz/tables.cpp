// Feeds arbitrary text to the XML forms of the bundle lists and prefab tables, plain or enciphered as the older
// downloaders keep them. The first byte chooses the form and whether the rest is deciphered first. A document
// that reads must write a document that reads back and writes the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/XmlUtils.h"
#include "engine/base/Log.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

template <class T>
void RoundTrip(const std::string& xml) {
  std::optional<T> once = XmlForm<T>::Read(xml);
  if (!once) return;
  const XmlMarks marks{"1", true, true};
  const std::string written = XmlForm<T>::Write(*once, marks);
  std::optional<T> again = XmlForm<T>::Read(written);
  Require(again.has_value());
  Require(XmlForm<T>::Write(*again, marks) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool keyed = [] {
    EngineLog::SetMinimum(EngineLog::Level::Error);
    Paths::SetDataFolder("/tmp/mb-fuzz-tables");
    Settings::SetString("xmlAesKey", "fuzz-key-16bytes");
    Settings::SetString("xmlAesIv", "fuzz-iv-16-bytes");
    return true;
  }();
  (void)keyed;
  if (size < 1) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 0x80) {
    try {
      text = XmlUtils::AESDecrypt(text);
    } catch (const std::runtime_error&) {
      return 0;  // not a cipher text of the key
    }
  }
  switch (data[0] % 5) {
    case 0:
      RoundTrip<FileData>(text);
      break;
    case 1:
      RoundTrip<std::vector<FileData>>(text);
      break;
    case 2:
      RoundTrip<PrefabData>(text);
      break;
    case 3:
      RoundTrip<std::vector<PrefabData>>(text);
      break;
    default:
      RoundTrip<std::vector<std::string>>(text);
      break;
  }
  return 0;
}
