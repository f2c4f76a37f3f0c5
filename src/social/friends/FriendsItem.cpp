// The rows of the friends screen and the item-gift panel.
#include <algorithm>

#include "api/ReqDollHouse.h"
#include "api/ReqPlayerFriend.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/TweenComponent.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "social/OtherPlayerInfo.h"
#include "social/friends/FriendsView.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kGiftOn = "purple-button-small";
constexpr const char* kGiftOff = "nocolor-button-small";
constexpr const char* kNoSuchPlayer = "此人不存在";
constexpr const char* kNoHouse = "对方没有娃娃屋！";
constexpr float kSosPulseLow = 0.85f, kSosPulseHigh = 1.15f, kSosPulseSeconds = 0.5f;

// Accepts null, so callers can pass an outlet's get() without testing it.
void ShowActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// ---- a row ------------------------------------------------------------------------------------------------------

void FriendsItem::Awake() {
  // Bound once. The handlers look up mFriendInfo when clicked, so InitView can give the row
  // another record without binding again.
  rowBtn->OnClick({this, &FriendsItem::OnClickRow});
  battleBtn->OnClick({this, &FriendsItem::OnClickBattle});
  sendItemBtn->OnClick({this, &FriendsItem::OnClickSendItem});
  houseBtn->OnClick({this, &FriendsItem::OnClickDollHouse});
  getEnergyBtn->OnClick({this, &FriendsItem::OnClickGetEnergy});
  giveEnergyBtn->OnClick({this, &FriendsItem::OnClickGiveEnergy});
  addBtn->OnClick({this, &FriendsItem::OnClickAdd});
  rejectBtn->OnClick({this, &FriendsItem::OnClickReject});
  passBtn->OnClick({this, &FriendsItem::OnClickPass});
}

// Fills the row from a record and shows the actions that suit the tab. The record is held, not
// copied: the handlers write new states into it after a successful request, so a later InitView
// with the same record shows them. Without a record or a view the row stays as it was.
void FriendsItem::InitView(const Ptr<PlayerFriendInfo>& friendInfo, FriendsView* friendView, int clickType) {
  if (!friendInfo || !friendView) return;
  mFriendInfo = friendInfo;
  mFriendView = Ref<FriendsView>(friendView);
  const PlayerFriendInfo& f = *friendInfo;
  nameLabel->SetText(f.name);
  levelLabel->SetText("Lv." + std::to_string(f.level));
  // A record without a head keeps the template's empty picture.
  if (f.head > 0) head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(f.head));
  // Every action starts hidden; the tab shows its own.
  for (Button* b : {battleBtn.get(), getEnergyBtn.get(), giveEnergyBtn.get(), addBtn.get(), rejectBtn.get(),
                    passBtn.get(), sendItemBtn.get(), houseBtn.get()})
    ShowActive(&b->node(), false);
  // The marks are cleared too, since a row that is filled again may still show those of its former
  // record.
  for (Node* n : {receivedMark.get(), givenMark.get(), appliedMark.get(), rejectedMark.get()}) ShowActive(n, false);
  switch (clickType) {
    case FriendsView::Friends:
      // A record on this tab whose state is not kFriends gets no buttons at all.
      if (f.state == FriendsRules::kFriends) ShowFriendButtons(f);
      break;
    case FriendsView::AddFriend:
      // The add button and the applied mark exclude each other: one application per player, and
      // the mark takes the button's place.
      ShowActive(&addBtn->node(), f.state != FriendsRules::kApplying);
      ShowActive(appliedMark.get(), f.state == FriendsRules::kApplying);
      break;
    case FriendsView::AccostFriend:
      // Rejecting is offered while the application is open; once refused, the mark stands there
      // instead.
      ShowActive(&rejectBtn->node(), f.state == FriendsRules::kApplied);
      ShowActive(rejectedMark.get(), f.state == FriendsRules::kRefused);
      ShowActive(&passBtn->node(), true);
      break;
    default:
      break;
  }
  // Any status but 0 shows the mark, and status 2 also makes it pulse.
  sosMark->SetActive(f.sosStatus != 0);
  TweenScale* pulse = sosMark->GetComponent<TweenScale>();
  if (f.sosStatus == 2) {
    // The tween is made the first time a row needs it and reused afterwards. PingPong swings the
    // scale between 0.85 and 1.15, half a second each way.
    if (!pulse) {
      pulse = &sosMark->AddComponent<TweenScale>();
      pulse->from = {kSosPulseLow, kSosPulseLow, 1};
      pulse->to = {kSosPulseHigh, kSosPulseHigh, 1};
      pulse->duration = kSosPulseSeconds;
      pulse->style = TweenStyle::PingPong;
    }
    pulse->PlayForward();
  } else if (pulse) {
    // Disabling the tween leaves the scale wherever the swing had got to, so it is put back to one
    // by hand.
    pulse->SetEnabled(false);
    sosMark->SetLocalScale(Vec3::One());
  }
  // Comes last, when it is settled which buttons and marks are visible.
  Relayout();
}

