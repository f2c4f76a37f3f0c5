/*
 * Books every loaded asset handle under its name and decides when its hold on the asset ends. The
 * adds append to per-kind lists whose front is the least recently used entry, and most also point
 * a shared name map at the new entry, which the look-ups read. Capped kinds make room as they add,
 * while screen templates, textures and doll-house content wait for their release functions. The
 * name map is shared between kinds and separate from the lists, so a change to one usually needs a
 * matching change to the other.
 */
#include "resources/RemoteAddressableManager.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace RemoteAddressableManager {

namespace {

// Built on first use, so the books exist whichever file asks for them first.
Books& B() {
  static Books b;
  return b;
}

void EraseFrom(EntryList& list, const Entry& e) {
  auto it = std::find(list.begin(), list.end(), e);
  if (it != list.end()) list.erase(it);
}

// Matches by raw address because a member function has only `this`, not the shared pointer that
// the list holds.
void EraseSelf(EntryList& list, const RemoteHandle* self) {
  auto it = std::find_if(list.begin(), list.end(), [self](const Entry& e) { return e.get() == self; });
  if (it != list.end()) list.erase(it);
}

bool Contains(const EntryList& list, const Entry& e) { return std::find(list.begin(), list.end(), e) != list.end(); }

// Empties the name's value in the object map, whichever entry it held: a name dropped from the books is
// loaded afresh when next asked for.
void ClearName(const Entry& e) {
  // The key stays with a null value, which is why look-ups test the entry as well as the iterator.
  auto it = B().cachedGameObjects.find(e->name);
  if (it != B().cachedGameObjects.end()) it->second = nullptr;
}

// Lets the least recently used entry go once the list is over its cap: released when old enough, else only
// taken out of the books, its asset left loaded.
void Evict(EntryList& list, int cap) {
  // With a cap of 3, an add that finds 3 entries removes nothing and makes 4; the next finds 4,
  // drops one and makes 4 again.
  if (static_cast<int>(list.size()) <= cap) return;
  // A copy, not a reference: Release may erase the list's own pointer, and the entry is still
  // needed afterwards.
  Entry head = list.front();
  head->Release(list);
  if (Contains(list, head)) {
    ClearName(head);
    EraseFrom(list, head);
  }
}

// The newest entry joins at the back, which keeps the front the least recently used for Evict. The
// map keeps one entry a name, so a repeated name answers with its latest load while the earlier
// entry stays in its list.
Entry Record(EntryList& list, const std::string& name, const AssetHandle& handle, float loadingTime) {
  Entry e = RemoteHandle::Create(name, handle);
  e->loadingTime = loadingTime;
  list.push_back(e);
  B().cachedGameObjects[name] = e;
  return e;
}

Entry AddCharacter(EntryList& list, int cap, const std::string& name, const AssetHandle& handle) {
  // Asked before Evict, so that loading a model already on the books does not push another one
  // out.
  if (Entry known = CheckLRU(name, list, handle)) return known;
  Evict(list, cap);
  return Record(list, name, handle, Time::time());
}

// Accepts null because ClearName leaves null values in the name map.
bool DoneAndHeld(const Entry& e) { return e && e->handle.IsDone() && e->handle.IsValid(); }

}  // namespace

Entry RemoteHandle::Create(std::string name, AssetHandle handle) {
  auto e = std::make_shared<RemoteHandle>();
  e->name = std::move(name);
  e->handle = std::move(handle);
  return e;
}

void RemoteHandle::Release(EntryList& container) {
  // An entry recorded at 10.0 s is refused at 12.9 s and let go from 13.0 s on. A refused entry
  // also stays in the container, which is how Evict and ClearHenshinObjectByKey can tell that
  // nothing was released.
  if (Time::time() - loadingTime < 3 || isReleased) return;
  isReleased = true;
  handle.Release();
  // Must stay the last statement: the container may hold the last pointer to this entry, and
  // erasing it then destroys the object.
  EraseSelf(container, this);
}

// Pays no heed to age, and leaves the container even when the handle had been released earlier.
void RemoteHandle::ReleaseAndRemove(EntryList& container) {
  if (!isReleased) {
    isReleased = true;
    handle.Release();
  }
  EraseSelf(container, this);
}

// For callers that walk the list and empty it themselves; erasing here would invalidate their
// loop. It has no age test.
void RemoteHandle::ReleaseNotRemove() {
  if (isReleased) return;
  isReleased = true;
  handle.Release();
}

bool RemoteHandle::IsValid() const { return !isReleased && handle.IsDone() && handle.IsValid(); }

