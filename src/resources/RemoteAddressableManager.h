// The book of remote asset handles. Every object, texture and animator controller that the game loads from the
// remote asset system is recorded here by name and kind, so that it stays loaded while it is used and is let go
// by per-kind caps (least recently used first) or at the points where a whole kind is no longer needed (a scene
// load, leaving the doll house, closing a screen that owns transformation models).
//
// An entry is never released while younger than 3 s of game time: eviction then only drops it from the books.
// A capped list may hold cap + 1 entries after an add, since one entry leaves per add, before the new one joins.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"

namespace RemoteAddressableManager {

struct CacheLevel {
  int CACHE_LEVEL_1;     // big-show character models
  int CACHE_LEVEL_2;     // skill effects
  int CACHE_LEVEL_3;     // chapter backgrounds that the gate-select screen keeps in its own list
  int CACHE_LEVEL_4;     // transformation models
  int CACHE_CHARACTOR;   // role sub-models
  int CACHE_SUIT;        // suit models
  int CACHE_UI;          // remote screen templates from which ReleaseUIPrefab releases
  int CACHE_SKILL;       // kept for the levels' tables; no rule reads it
  int CACHE_TEX;         // ordinary remote textures from which ReleaseTex releases
  int CACHE_BATTLE_MAX;  // battle models over which one is flagged
  bool CACHE_L2_ENABLED;
  const char* name;
};

inline constexpr CacheLevel Low{1, 2, 3, 4, 6, 6, 6, 10, 5, 0, false, "LOW"};
inline constexpr CacheLevel Middle{3, 5, 8, 10, 12, 12, 10, 25, 35, 230, true, "MIDDLE"};
inline constexpr CacheLevel High{25, 40, 50, 50, 40, 60, 30, 60, 800, 700, true, "HIGH"};
// The level in force: High unless login picks Middle.
inline CacheLevel Current = High;

enum class ResType {
  BIGSHOW = 0,
  SUIT = 1,
  SKILL = 2,
  UIPREFAB = 3,
  TEXTURE2D = 4,
  DOLLHOUSE = 5,
  HENSHIN = 6,
  SUBMODEL = 7
};

struct RemoteHandle;
using Entry = std::shared_ptr<RemoteHandle>;
using EntryList = std::vector<Entry>;

// One recorded load.
struct RemoteHandle {
  AssetHandle handle;
  bool isReleased = false;
  std::string name;
  float loadingTime = 0;  // game seconds when recorded; 0 where the add does not set it
  std::string key;        // owner of a transformation model: the screen class that loaded it
  bool markedToBeRelease = false;

  static Entry Create(std::string name, AssetHandle handle);
  // Releases and leaves `container` only when at least 3 s old and not yet released.
  void Release(EntryList& container);
  void ReleaseAndRemove(EntryList& container);
  void ReleaseNotRemove();
  void MarkToBeRelease() { markedToBeRelease = true; }
  // Not released, done, and still held by the asset system.
  bool IsValid() const;
  // The loaded object, or null.
  Ptr<LoadedAsset> Result() const { return handle.Result(); }
};

// The books, open for the front-end's look-ups and for tests.
struct Books {
  EntryList remoteCharactorForBigShow, remoteCharactorForSuit, remoteCharactorForSubModel,
      remoteCharactorForBattleModel, remoteSkill, remoteCharactorForHenshin, remoteUIPrefabs, remoteDollHousePrefabs;
  std::map<std::string, Entry> cachedGameObjects;
  EntryList remoteUIAnims;
  std::map<std::string, Entry> cachedUIAnims;
  EntryList remoteTex;
  std::map<std::string, Entry> cachedRemoteTex;
  std::map<std::string, Entry> PermCachedRemoteTex;
  EntryList remoteTexDollHouse;
  Entry dollHouseCachingHandle;
};
Books& books();
// Forgets every entry without releasing (a new session of the client in tests).
void Reset();

Entry Add(ResType resType, const std::string& name, const AssetHandle& handle);
Entry AddCharactorBigShow(const std::string& name, const AssetHandle& handle);
Entry AddCharactorSuit(const std::string& name, const AssetHandle& handle);
Entry AddCharactorSubModel(const std::string& name, const AssetHandle& handle);
Entry AddCharactorBattleModel(const std::string& name, const AssetHandle& handle);
Entry AddCharactorHenshin(const std::string& name, const AssetHandle& handle, const std::string& manageKey);
Entry AddSkill(const std::string& name, const AssetHandle& handle);
Entry AddUIPrefab(const std::string& name, const AssetHandle& handle);
Entry AddDollHousePrefab(const std::string& name, const AssetHandle& handle);
Entry AddTexture2D(const std::string& name, const AssetHandle& handle);
Entry AddTexture2DPerm(const std::string& name, const AssetHandle& handle);
Entry AddTexture2DDollHouse(const std::string& name, const AssetHandle& handle);
Entry AddUIAnims(const std::string& name, const AssetHandle& handle);
// A new entry recorded nowhere; the caller keeps it in dollHouseCachingHandle.
Entry GetTexArrCacheManager(const std::string& name, const AssetHandle& handle);

// The entry already recorded under `name` (moved to the recent end of `list`), or null.
Entry CheckLRU(const std::string& name, EntryList& list, const AssetHandle& newHandle);
void BringTopLRUSuit(const std::string& name);
// One of the two newest skill entries when it carries `name`.
Entry LastSkill(const std::string& name);
// The loaded object recorded under `name` while its handle is done and held.
Ptr<LoadedAsset> FetchGameObjectInCache(const std::string& name);

void ClearHenshinObjectByKey(const std::string& key);
void ReleaseUIPrefab();
void ReleaseTex();
void ReleaseDollHousePrefabs();

// Lists that a screen keeps itself.
void AddHandle(EntryList& list, const std::string& path, const AssetHandle& handle);
void ReleaseAll(EntryList& remoteHandles);

}  // namespace RemoteAddressableManager