void FriendsItem::Relayout() { actions->Reposition(); }

void FriendsItem::ShowFriendButtons(const PlayerFriendInfo& f) {
  FriendsView* v = mFriendView.get();
  if (f.receiveState == FriendsRules::kGiftReceived) ShowActive(receivedMark.get(), true);
  if (f.receiveState == FriendsRules::kGiftWaits && v && v->curGetEnergyCount <= FriendsRules::kDailyEnergyGifts)
    ShowActive(&getEnergyBtn->node(), true);
  if (f.giveState == FriendsRules::kCanGive) ShowActive(&giveEnergyBtn->node(), true);
  if (f.giveState == FriendsRules::kGiven) {
    // A row can be filled many times, so the id is looked for first and stands in the view's list
    // once.
    if (v && std::find(v->sendEnergyList.begin(), v->sendEnergyList.end(), f.playerId) == v->sendEnergyList.end())
      v->sendEnergyList.push_back(f.playerId);
    ShowActive(givenMark.get(), true);
  }
  // Fighting, sending an item and visiting the house do not depend on the energy states.
  ShowActive(&battleBtn->node(), true);
  ShowActive(&sendItemBtn->node(), true);
  ShowActive(&houseBtn->node(), true);
}

// Gives 0 for a row that has not been filled.
int64_t FriendsItem::GetPlayerID() const { return mFriendInfo ? mFriendInfo->playerId : 0; }

void FriendsItem::RemoveSelf() {
  Ref<FriendsView> v = mFriendView;
  // The parent is fetched first, because the row is gone after DestroyImmediate. From there on no
  // member may be touched, only locals.
  Node* parent = node().parent();
  DestroyImmediate(&node());
  // The node is removed at once, not at the end of the frame, so the layout already closes the
  // gap.
  if (parent)
    if (LayoutGroup* g = parent->GetComponent<LayoutGroup>()) g->Reposition();
  (void)v;
}

// Answer to OnClickGiveEnergy. On success the record and the row change together: the mark
// replaces the button, and the row is laid out anew.
void FriendsItem::CallBackGiveEnergy(bool b) {
  if (!b || !mFriendInfo) return;
  mFriendInfo->giveState = FriendsRules::kGiven;
  ShowActive(givenMark.get(), true);
  ShowActive(&giveEnergyBtn->node(), false);
  Relayout();
}

void FriendsItem::OnClickRow() {
  if (!mFriendInfo) return;
  // The player window may outlast this row, for instance when the list is rebuilt, so the callback
  // holds a reference it can test and not a bare pointer.
  Ref<FriendsItem> self(this);
  OtherPlayerInfoController::Get().ShowOtherPlayerInfo(mFriendInfo->playerId, [self] {
    if (self) self.get()->RemoveSelf();
  });
}

void FriendsItem::OnClickGetEnergy() {
  if (!mFriendInfo) return;
  // GetEnergy, GiveEnergy, Reject and Agree are given the record's id, whereas Accost, StartFight
  // and the house query take playerId. The two must not be swapped.
  ReqPlayerFriend().GetEnergy({this,
                               [this](bool ok) {
                                 if (!ok) return;
                                 mFriendInfo->receiveState = FriendsRules::kGiftReceived;
                                 ShowActive(receivedMark.get(), true);
                                 ShowActive(&getEnergyBtn->node(), false);
                                 Relayout();
                                 // The row is finished before the view is looked up, so it is
                                 // right even if the view has gone.
                                 FriendsView* v = mFriendView.get();
                                 if (!v) return;
                                 v->SetGetEnergyCount(1);
                                 v->CanGetEnergyCount -= 1;
                                 // With one gift left to collect, this answer brings the count to
                                 // 0 and the friends tab is refreshed; with three left it drops to
                                 // 2 and just this row changes. The refresh comes last, so nothing
                                 // here relies on the row afterwards.
                                 if (v->CanGetEnergyCount < 1) v->UpdateData(FriendsView::Friends);
                               }},
                              mFriendInfo->id);
}