Books& books() { return B(); }
void Reset() { B() = Books{}; }

// Only a finished, unreleased entry counts as known; one still loading gives null, and the caller
// then records the new load separately.
Entry CheckLRU(const std::string& name, EntryList& list, const AssetHandle& newHandle) {
  auto it = B().cachedGameObjects.find(name);
  if (it == B().cachedGameObjects.end() || !it->second || !it->second->IsValid()) return nullptr;
  Entry known = it->second;
  // The name may belong to an entry of another kind's list, which is not moved into this one.
  if (Contains(list, known)) {
    EraseFrom(list, known);
    list.push_back(known);
  }
  if (known->handle == newHandle) return known;
  // A different handle for the same name is a hold of its own, so it gets an entry through which
  // it can be released later. The map and the return value keep to the known entry.
  Entry second = RemoteHandle::Create(name, newHandle);
  second->loadingTime = Time::time();
  list.push_back(second);
  return known;
}

Entry AddCharactorBigShow(const std::string& name, const AssetHandle& handle) {
  return AddCharacter(B().remoteCharactorForBigShow, Current.CACHE_LEVEL_1, name, handle);
}
Entry AddCharactorSuit(const std::string& name, const AssetHandle& handle) {
  return AddCharacter(B().remoteCharactorForSuit, Current.CACHE_SUIT, name, handle);
}
Entry AddCharactorSubModel(const std::string& name, const AssetHandle& handle) {
  return AddCharacter(B().remoteCharactorForSubModel, Current.CACHE_CHARACTOR, name, handle);
}

Entry AddCharactorBattleModel(const std::string& name, const AssetHandle& handle) {
  EntryList& list = B().remoteCharactorForBattleModel;
  if (Entry known = CheckLRU(name, list, handle)) return known;
  // Over the cap one battle model is flagged; the battle's clean-up decides what leaves.
  if (static_cast<int>(list.size()) > Current.CACHE_BATTLE_MAX) list[Current.CACHE_BATTLE_MAX]->MarkToBeRelease();
  return Record(list, name, handle, Time::time());
}

// Skips CheckLRU, so each load has its own entry and owner key, and two screens showing the same
// model can give it up separately.
Entry AddCharactorHenshin(const std::string& name, const AssetHandle& handle, const std::string& manageKey) {
  Evict(B().remoteCharactorForHenshin, Current.CACHE_LEVEL_4);
  Entry e = Record(B().remoteCharactorForHenshin, name, handle, Time::time());
  e->key = manageKey;
  return e;
}

Entry AddSkill(const std::string& name, const AssetHandle& handle) {
  Evict(B().remoteSkill, Current.CACHE_LEVEL_2);
  // With a recorded time of 0, the age test in Release compares the game clock itself with 3 s,
  // not the time since this load.
  return Record(B().remoteSkill, name, handle, 0);
}

Entry AddUIPrefab(const std::string& name, const AssetHandle& handle) {
  return Record(B().remoteUIPrefabs, name, handle, 0);
}
Entry AddDollHousePrefab(const std::string& name, const AssetHandle& handle) {
  return Record(B().remoteDollHousePrefabs, name, handle, 0);
}

// The list keeps every load while the map keeps the latest of each name, so the two sizes can
// differ.
Entry AddTexture2D(const std::string& name, const AssetHandle& handle) {
  Entry e = RemoteHandle::Create(name, handle);
  B().remoteTex.push_back(e);
  B().cachedRemoteTex[name] = e;
  return e;
}
// Stands in the permanent map alone, which none of the release functions here walk.
Entry AddTexture2DPerm(const std::string& name, const AssetHandle& handle) {
  Entry e = RemoteHandle::Create(name, handle);
  B().PermCachedRemoteTex[name] = e;
  return e;
}
// Has no name map, so it cannot be found by name; ReleaseDollHousePrefabs lets it go.
Entry AddTexture2DDollHouse(const std::string& name, const AssetHandle& handle) {
  Entry e = RemoteHandle::Create(name, handle);
  B().remoteTexDollHouse.push_back(e);
  return e;
}
Entry AddUIAnims(const std::string& name, const AssetHandle& handle) {
  Entry e = RemoteHandle::Create(name, handle);
  B().remoteUIAnims.push_back(e);
  B().cachedUIAnims[name] = e;
  return e;
}
Entry GetTexArrCacheManager(const std::string& name, const AssetHandle& handle) {
  return RemoteHandle::Create(name, handle);
}

