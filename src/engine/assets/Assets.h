// The remote asset system. Content comes in bundles that catalogs describe; a catalog maps keys and labels to
// typed locations with sizes and dependencies. One catalog is built into the program with the bundles that ship
// with it; a remote catalog (named by the built-in one) can replace it at run time, and the bundles it names are
// downloaded into a disk cache that only complete, hash-checked bundles enter.
//
// Files. Under Assets::RuntimePath() (the built-in content, Paths::BuiltinFolder()):
//   catalog.json       the built-in catalog (optional: without it nothing ships with the program)
//   <bundle files>     shipped bundles, and assets kept as files of their own
// A remote catalog at address A (named by the built-in catalog or set with SetRemoteCatalog) is the pair
// A + ".json" (the catalog) and A + ".hash" (its version: the SHA-256 of the .json's bytes in lower-case
// hexadecimal, or at least its first 32 digits). Updated catalogs are kept in the data folder under
// assets/catalogs/, downloaded bundles under assets/bundles/<bundle name>/<hash>. Relative bundle addresses start
// at the catalog's own folder.
//
// Catalog (.json), in one of two forms. The list form:
//   { "id": "main",                              names the catalog in checks and updates
//     "remoteCatalog": "http://host/ServerData/catalog_main",   optional; the address without ".json"/".hash"
//     "bundles": [ { "name": "ui/common.bundle",  the bundle's primary key
//                    "url": "http://host/ServerData/ui_common.bundle",  where it is fetched from (its internal id)
//                    "size": 1234, "hash": "<sha-256 of the bundle file>", "deps": ["shared.bundle"] } ],
//     "assets":  [ { "key": "Res/bg.png", "type": "Texture2D", "bundle": "ui/common.bundle",
//                    "path": "bg.png",               the entry inside the bundle (default: the key)
//                    "labels": ["CollCards"] } ] }
// The map form, which the content build writes:
//   { "bundles": { "<group>": { "file": "icons_3f2a.bundle", "size": 1234, "hash": "<sha-256>" } },
//     "assets":  { "<key>": { "location": "icons_3f2a.bundle#bundle/Icos/Props/101.png",   bundle file and entry,
//                             or "builtin/UI/login.png" for a file of its own under the runtime path,
//                             "hash": "<sha-256 of the asset's file>", "size": 99,
//                             "deps": ["<keys of assets whose bundles it needs too>"] } },
//     "labels":  { "<label>": ["<keys filed under it>"] } }
//   A bundle's primary key is its file name; an asset's type follows its file's extension (.png and .jpg
//   "Texture2D", .wav, .ogg and .mp3 "AudioClip", .json, .txt and .xml "TextAsset", .glb "Model").
//
// Bundle: a zip archive; each entry is one asset's file under its "path". A bundle's dependencies are loaded
// before it and stay loaded while it is.
//
// Everything runs on the main loop: operations finish in HostLoop::Pump and their callbacks run there.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"

// Where a resource is: the bundle's or asset's primary key, the internal id to load it from, its type, and the
// primary keys of the bundles it needs.
struct ResourceLocation {
  std::string primaryKey;
  std::string internalId;
  std::string type;
  bool isBundle = false;
  int64_t size = 0;
  std::vector<std::string> dependencies;
};

namespace Assets {

// The built-in content folder of the asset system: Paths::BuiltinFolder() unless set.
std::string RuntimePath();
void SetRuntimePath(std::string path);
// The remote catalog's address without ".json"/".hash", when the built-in catalog names none (set before
// Initialize; it may begin with the placeholder base address that the request editor rewrites).
void SetRemoteCatalog(std::string address);

// Loads the built-in catalog and any remote catalog updated in an earlier run. Later calls answer the first handle.
AssetHandle Initialize();
// Fetches each remote catalog's version file; Texts() lists the catalogs whose version differs from the one held.
AssetHandle CheckForCatalogUpdates();
// Downloads the listed catalogs (all that the last check found when `ids` is empty), checks each against its
// version, keeps it in the data folder and uses it from now on.
AssetHandle UpdateCatalogs(std::vector<std::string> ids = {});

// The locations that `key` (an asset key or a label) resolves to, newest catalog first; empty when unknown.
std::vector<ResourceLocation> Locate(const std::string& key, const std::string& type = "");
// Every asset key that the catalogs held locate, newest catalog first; only those of one remote catalog when
// `catalogId` is given (the ids that CheckForCatalogUpdates and UpdateCatalogs answer).
std::vector<std::string> Keys(const std::string& catalogId = "");
// Bytes still to download for the assets under these keys or labels and their dependencies.
int64_t DownloadSize(const std::vector<std::string>& keys);
// The same as an operation (Size()); it fails when an asset lies in a bundle that its catalog does not list.
AssetHandle GetDownloadSize(const std::vector<std::string>& keys);
// Downloads (into the cache) every bundle that these keys need; PercentComplete moves from 0 to 1.
AssetHandle DownloadDependencies(const std::vector<std::string>& keys);

// One asset. A key that no catalog holds ends done with no result (and an info line); so does a failed bundle.
AssetHandle Load(const std::string& key, const std::string& type = "");
// Every asset whose key is `keyOrLabel` or that carries it as a label, optionally of one type.
AssetHandle LoadAll(const std::string& keyOrLabel, const std::string& type = "");
// A scene (any asset: the activator reads it): the handle completes with the scene's file and everything it
// needs loaded; ActivateScene then hands it to the scene activator.
AssetHandle LoadScene(const std::string& key);
bool ActivateScene(const AssetHandle& scene);
void SetSceneActivator(std::function<void(const LoadedAsset&)> activator);
// An activator for the scenes whose key begins with `prefix`, asked before the general one; a second one for the
// same prefix replaces the first.
void AddSceneActivator(const std::string& prefix, std::function<void(const LoadedAsset&)> activator);

// The two hooks: turn a location into the internal id to load from, and edit every outgoing web request's address.
void SetLocationTransform(std::function<std::string(const ResourceLocation&)> transform);
void SetWebRequestEditor(std::function<void(std::string& url)> editor);

// Turns a loaded file of `type` into an object (LoadedAsset::object). A loader that touches nothing but its bytes
// may run on the file thread (`anyThread`), as the built-in picture decoder does; others run on the main loop.
void RegisterType(const std::string& type, std::function<std::shared_ptr<void>(const std::string& bytes)> loader,
                  bool anyThread = false);
// The type of an asset by its file's extension, in any case (see the catalog forms above); empty for others.
std::string TypeOfFile(const std::string& name);
// The object that the registered loader of `type` makes of `bytes`; null without a loader.
std::shared_ptr<void> MakeObject(const std::string& type, const std::string& bytes);

// Why `text` is no catalog that reads, in either form, with relative bundle addresses under `base`; empty when it
// reads. A downloaded catalog is read the same way.
std::string CatalogError(const std::string& text, const std::string& base);

// Called with the key of every load that no catalog can serve (the scripted player fails on an unexpected one).
// Kept across Reset.
void SetMissHook(std::function<void(const std::string& key)> hook);
// Lets go of the decoded pixels of every loaded picture that keeps its file, leaving its size: whoever needs them
// again decodes them from the file. For a place that shows none of what was loaded before it (a fight); the bytes
// let go.
size_t LetGoOfPicturePixels();
// Operations not yet done (the scripted player waits for 0) and bundles held in memory.
int InFlight();
int LoadedBundles();
// Forgets every catalog, bundle and hook (tests; the scripted player's restart).
void Reset();

}  // namespace Assets
