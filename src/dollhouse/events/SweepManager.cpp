/*
 * Runs the event markers, the money tree and the mailbox of the shown house. Arriving records are
 * stored and routines then load and place their models, while OnSceneTap sends a tapped node to
 * its action by tag. Handling an event keeps its awards until the marker's own removal routine
 * calls CleanAward. Loading can outlast the manager, so the loading routines hold a Ref to it and
 * test it after a load. Whose house is shown and how the home is redrawn come through static
 * hooks, which may be unset and are tested before use.
 */
#include "dollhouse/events/SweepManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ReqDollHouseEvent.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/tree/CoinTree.h"
#include "dollhouse/tree/TreeRules.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/Model.h"
#include "engine/scene/TweenComponent.h"
#include "engine/scene/World.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {

Ref<SweepManager>& CurrentSweep() {
  static Ref<SweepManager> s;
  return s;
}

Ref<MangerPos>& CurrentSpots() {
  static Ref<MangerPos> s;
  return s;
}

// With no hook set the house counts as the player's own.
bool OwnShown() { return !SweepManager::ownHouse || SweepManager::ownHouse(); }
int64_t ShownOwner() { return SweepManager::shownPlayer ? SweepManager::shownPlayer() : 0; }

void ShowFirstAward(const Ptr<Award>& a) {
  if (a) MessageItemController::Get().Show({{a->type, a->itemId, a->num}});
}

// Removes the old child at once, so that a Find later in the same frame does not return it in
// place of its successor.
void DestroyChild(Node& parent, const std::string& name) {
  if (Node* old = parent.Find(name)) DestroyImmediate(Ref<Node>(old));
}

// A tap may hit any part of a model and OnSceneTap reads the tag of the part hit, so the whole
// subtree is tagged.
void TagAll(Node& n, const std::string& tag) {
  n.Walk([&tag](Node& c) { c.tag = tag; });
}

}  // namespace

// The marker.

void SweepGameObject::StartDestroy() { StartRoutine(Removal()); }

// Ends a handled marker: the bubble shows for destroyDelay, is hidden, and after kAfterBubble the
// award is paid and the marker destroyed. The marker may go away during either wait, hence the
// test after each.
Routine SweepGameObject::Removal() {
  Ref<SweepGameObject> self(this);
  co_await Seconds(destroyDelay);
  if (!self) co_return;
  if (paopaoObj) paopaoObj->SetActive(false);
  co_await Seconds(kAfterBubble);
  if (!self) co_return;
  if (SweepManager* m = SweepManager::Ins()) {
    // The marker leaves the list before it is destroyed; entries that are already empty are
    // dropped along with it.
    std::erase_if(m->objList, [this](const Ref<Node>& n) { return !n || n.get() == &node(); });
    m->CleanAward();
  }
  Destroy(Ref<Node>(&node()));
}

void SweepGameObject::LateUpdate() {
  if (!isChangeAlpha || !mr || mr->color.a <= 0) return;
  // The step is taken per frame and held at 0, where the test above ends the fade.
  mr->color.a = std::max(0.f, mr->color.a - kFadeStep);
}

// The spots.

MangerPos* MangerPos::Ins() { return CurrentSpots().get(); }

void MangerPos::Awake() {
  for (int k = 0; k < 5; ++k)
    if (Node* s = node().Find("pos" + std::to_string(k))) spots.emplace_back(s);
}

void MangerPos::Start() {
  for (int k = 0; k < 5; ++k) posKey[k] = TreeRules::SpotOf(k);
  // Published after posKey is filled, so whoever gets an instance from Ins() can already look up
  // spots.
  CurrentSpots() = Ref<MangerPos>(this);
}

void MangerPos::OnDestroy() {
  // Cleared only if it is still this object, since a newer one may have taken the place.
  if (CurrentSpots().get() == this) CurrentSpots() = {};
}