void FriendsItem::OnClickGiveEnergy() {
  if (!mFriendInfo) return;
  ReqPlayerFriend().GiveEnergy({this, &FriendsItem::CallBackGiveEnergy}, mFriendInfo->id);
}

// More than a test: when the limit is passed it also has the view tell the player, so callers
// simply stop. Without a view or user data it answers false and the request goes out.
bool FriendsItem::OverFriendLimit() {
  FriendsView* v = mFriendView.get();
  Ptr<UserData> u = UserInstance::UserData();
  if (!v || !u || v->curFriendCount <= u->maxFriendCount) return false;
  v->OnAddFriendCeiling();
  return true;
}

void FriendsItem::OnClickAdd() {
  if (!mFriendInfo || OverFriendLimit()) return;
  ReqPlayerFriend().Accost({this,
                            [this](bool ok) {
                              if (!ok) return;
                              // The state is kept in the record as well, or the add button would
                              // return when the row is next filled.
                              mFriendInfo->state = FriendsRules::kApplying;
                              ShowActive(appliedMark.get(), true);
                              ShowActive(&addBtn->node(), false);
                              Relayout();
                            }},
                           mFriendInfo->playerId);
}

void FriendsItem::OnClickReject() {
  if (!mFriendInfo) return;
  ReqPlayerFriend().Reject({this,
                            [this](bool ok) {
                              if (!ok) return;
                              mFriendInfo->state = FriendsRules::kRefused;
                              ShowActive(rejectedMark.get(), true);
                              // Both answers disappear, as the application has been dealt with.
                              ShowActive(&rejectBtn->node(), false);
                              ShowActive(&passBtn->node(), false);
                              Relayout();
                            }},
                           mFriendInfo->id);
}

void FriendsItem::OnClickPass() {
  if (!mFriendInfo || OverFriendLimit()) return;
  ReqPlayerFriend().Agree({this,
                           [this](bool ok) {
                             if (!ok) return;
                             // The view is reached through a member, so this has to come before
                             // RemoveSelf, which destroys the row.
                             if (FriendsView* v = mFriendView.get()) v->UpdateData(FriendsView::AccostFriend);
                             RemoveSelf();
                           }},
                          mFriendInfo->id);
}

void FriendsItem::OnClickBattle() {
  if (!mFriendInfo) {
    MsgToastController::Show(kNoSuchPlayer);
    return;
  }
  // Copied out so that the answer needs nothing from the row, whose record may have changed by
  // then.
  const int64_t friendId = mFriendInfo->playerId;
  ReqPlayerFriend().StartFight({this,
                                [friendId](Ptr<BattlePosInfo> pos) {
                                  // No position data means no fight, and the player stays on the
                                  // friends screen.
                                  if (!pos) return;
                                  // The friend battle's driver asks for its waves by the friend's id.
                                  pos->progressId = friendId;
                                  // Everything the battle reads from the shared BattleInstance is
                                  // set before TurnBattle. The null field and the gate id 0 keep
                                  // values of an earlier battle from carrying over.
                                  BattleInstance::SetPosInfo(pos);
                                  BattleInstance::SetField(nullptr);
                                  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
                                  auto loading = MakePtr<BattleBeforeLoadingController>();
                                  loading->battleType = RoleExecuteType::PVP_FREND_PK;
                                  loading->TurnBattle();
                                }},
                               friendId);
}

void FriendsItem::OnClickSendItem() {
  if (FriendsView* v = mFriendView.get(); v && mFriendInfo) v->ShowSendPanel(mFriendInfo->playerId);
}

