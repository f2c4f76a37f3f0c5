// Where remote content comes from. The content build files every remote address under one placeholder base
// address; the login reply names the real ones (the bundles' base and the catalogs' base), and the request editor
// installed by SetCustomAddress puts them in place of the placeholder in every web request of the asset system.
//
// AACacheInitTool starts the asset system once per process: it initialises it, updates its catalogs, reads the
// list of bundles that ship inside the application ("Caching/Caching.json" under the runtime path) and installs
// the location transform that loads those bundles from their local copies instead of downloading them.
#pragma once
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

struct ResourceLocation;

// The content addresses of one login: `url` the bundles' base, `hash` the catalogs' base; an empty `hash` means
// that the server asks for no hot update.
struct CDNAddress {
  std::string url;
  std::string hash;
};

struct ServerConfigData {
  CDNAddress normal;
  CDNAddress tester;  // for accounts of type "3"
  // The login reply's "configData" object; a missing or malformed member leaves its field empty.
  static ServerConfigData Parse(const std::string& json);
};

namespace ContentAddress {
// Filled by login from its reply; the hot update reads them when it starts.
inline ServerConfigData serverConfigData;
inline std::string accountType;
// The record that applies to the logged-in account: `tester` for the account type "3" exactly.
const CDNAddress& Chosen();
}  // namespace ContentAddress

namespace AddressablePath {
inline const std::string ServerBuild = "ServerData";
// A loopback address that nothing listens on, so that an unrewritten request fails at once.
inline const std::string staticPrefix = "http://127.0.0.1:1/ServerData/";
inline std::string RemoteLoadPath = staticPrefix;
// The remote catalog's address without ".json"/".hash".
inline std::string CatalogAddress() { return RemoteLoadPath + "catalog"; }
}  // namespace AddressablePath

namespace AddressablesExt {
inline bool CustomNet = false;
inline std::string VersionURL;
inline std::string AddressURL;
inline const std::string OldUrl = AddressablePath::staticPrefix;
// Sets both addresses and installs the request editor (once; later calls only replace the addresses).
void SetCustomAddress(const std::string& _addressUrl, const std::string& _versionUrl);
// Catalog files (".json", ".hash") go to VersionURL, everything else to AddressURL.
void EditWebRequestURL(std::string& url);
void Reset();
}  // namespace AddressablesExt

class AACacheInitTool : public Component {
 public:
  // Adds the tool to the never-destroyed object once per process; its start runs the start-up sequence.
  static void Begin();
  // Whether the start-up sequence has ended (the transform is installed).
  static bool Ready();
  static std::set<std::string>& _bundleCacheSet();
  static inline const std::string WWWProtoHead;
  // The internal id to load a location from: the local copy of a shipped bundle, else its own.
  static std::string Transform(const ResourceLocation& location);
  static Routine StartUp();
  // Forgets the process's start-up (tests).
  static void Reset();

 protected:
  void Start() override;
};