// Goes from event index through posKey to a node: index 2 takes spots[posKey[2]]. An index outside
// 0 to 4, or a key with no node, gives null.
Node* MangerPos::SpotFor(int index) const {
  auto it = posKey.find(index);
  if (it == posKey.end() || it->second < 0 || it->second >= int(spots.size())) return nullptr;
  return spots[it->second].get();
}

// The manager.

SweepManager* SweepManager::Ins() { return CurrentSweep().get(); }

Vec3 SweepManager::TreePos(int32_t houseType) { return houseType <= 1 ? Vec3(-9, 0, 7.3f) : Vec3(-14, 0, 12); }

float SweepManager::TreeScale(int32_t modelId) {
  static constexpr float k[] = {2.854007f, 2.319136f, 2.115982f, 2.04815f, 1.799853f};
  // Ids outside 1 to 5 use the nearest end: 0 gives 2.854007 and 9 gives 1.799853.
  return k[std::clamp(modelId, 1, 5) - 1];
}

float SweepManager::WaterHeight(int32_t modelId) {
  static constexpr float k[] = {2.5f, 3, 3, 4, 4.09f};
  return k[std::clamp(modelId, 1, 5) - 1];
}

void SweepManager::Awake() {
  CurrentSweep() = Ref<SweepManager>(this);
  objList.clear();
}

void SweepManager::Start() {
  for (const auto& root : World::Get().roots()) {
    if (!root) continue;
    // The root's own name is tested as well, because the mailbox may itself be a root; the first
    // match is kept.
    if (!mailbox) mailbox = Ref<Node>(root->name == "Mailbox" ? root.get() : root->FindDeep("Mailbox"));
    if (!Tree) Tree = Ref<Node>(root->name == "TreeAnchor" ? root.get() : root->FindDeep("TreeAnchor"));
  }
  if (mailbox) {
    objList.push_back(mailbox);
    emailEffect = Ref<Node>(mailbox->Find("emailEffect"));
    if (emailEffect) emailEffect->SetActive(false);
    TagAll(*mailbox, "Email");
    const int32_t type = MangeDollHouse::addressId;
    if (type > 1) {
      Vec3 p = mailbox->localPosition();
      // Only the depth changes with the house; address 1 keeps the position from the scene.
      p.z = type == 3 ? 12.33f : 11.85f;
      mailbox->SetLocalPosition(p);
    }
  }
  // The anchor is listed, not the model, so a model rebuilt under it while hidden stays hidden.
  if (Tree) objList.push_back(Tree);
  if (mailbox) StartRoutine(ArmMailbox());
}

// The mailbox model may arrive after Start, so this looks once a frame, for at most 600 frames,
// for a child other than the light. It then tags again, since the first tagging missed the new
// parts, and adds the colliders that let taps hit them.
Routine SweepManager::ArmMailbox() {
  constexpr int kFramesToWait = 600;
  for (int frame = 0; frame < kFramesToWait; ++frame) {
    if (!mailbox) co_return;
    for (const auto& child : mailbox->children())
      if (child && child->name != "emailEffect") {
        TagAll(*mailbox, "Email");
        AddMeshColliders(*child);
        co_return;
      }
    co_await NextFrame();
  }
}

void SweepManager::OnDestroy() {
  if (CurrentSweep().get() == this) CurrentSweep() = {};
}

void SweepManager::LateUpdate() {
  Camera* cam = Camera::main();
  if (waterQuad && cam) {
    Vec3 to = cam->node().position();
    // Aiming at the camera's position but at the drop's own height turns the drop about the
    // vertical axis without tilting it.
    to.y = waterQuad->position().y;
    waterQuad->LookAt(to);
  }
}

void SweepManager::SetSweepObjListVisible(bool visible) {
  for (const auto& n : objList)
    if (n) n->SetActive(visible);
}

void SweepManager::DrawHelpCount() {
  if (dTimes && helpCounter) helpCounter(fmt::format("{}/{}", dTimes->nowCount, dTimes->maxCount));
}