void FriendsItem::OnClickDollHouse() {
  if (!mFriendInfo) return;
  // Holds the record until the answer comes, so the house opened belongs to the friend who was
  // clicked even if the row is filled anew meanwhile.
  const Ptr<PlayerFriendInfo> shown = mFriendInfo;
  ReqDollHouse().QueryOthersHouses(
      {this,
       [shown](std::vector<Ptr<DollHouse>> houses, std::vector<Ptr<PlayerRoleGarment>> garments) {
         // An empty list is the sign that the friend has no house, and the screen is not changed.
         if (houses.empty()) {
           MessageController::Get().Show(kNoHouse);
           return;
         }
         GlobalManager::GoToDollHouse(std::move(houses), std::move(garments), shown, false);
       }},
      shown->playerId);
}

// ---- the item-gift panel ---------------------------------------------------------------------------------------

void FriendSend::Awake() { closeBtn->OnClick({this, &FriendSend::ClosePanel}); }

// Opens the panel for one friend and builds its cells afresh from the configured presents. The
// friend's id is handed to each cell, so the panel must be filled again for another friend.
void FriendSend::InitPanel(int64_t friendId) {
  node().SetActive(true);
  giftTemplate->SetActive(false);
  DestroyChildrenNow(&grid->node());
  // Counts cells really made, not rows found, so the "no gift" note also appears when no cell
  // could be built.
  int made = 0;
  for (const Ptr<FuncConfig>& row : XmlSysConfig::FuncConfigList()) {
    if (!row || row->xtype != FuncConfig::TYPE_PRESENT) continue;
    Ref<Node> cell = Node::Instantiate(*giftTemplate, &grid->node());
    if (!cell) continue;
    // The clone comes from a hidden template and would stay hidden otherwise.
    cell->SetActive(true);
    if (FriendSendItem* item = cell->GetComponent<FriendSendItem>()) item->InitItem(friendId, *row);
    ++made;
  }
  noGift->SetActive(made == 0);
  grid->Reposition();
}

void FriendSend::ClosePanel() { node().SetActive(false); }

// The configuration row gives the item in xkey and how many may be sent a day in xvalue. Both must
// be stored before UpdateItem, which works from them.
void FriendSendItem::InitItem(int64_t id, const FuncConfig& funcoConfig) {
  friendId = id;
  itemId = funcoConfig.xkey;
  totalCanSendCount = funcoConfig.xvalue;
  if (PropItem* icon = propItem->GetComponent<PropItem>()) icon->InitTexture(itemId);
  itemName->SetText(GameTool::GetNameByItemId(itemId));
  sendBtn->OnClick({this, &FriendSendItem::OnClickSend});
  UpdateItem();
}

void FriendSendItem::UpdateItem() {
  // Stays 0 when there is no daily info or no entry for this item, which means nothing has been
  // given today.
  int32_t given = 0;
  if (Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo())
    for (const Ptr<ItemGiven>& g : d->dailyPresentGiven)
      if (g && g->itemId == itemId) given = g->givenToday;
  // A negative count from the lookup is shown and treated as 0.
  const int32_t owned = std::max(0, GameTool::GetBagPropNumById(itemId));
  ownCount->SetText(std::to_string(owned));
  sendCount->SetText(FriendsRules::GiftCountText(totalCanSendCount, given));
  // Both conditions are needed. With 5 allowed and 3 owned, 4 given leaves the button on and 5
  // given turns it off; with none owned it is off whatever was given.
  const bool can = given < totalCanSendCount && owned > 0;
  sendBtn->SetSprite(can ? kGiftOn : kGiftOff);
  sendBtn->SetInteractable(can);
}

void FriendSendItem::OnClickSend() {
  Ptr<UserData> u = UserInstance::UserData();
  // The same as reaching VipLimit: if that were 3, level 3 sends and level 2 gets the message.
  // Missing user data is treated as too low.
  if (u && u->vipLevel > VipLimit - 1) {
    ReqPlayerFriend().GiveItem({this,
                                [this](bool ok) {
                                  // The numbers are read again from the bag and the daily info
                                  // instead of being counted down here. A failed request leaves
                                  // the cell as it is.
                                  if (ok) UpdateItem();
                                }},
                               friendId, itemId);
    return;
  }
  // Nothing is sent on this path. The box names the level needed and offers a way to the charge
  // screen; its cancel choice has an empty callback.
  MessageController::Get().Show("", "VIP" + std::to_string(VipLimit) + "开启赠送朋友道具", "查看VIP", "取消",
                                Callback<>([] { GotoHelper::OpenAtOnce(GotoHelper::kCharge); }), Callback<>());
}
