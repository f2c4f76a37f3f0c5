// The local caches of loaded objects: by key, process-wide, hanging off ResInstance. They let the battle find its
// models and effects by name and keep the player's own line-up models loaded between battles.
//
// ResDict: objects by key with a companion dictionary of animator controllers; a value may be empty (a missing
// built-in model is remembered as missing). GameObjectContainer: the group of objects loaded for one model address.
// CacheComplexRes: the own-role cache in two generations: a young one emptied after every battle, and permanent
// groups that the start-up preload fixes for the rest of the process.
//
// An object's name is the file part of its key without the extension, with the white space at both ends removed
// ("Effects/common/hurt2.prefab" is "hurt2").
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Routine.h"
#include "resources/AssetLoading.h"
#include "resources/TextureDict.h"

class ResDict {
 public:
  virtual ~ResDict() = default;
  virtual bool HasKey(const std::string& s) const { return objects.count(s) > 0; }
  GameTool::Loaded Get(const std::string& s) const;
  void Set(const std::string& s, GameTool::Loaded go) { objects[s] = std::move(go); }
  // Every object entry of `dict`, then its controllers, replacing entries under the same keys.
  void CopyFrom(const ResDict& dict);
  void Clear();
  // The number of entries, then every key, a line each.
  std::string ToS() const;
  size_t Count() const { return objects.size(); }

  std::unordered_map<std::string, GameTool::Loaded> objects;
  std::unordered_map<std::string, GameTool::Loaded> animCache;
};
using ResDictPtr = std::shared_ptr<ResDict>;

struct GameObjectContainer {
  std::vector<GameTool::Loaded> gos;
  static GameObjectContainer FromSingleGameObject(GameTool::Loaded go) { return {{std::move(go)}}; }
  // Each object under its name.
  void CopyTo(ResDict& dict) const;
};

// The object's name as the caches file it.
std::string TrimmedName(const GameTool::Loaded& go);

class CacheComplexRes {
 public:
  // The young level; an empty one is first refilled from the permanent level.
  ResDict& Young();
  const ResDictPtr& YoungPtr();
  bool HasKey(const std::string& s);
  GameTool::Loaded Item(const std::string& s);
  // The group under `s` (young first, then permanent), or an empty group that is not stored.
  GameObjectContainer GetGroup(const std::string& s) const;
  void SetGroup(const std::string& s, GameObjectContainer goc) { youngContainer[s] = std::move(goc); }
  void ClearYoungContainer() { youngContainer.clear(); }
  // Makes the young groups permanent; the young container keeps them too.
  void ResetPermContainer();
  ResDict& Perm() { return perm; }
  // Every entry of the young level, then of the permanent one.
  void CopyAllTo(ResDict& dict);

  // A built-in model by name into `dict` (from the own-role cache when it holds it); a missing one is remembered
  // as missing.
  static void LoadAndCheckCache(ResDict& dict, const std::string& prefix, const std::string& key);

  // A remote role model by name ("M1001") into the own-role cache and `dict`.
  static Routine LoadAllAndCheckCacheAddressableAsync(ResDictPtr dict, std::string prefix, std::string key);
  // Every object filed under `label`, under `cachePrefix` + its name, into the young level and `dict`; the label
  // itself names the first in `dict`.
  static Routine LoadAllFX(ResDictPtr dict, std::string label, std::string cachePrefix);

  ResDictPtr young = std::make_shared<ResDict>();
  ResDict youngPre, perm;

 private:
  ResDict& YoungPre() { return youngPre; }

 public:
  std::unordered_map<std::string, GameObjectContainer> permContainer, youngContainer;
};

class ResInstance {
 public:
  static ResInstance& instance();
  CacheComplexRes& cacheResMyRole() { return cacheResMyRole_; }
  // The common effects (labels "FxAllLoad" and "CharactorBase"); empty until the first battle preload, and again
  // after the doll house frees its memory.
  ResDictPtr cacheResCommon;
  // The process-wide battle dictionary: the battle finds its preloaded models and effects here by name.
  ResDictPtr fxs = std::make_shared<ResDict>();
  // Permanent textures (consulted first by the platform strategy; nothing fills them) and ordinary ones, which
  // the doll house empties to free memory.
  TextureDict permTextureDict, textureDict;
  // Built-in screen templates under "UIPrefab/" + name; read before such a template is loaded.
  ResDict cacheResBattleUI;
  // The doll house's furniture templates under the model id; made by the landing steps or the doll house's own
  // loading screen, whichever comes first.
  ResDictPtr dollHouse;
  // The base character template of the battle's teams; empty until the first team is built.
  const GameTool::Loaded& baseCharator() const { return baseCarator_; }
  // Loads it (the routine ends once it is known, also when nothing arrived).
  static Routine CacheBaseCharator();
  // Forgets every cache (tests).
  static void Reset();

 private:
  CacheComplexRes cacheResMyRole_;
  GameTool::Loaded baseCarator_;
};