// The count and the red points are kept whatever the list holds: a tidy house still shows its watering drop, its
// mailbox light and a visitor's helps left.
void SweepManager::GetEventCallBack(std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                                    Ptr<DollHouseRedPointInfo> redPoint) {
  // During the guide the whole answer is dropped and the earlier records stay.
  if (guideRunning && guideRunning()) return;
  dTimes = std::move(invite);
  drp = std::move(redPoint);
  dei = std::move(events);
  DrawHelpCount();
  if (OwnShown()) {
    if (emailEffect) emailEffect->SetActive(true);
    if (redrawRedPoints) redrawRedPoints();
    // Set after the redraw so that this decides the light: on for either log or log1, off without
    // a red-point record.
    if (emailEffect) emailEffect->SetActive(drp && (drp->log || drp->log1));
  } else if (emailEffect) {
    emailEffect->SetActive(false);
  }
  // The watering drop depends on the new drp, so the tree is rebuilt. If its record has not come
  // yet, RequestTreeCallBack builds it later with drp already in place.
  if (dhTreeInfo) UpdateTreeState();
  if (!dei.empty()) StartRoutine(LoadMarkers(dei));
}

// The events are taken by value because dei may be replaced while the assets load. Both marker
// assets stay in effectList, so later calls go straight to spawning. Null events are skipped but
// still count in the index, which keeps each event on the spot of its place in the list.
Routine SweepManager::LoadMarkers(std::vector<Ptr<DollHouseEventInfo>> events) {
  Ref<SweepManager> self(this);
  if (effectList.size() < 2) {
    effectList.assign(2, nullptr);
    co_await GameTool::LoadRemoteAddressable(kGarbageMarker, GameTool::KeepIn(effectList[0]));
    if (!self) co_return;
    co_await GameTool::LoadRemoteAddressable(kRepairMarker, GameTool::KeepIn(effectList[1]));
    if (!self) co_return;
  }
  for (size_t k = 0; k < events.size(); ++k)
    if (events[k]) CreateSweepDetails(events[k], int(k));
}

void SweepManager::CreateSweepDetails(const Ptr<DollHouseEventInfo>& event, int index) {
  // Type 2 takes the repair marker at index 1, any other type the garbage marker at index 0.
  const Ptr<LoadedAsset>& tpl = effectList.size() < 2 ? nullptr : effectList[event->eventType == 2 ? 1 : 0];
  MangerPos* spots = MangerPos::Ins();
  Node* spot = spots ? spots->SpotFor(index) : nullptr;
  if (!tpl || !spot) {
    // The house has five spots; an event beyond them, or one without its marker, stays unshown.
    Log::w(fmt::format("house event {} has no marker or spot (index {})", event->eventId, index));
    return;
  }
  MangeDollHouse* m = MangeDollHouse::Instance();
  Ref<Node> go = GameTool::Spawn(tpl, m && m->floor ? m->floor.get() : nullptr);
  if (!go) return;
  go->SetParent(spot, false);
  go->SetLocalPosition({});
  go->name = std::to_string(event->eventId);
  go->SetLocalScale(Vec3(kMarkerScale, kMarkerScale, kMarkerScale));
  objList.push_back(go);
  Node* body = go->Find("body");
  if (!body) body = go.get();
  auto& bob = body->GetOrAddComponent<TweenPosition>();
  bob.from = Vec3(0, -kBobHeight, 0);
  bob.to = Vec3(0, kBobHeight, 0);
  bob.duration = kBobSeconds;
  bob.style = TweenStyle::PingPong;
  // Reset after the ends and the style are set, so the swing starts from the new `from`.
  bob.ResetToBeginning();
  bob.PlayForward();
  auto& marker = go->GetOrAddComponent<SweepGameObject>();
  marker.paopaoObj = Ref<Node>(go->FindDeep("paopao"));
  // Hidden until AfterHandle shows it.
  if (marker.paopaoObj) marker.paopaoObj->SetActive(false);
  Node* picture = go->FindDeep("qingjietu");
  if (picture) {
    // The picture and the parts it is drawn and hit by carry the event id.
    const std::string id = std::to_string(event->eventId);
    // OnSceneTap reads the event id back from the name of the part hit, so every node of the
    // picture needs both the name and the tag.
    picture->Walk([&id](Node& n) {
      n.name = id;
      n.tag = "Sweep";
    });
    marker.mr = Ref<Billboard>(picture->GetComponentInChildren<Billboard>(true));
  }
  go->SetActive(true);
  // The texture may arrive after the marker is gone, so the callback holds a Ref of its own and
  // not the marker.
  Ref<Billboard> bb = marker.mr;
  MangeDollHouse::LoadDollHouseTexture2D(std::string(MangeDollHouse::texturePath) + std::to_string(event->iconid),
                                         [bb](Ptr<Texture> t) {
                                           if (bb && t) bb->texture = t;
                                         });
}