Entry Add(ResType resType, const std::string& name, const AssetHandle& handle) {
  switch (resType) {
    case ResType::BIGSHOW:
      return AddCharactorBigShow(name, handle);
    case ResType::SUIT:
      return AddCharactorSuit(name, handle);
    case ResType::SKILL:
      return AddSkill(name, handle);
    case ResType::UIPREFAB:
      return AddUIPrefab(name, handle);
    case ResType::DOLLHOUSE:
      return AddDollHousePrefab(name, handle);
    case ResType::SUBMODEL:
      return AddCharactorSubModel(name, handle);
    case ResType::TEXTURE2D:
    case ResType::HENSHIN:
      // These kinds have their own add functions; a transformation model also needs its owner's
      // key, which this signature cannot carry.
      return nullptr;
  }
  return nullptr;
}

void BringTopLRUSuit(const std::string& name) {
  auto it = B().cachedGameObjects.find(name);
  if (it == B().cachedGameObjects.end() || !it->second || !it->second->IsValid()) return;
  EntryList& suits = B().remoteCharactorForSuit;
  if (!Contains(suits, it->second)) return;
  Entry e = it->second;
  EraseFrom(suits, e);
  suits.push_back(e);
}

// Looks no further back than two: with a, b, c recorded in that order, c and b are found and a is
// not. The entry may still be loading.
Entry LastSkill(const std::string& name) {
  const EntryList& skills = B().remoteSkill;
  if (!skills.empty() && skills.back()->name == name) return skills.back();
  if (skills.size() >= 2 && skills[skills.size() - 2]->name == name) return skills[skills.size() - 2];
  return nullptr;
}

// Null means either an unknown name or a load that has not finished.
Ptr<LoadedAsset> FetchGameObjectInCache(const std::string& name) {
  auto it = B().cachedGameObjects.find(name);
  if (it == B().cachedGameObjects.end() || !DoneAndHeld(it->second)) return nullptr;
  return it->second->Result();
}

void ClearHenshinObjectByKey(const std::string& key) {
  EntryList& list = B().remoteCharactorForHenshin;
  // Collected first, because releasing an entry erases it from the list being walked.
  EntryList owned;
  for (const Entry& e : list)
    if (e->key == key) owned.push_back(e);
  for (const Entry& e : owned) {
    e->Release(list);
    if (Contains(list, e)) {
      ClearName(e);
      EraseFrom(list, e);
    }
  }
}

void ReleaseUIPrefab() {
  EntryList& list = B().remoteUIPrefabs;
  // Counts entries, loading ones included. At High, 29 entries are left alone; of 30 with 2 still
  // loading, 28 are released and the 2 stay booked for a later call.
  if (static_cast<int>(list.size()) < Current.CACHE_UI) return;
  EntryList loading;
  for (const Entry& e : list) {
    if (!e->handle.IsDone()) {
      loading.push_back(e);
      continue;
    }
    e->ReleaseNotRemove();
    ClearName(e);
  }
  list = std::move(loading);
  for (const Entry& e : B().remoteUIAnims)
    if (DoneAndHeld(e)) e->ReleaseNotRemove();
  B().remoteUIAnims.clear();
  B().cachedUIAnims.clear();
}

void ReleaseTex() {
  // The threshold counts distinct names, but the loop below goes through every load: a picture
  // loaded ten times counts once and has all ten handles visited.
  if (static_cast<int>(B().cachedRemoteTex.size()) < Current.CACHE_TEX) return;
  for (const Entry& e : B().remoteTex)
    if (e->handle.IsDone()) e->ReleaseNotRemove();
  B().remoteTex.clear();
  B().cachedRemoteTex.clear();
}

// Has no threshold: each call empties both doll-house lists and blanks the prefabs' names, so the
// next visit loads them afresh.
void ReleaseDollHousePrefabs() {
  for (const Entry& e : B().remoteDollHousePrefabs) {
    if (!e->isReleased && DoneAndHeld(e)) e->ReleaseNotRemove();
    ClearName(e);
  }
  B().remoteDollHousePrefabs.clear();
  for (const Entry& e : B().remoteTexDollHouse)
    if (!e->isReleased && DoneAndHeld(e)) e->ReleaseNotRemove();
  B().remoteTexDollHouse.clear();
}

void AddHandle(EntryList& list, const std::string& path, const AssetHandle& handle) {
  list.push_back(RemoteHandle::Create(path, handle));
}

// Entries made by AddHandle never enter the name map, so there is no name to clear here.
void ReleaseAll(EntryList& remoteHandles) {
  for (const Entry& e : remoteHandles)
    if (e->handle.IsDone()) e->ReleaseNotRemove();
  remoteHandles.clear();
}

}  // namespace RemoteAddressableManager