// Returns true when the tap is used up, even if nothing came of it, and false only for a node with
// none of the four tags.
bool SweepManager::OnSceneTap(Node& hit) {
  if (hit.tag == "Sweep") {
    const std::string& name = hit.name;
    // std::stoll throws on text that is not a number, so a name with other characters ends the tap
    // here.
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) return true;
    const int64_t id = std::stoll(name);
    auto it = std::find_if(dei.begin(), dei.end(), [id](const auto& e) { return e && e->eventId == id; });
    // The part hit lies somewhere below the marker, so the search climbs until a node carries the
    // component.
    Node* parent = hit.parent();
    while (parent && !parent->GetComponent<SweepGameObject>()) parent = parent->parent();
    SweepGameObject* marker = parent ? parent->GetComponent<SweepGameObject>() : nullptr;
    // A newer list may no longer hold the event of a marker still in the scene.
    if (it == dei.end() || !marker) return true;
    const Ptr<DollHouseEventInfo> e = *it;
    if (OwnShown()) {
      if (e->eventType == 1) {
        HandleEvent(e, *marker);
      } else if (e->eventType == 2) {
        const int64_t eventId = e->eventId;
        // The owner cleans type 1 directly, but type 2 only leads to inviting friends. A visitor
        // below handles both types directly.
        MessageController::Get().Show(kRepairTitle, kRepairText, kInvite, kCancel,
                                      [eventId] {
                                        if (inviteFriends) inviteFriends(eventId);
                                      },
                                      {});
      }
      return true;
    }
    if (e->eventType != 1 && e->eventType != 2) return true;
    // Without an invite record no limit is known here and the request goes out.
    if (dTimes && dTimes->nowCount < 1) {
      MsgToastController::Show(kNoHelpsLeft);
      return true;
    }
    HandleEvent(e, *marker);
    return true;
  }
  if (hit.tag == "Tree") {
    if (OwnShown()) GoToTreeView();
    return true;
  }
  if (hit.tag == "Email") {
    if (OwnShown() && openLog) openLog();
    return true;
  }
  if (hit.tag == "Water") {
    // No ownership test: the request names the shown player, so a friend's tree can be watered as
    // well.
    RequestWatering();
    return true;
  }
  return false;
}

void SweepManager::ReadLog() {
  // Cleared before the redraw hook runs, so the red points are not drawn from the old flags.
  if (drp) drp->log = drp->log1 = false;
  if (emailEffect) emailEffect->SetActive(false);
  if (redrawRedPoints) redrawRedPoints();
}

void SweepManager::HandleEvent(const Ptr<DollHouseEventInfo>& event, SweepGameObject& marker) {
  // The answer brings only the awards, so the marker is remembered here; the Ref is empty if the
  // marker is destroyed before the answer.
  tmpSm = Ref<SweepGameObject>(&marker);
  ReqDollHouseEvent().HandleEvent({this, &SweepManager::AfterHandle}, event->eventId);
}

void SweepManager::AfterHandle(std::vector<Ptr<Award>> awards) {
  award = std::move(awards);
  // isCleaning is cleared by the marker's removal, so without a marker it must not be set.
  if (!tmpSm) return;
  isCleaning = true;
  if (tmpSm->paopaoObj) tmpSm->paopaoObj->SetActive(true);
  // The removal ends in CleanAward, which reads the `award` stored above.
  tmpSm->StartDestroy();
  tmpSm->isChangeAlpha = true;
}

void SweepManager::CleanAward() {
  isCleaning = false;
  // Without a first award neither the pop-up nor the count follows; with one, a shown 3/5 becomes
  // 2/5.
  if (award.empty() || !award.front()) return;
  ShowFirstAward(award.front());
  if (dTimes) --dTimes->nowCount;
  DrawHelpCount();
}

// The tree.

void SweepManager::RequestTreeCallBack(Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees) {
  // A null answer leaves the earlier tree and its previews in place.
  if (!tree) return;
  previeList = std::move(trees);
  dhTreeInfo = std::move(tree);
  UpdateTreeState();
}

void SweepManager::UpdateTreeState() { StartRoutine(BuildTree()); }

Routine SweepManager::BuildTree() {
  Ref<SweepManager> self(this);
  if (!Tree || !dhTreeInfo) co_return;
  // A later build replaces this one: only the newest record's model and effect stay.
  const int build = ++treeBuild_;
  // Both loads use this one record, even if dhTreeInfo is replaced between them.
  const Ptr<DollHouseTreeInfo> info = dhTreeInfo;
  DestroyChild(*Tree, "Tree_Tree");
  Tree->SetLocalPosition(TreePos(MangeDollHouse::addressId));
  GameTool::Loaded model, effect;
  co_await GameTool::LoadRemoteAddressable(kTreeModel + std::to_string(info->modelId) + kExt, GameTool::KeepIn(model));
  // If build 5 starts while build 4 is loading, build 4 finds treeBuild_ at 5 and stops before
  // touching the nodes.
  if (!self || !Tree || build != treeBuild_) co_return;
  DestroyChild(*Tree, "Tree_Tree");
  if (Ref<Node> go = model ? GameTool::Spawn(model, Tree.get()) : Ref<Node>()) {
    go->SetActive(true);
    go->name = "Tree_Tree";
    TagAll(*go, "Tree");
    go->SetLocalPosition({});
    const float s = TreeScale(info->modelId);
    go->SetLocalScale(Vec3(s, s, s));
    // The colliders let a tap hit the tree, and the tag set above sends it to the tree view.
    AddMeshColliders(*go);
  } else {
    Log::w(fmt::format("money tree model {} is missing", info->modelId));
  }
  DestroyChild(*Tree, "TreeEffect");
  // Model 2 in state 3 loads the effect named "LV2_3".
  co_await GameTool::LoadRemoteAddressable(fmt::format("{}LV{}_{}{}", kEffects, info->modelId, info->state, kExt),
                                           GameTool::KeepIn(effect));
  if (!self || !Tree || build != treeBuild_) co_return;
  DestroyChild(*Tree, "TreeEffect");
  if (Ref<Node> fx = effect ? GameTool::Spawn(effect, Tree.get()) : Ref<Node>()) {
    fx->name = "TreeEffect";
    fx->SetLocalPosition({});
    fx->SetActive(true);
  }
  // Read only after the loads, so a watering finished in the meantime does not bring the drop
  // back.
  if (drp && drp->watering) co_await AddWaterEffect("Water_Quad");
}

Routine SweepManager::AddWaterEffect(std::string name) {
  Ref<SweepManager> self(this);
  if (!Tree) co_return;
  GameTool::Loaded fx;
  co_await GameTool::LoadRemoteAddressable(kEffects + name + kExt, GameTool::KeepIn(fx));
  if (!self || !Tree) co_return;
  // The drop and the pouring effect share the child name "Water", so starting one removes the
  // other.
  DestroyChild(*Tree, "Water");
  Ref<Node> go = fx ? GameTool::Spawn(fx, Tree.get()) : Ref<Node>();
  if (!go) {
    Log::w("money tree effect " + name + " is missing");
    co_return;
  }
  go->name = "Water";
  go->SetLocalPosition({});
  go->SetActive(true);
  if (name == "Water_Quad") {
    waterQuad = go;
    const int32_t model = dhTreeInfo ? dhTreeInfo->modelId : 1;
    go->SetLocalPosition({0, WaterHeight(model), 0});
    go->SetLocalScale(Vec3(kDropScale, kDropScale, kDropScale));
    // Only the drop is tagged; the pouring effect does not ask for another watering when tapped.
    TagAll(*go, "Water");
  } else if (name == "Water") {
    waterQuad = {};
    Destroy(go, kWaterSeconds);
  }
}

void SweepManager::GoToTreeView() { CoinTreeController::Get().Show(); }

void SweepManager::RequestWatering() {
  ReqDollHouseEvent().Wartering({this, &SweepManager::AfterWatering}, ShownOwner());
}

void SweepManager::AfterWatering(Ptr<DollHouseTreeInfo> tree, Ptr<Award> got) {
  if (!tree) return;
  // The old record is saved before it is replaced, because WaterLater and the reveal compare the
  // two.
  old_dhTreeInfo = dhTreeInfo;
  dhTreeInfo = std::move(tree);
  wateAward = std::move(got);
  // Otherwise the rebuild at the end of WaterLater would add the drop again.
  if (drp) drp->watering = false;
  StartRoutine(AddWaterEffect("Water"));
  // Ownership is taken now, as another house may be shown by the time the wait is over.
  StartRoutine(WaterLater(OwnShown()));
}

// Waits as long as the pouring effect lasts, then shows the result and rebuilds the tree. For the
// owner, model 2 growing to 3 opens the reveal while 2 staying 2 gives a toast; a visitor gets the
// award instead.
Routine SweepManager::WaterLater(bool own) {
  Ref<SweepManager> self(this);
  co_await Seconds(kWaterSeconds);
  if (!self) co_return;
  if (own) {
    if (old_dhTreeInfo && dhTreeInfo && old_dhTreeInfo->modelId < dhTreeInfo->modelId && treeReveal)
      treeReveal(old_dhTreeInfo, dhTreeInfo);
    else
      MsgToastController::Show(kWatered);
  } else if (dhTreeInfo && wateAward) {
    ShowFirstAward(wateAward);
    // Emptied so that the same award is not shown again.
    wateAward = nullptr;
  }
  UpdateTreeState();
}

// Skipping works on the player's own tree only: a visited friend's record is never paid for or overwritten.
void SweepManager::SkipHarvestWait() {
  if (!OwnShown() || !dhTreeInfo || dhTreeInfo->farmLastTime <= 0) return;
  // The price is asked first, and the n shown in the dialog is the n sent with StopFarm. The skip
  // is requested only once the player confirms.
  ReqDollHouseEvent().GetStopFarmDiamondNum(
      {this, [this](int32_t n) {
         const Ptr<UserData> user = UserInstance::UserData();
         // An absent user record is treated like too few diamonds.
         if (!user || user->diamond < n) {
           MessageController::Get().ShowChargeDialog(kNoDiamonds, 0, kSkipOk, kNoDiamondsFallback);
           return;
         }
         MessageController::Get().Show(kSkipTitle, fmt::format("是否花费{}钻石,立即领取金币?", n), kSkipOk, kSkipCancel,
                                       {this,
                                        [this, n] {
                                          ReqDollHouseEvent().StopFarm({this,
                                                                        [this](Ptr<DollHouseTreeInfo> t) {
                                                                          // On a null answer the old record stays and the wait
                                                                          // goes on.
                                                                          if (!t) return;
                                                                          dhTreeInfo = std::move(t);
                                                                          MsgToastController::Show(kSkipDone);
                                                                          // The harvesting effect goes with the wait.
                                                                          UpdateTreeState();
                                                                          // Comes after the new record is stored, so the
                                                                          // pop-up can be refilled from it.
                                                                          CoinTreeController::Get().Refill();
                                                                        }},
                                                                       n);
                                        }},
                                       {});
       }});
}
