/*
 * Fills the card from a chain of server replies and turns its buttons into requests for the same
 * player id. Opening builds the view asynchronously, Init sends the profile query, and OnInfo
 * stores the reply and calls Draw, which in turn asks for the friendship state. `other` holds the
 * profile with the attack line-up, `otherDefend` the defence once fetched, and `curOther` is
 * whichever of the two has its heroes on show. Draw and DrawHeads also fill petSlots_ and
 * headRoles_, which the tap handlers read by slot index. Replies that open another screen work
 * from handles copied at the tap.
 */
#include "social/OtherPlayerInfo.h"

#include "api/ReqDollHouse.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqRank.h"
#include "api/ReqRole.h"
#include "api/ReqVymChat.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/pets/SinglePetInfo.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "social/chat/ChatMsgMgr.h"
#include "social/chat/ChatView.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

// Key under which OnInfo looks up the level needed for private chat.
constexpr const char* kCantalk = "CANTALK";
// With the invite button shown the grid has one more button to hold, so Draw shrinks it to 0.9 and
// lowers the cell height from 113 to 105.
constexpr float kInviteGridScale = 0.9f, kPlainGridScale = 1;
constexpr float kInviteCell = 105, kPlainCell = 113;

// Reuses the RemoteTexture of an earlier draw if the node has one, so drawing the card again adds
// no second component.
void ShowPicture(Node* n, const std::string& path) {
  if (n) n->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(path);
}

// Gives null past the last child, so a template with fewer slots than the constants say is
// tolerated; callers test the result. `i` must not be negative.
Node* Child(Node& parent, int i) { return i < parent.childCount() ? parent.children()[size_t(i)].get() : nullptr; }

}  // namespace

namespace OtherPlayerRules {
bool CanInvite(int32_t ownTitle, int32_t otherTitle) {
  return ownTitle != kNoLeague && ownTitle != kMember && otherTitle == kNoLeague;
}
std::string BadgeSprite(const std::string& name, bool on) { return on ? name : name + "_gray"; }
std::string PowerText(int32_t fighting) {
  return "[5d411d]总战力：[-][a36e1e]" + GameTool::DisplayValue(fighting) + "[-]";
}
}  // namespace OtherPlayerRules

// ---- controller -------------------------------------------------------------------------------------------------

OtherPlayerInfoController& OtherPlayerInfoController::Get() {
  // Built on the first call and kept until the process ends.
  static OtherPlayerInfoController c;
  return c;
}

void OtherPlayerInfoController::ShowOtherPlayerInfo(int64_t id) { ShowOtherPlayerInfo(id, nullptr); }

// `removeRow` may be empty; the handlers that use it test it first. The view arrives later through
// the callback, or as null, in which case nothing is opened.
void OtherPlayerInfoController::ShowOtherPlayerInfo(int64_t id, std::function<void()> removeRow) {
  mID = id;
  CreateViewAysc(kTemplate, [this, id, removeRow](Ref<OtherPlayerInfoView> v) {
    if (!v) return;
    // The view is set up before Init, because Init sends the request whose reply writes into the
    // view's widgets.
    v->InitViewExtend();
    v->Init(id);
    v->friendsItem = removeRow;
    ShowWindow();
  });
}

// ---- card -------------------------------------------------------------------------------------------------------

void OtherPlayerInfoView::InitView() {
  mask->OnClick({this, &OtherPlayerInfoView::Close});
  closeBtn->OnClick({this, &OtherPlayerInfoView::Close});
  friendBtn->OnClick({this, &OtherPlayerInfoView::OnClickFriend});
  chatBtn->OnClick({this, &OtherPlayerInfoView::OnClickChat});
  shieldBtn->OnClick({this, &OtherPlayerInfoView::OnClickShield});
  houseBtn->OnClick({this, &OtherPlayerInfoView::OnClickHouse});
  inviteBtn->OnClick({this, &OtherPlayerInfoView::OnClickInvite});
  // The tap handler captures the slot index, not a hero id: DrawHeads rewrites headRoles_ whenever
  // the line-up changes, and the handler then reads the current id.
  for (int i = 0; i < kHeadSlots; ++i)
    if (Node* slot = Child(*heads, i)) {
      // Slots stay hidden until DrawHeads has a hero for them.
      slot->SetActive(false);
      if (Button* b = slot->GetComponent<Button>())
        b->OnClick({this, [this, i] { OnClickHead(headRoles_.at(size_t(i))); }});
    }
  for (int i = 0; i < kPetSlots; ++i)
    if (Node* slot = Child(*pets, i))
      if (Button* b = slot->GetComponent<Button>())
        b->OnClick({this, [this, i] {
                      // An empty slot holds null, so a tap on it does nothing.
                      if (petSlots_.at(size_t(i))) OnClickPet(petSlots_.at(size_t(i)));
                    }});
  // Empty records stand in until the reply comes, so a handler that reads `other` or `curOther`
  // before then finds a record and not null.
  other = MakePtr<OtherPlayer>();
  otherDefend = MakePtr<OtherPlayer>();
  curOther = other;
  // Hidden until Draw knows whether the card shows the user himself.
  friendPanel->SetActive(false);
}

bool OtherPlayerInfoView::Mine() const { return playerId == ChatMsgMgr::PlayerId(); }

void OtherPlayerInfoView::Init(int64_t id) {
  // Publishes the open card, so that code outside it, such as the clean-up when a hero or pet
  // screen opens, can find it.
  Instance = Ref<OtherPlayerInfoView>(this);
  playerId = id;
  ReqRank().QueryInfo({this, &OtherPlayerInfoView::OnInfo}, id);
  switchBtn->OnClick({this, &OtherPlayerInfoView::OnClickSwitch});
}

// A null reply leaves the empty records and the undrawn card as they are. Otherwise both handles
// take the same record, so the card opens on the attack line-up.
void OtherPlayerInfoView::OnInfo(Ptr<OtherPlayer> info) {
  if (!info) return;
  other = info;
  curOther = info;
  Draw();
  privateChatLimitLevel = GameTool::GetFuncMallDataByKey(kCantalk);
}

// Draws from `other` alone, except for the heads, which follow `curOther`. It runs again after a
// friendship is broken off, so each part must also undo what an earlier draw left.
void OtherPlayerInfoView::Draw() {
  const OtherPlayer& o = *other;
  nameLabel->SetText(o.name);
  levelLabel->SetText("Lv." + std::to_string(o.level));
  leagueLabel->SetText(o.leagueName.empty() ? std::string(UserData::kNoLeague) : o.leagueName);
  rankLabel->SetText(std::to_string(o.rank));
  ShowPicture(headPicture.get(), GameTool::GetBigHeadIconByItemId(o.head));
  // A frame id of 0 means none chosen and is drawn as kNoFrame, 1001.
  ShowPicture(framePicture.get(), GameTool::GetPlayerHeadBgBig(o.headFrame == 0 ? kNoFrame : o.headFrame));
  ShowPicture(titlePicture.get(), GameTool::GetFaceTitle(o.sex, o.faceLevel));
  titlePicture->SetActive(true);
  vipSprite->SetSprite("vip_" + std::to_string(o.vipLevel));
  powerLabel->SetText(OtherPlayerRules::PowerText(o.fighting));
  headPowerLabel->SetText(GameTool::DisplayValue(o.fighting));
  DrawHeads();
  for (int i = 0; i < badges->childCount(); ++i) {
    Node* badge = Child(*badges, i);
    // The flags in cardList match the badges by position, and the list may be shorter. With four
    // flags, badges 0 to 3 get a sprite, badge 4 keeps the one it has, and badge 5 is hidden.
    const bool known = i < int(o.cardList.size());
    if (known)
      if (Sprite* s = badge->GetComponent<Sprite>())
        s->SetSprite(OtherPlayerRules::BadgeSprite(badge->name, o.cardList[size_t(i)]));
    // Only the last badge disappears when its flag is off or absent; the others stay visible and
    // turn grey.
    if (i == kBadges - 1) badge->SetActive(known && o.cardList[size_t(i)]);
  }
  for (int i = 0; i < kPetSlots; ++i) {
    Node* slot = Child(*pets, i);
    if (!slot) continue;
    PetHeadIcon* icon = slot->GetComponent<PetHeadIcon>();
    const Ptr<PlayerPet> pet = i < int(o.petList.size()) ? o.petList[size_t(i)] : nullptr;
    // Cleared first, so a slot that gets no pet this time doesn't keep the previous one for its
    // tap handler.
    petSlots_.at(size_t(i)) = nullptr;
    if (pet && icon) {
      auto data = MakePtr<PetRoleData>(*pet);
      icon->SetHeadItem(*data);
      // Kept for OnClickPet, which hands this same record to the pet screen.
      petSlots_.at(size_t(i)) = data;
      for (const char* part : {"type", "levelBg", "levelLabel", "name", "headIcon"})
        WidgetParts::SetActive(*slot, part, true);
    } else {
      if (Node* pic = WidgetParts::Find<Node>(*slot, "headIcon")) pic->SetActive(false);
      for (const char* part : {"type", "levelBg", "levelLabel", "name", "isBoss", "isNew"})
        WidgetParts::SetActive(*slot, part, false);
    }
  }
  // On one's own card the social buttons make no sense, so the panel is hidden and the friendship
  // query below is not sent.
  if (Mine()) {
    friendPanel->SetActive(false);
    return;
  }
  friendPanel->SetActive(true);
  // The answer reaches OnRelation later; until then the friend button shows what it had before.
  ReqRank().QueryOtherPlayerAndFriend({this, &OtherPlayerInfoView::OnRelation}, playerId);
  Ptr<UserData> me = UserInstance::UserData();
  // Without user data the own title counts as 0, no league, and CanInvite then refuses. With data,
  // title 1 facing title 0 may invite, while title 5 may not.
  const bool invite = OtherPlayerRules::CanInvite(me ? me->title : 0, o.title);
  inviteBtn->node().SetActive(invite);
  buttonGrid->node().SetLocalScale(Vec3::One() * (invite ? kInviteGridScale : kPlainGridScale));
  buttonGrid->cell.y = invite ? kInviteCell : kPlainCell;
  // Must follow the changes to the button's visibility and the cell height, since the layout is
  // computed from both.
  buttonGrid->Reposition();
  SetShieldState(ChatMsgMgr::chatMsgMgr().isOtherShield(playerId));
}

// Shows the heroes of `curOther` and records their ids for the taps. A line-up of 11, 0, 13 shows
// slots 0 and 2 and leaves headRoles_ as 11, 0, 13, 0, 0.
void OtherPlayerInfoView::DrawHeads() {
  for (int i = 0; i < kHeadSlots; ++i) {
    Node* slot = Child(*heads, i);
    if (!slot) continue;
    const Ptr<TinyPlayerRole> role = curOther && i < int(curOther->list.size()) ? curOther->list[size_t(i)] : nullptr;
    const bool shown = role && role->roleId != 0;
    slot->SetActive(shown);
    // A hidden slot gets 0, which OnClickHead takes as nothing to open.
    headRoles_.at(size_t(i)) = shown ? role->roleId : 0;
    if (shown)
      if (HeadInfo* h = slot->GetComponentInChildren<HeadInfo>()) h->Init(role.get());
  }
  // Laid out again once visibility is settled, as a switch of line-up can change how many heads
  // there are.
  if (LayoutGroup* g = heads->GetComponent<LayoutGroup>()) g->Reposition();
}

// Sets the label and isFriends, and through isFriends what the next tap on the button does. States
// 41 and 42, like a null reply, leave both untouched.
void OtherPlayerInfoView::OnRelation(Ptr<OtherPlayerAndFriend> relation) {
  if (!relation) return;
  switch (relation->state) {
    case OtherPlayerRules::kFriends:
      SetFriendLabel("绝交");
      isFriends = true;
      break;
    case OtherPlayerRules::kStrangers:
      SetFriendLabel("加好友");
      isFriends = false;
      break;
    case OtherPlayerRules::kApplying:
      SetFriendLabel("已申请");
      // An application is already pending, so the button is switched off to keep a second one from
      // being sent.
      friendBtn->SetInteractable(false);
      break;
    default:
      break;
  }
}

void OtherPlayerInfoView::SetFriendLabel(const std::string& text) { friendBtn->SetText(text); }

// One button, two actions: for a friend it asks for confirmation and then deletes him, for anyone
// else it sends an application.
void OtherPlayerInfoView::OnClickFriend() {
  if (isFriends) {
    MessageController::Get().Show("", "真的和这位好友绝交么？",
                                  {this,
                                   [this] {
                                     ReqPlayerFriend().Delete({this,
                                                               [this](bool ok) {
                                                                 // A refused deletion changes nothing: the card stays
                                                                 // open and the list row stays.
                                                                 if (!ok) return;
                                                                 Draw();
                                                                 // The row removes itself only after the server has
                                                                 // agreed, and before the card closes.
                                                                 if (friendsItem) friendsItem();
                                                                 Close();
                                                               }},
                                                              playerId);
                                   }},
                                  Callback<>());
    return;
  }
  // Unlike a deletion, a sent application leaves the card open, with its button spent.
  ReqPlayerFriend().Accost({this,
                            [this](bool ok) {
                              if (!ok) {
                                MsgToastController::Show("加好友失败！");
                                return;
                              }
                              MsgToastController::Show("增加好友信息已发送，请耐心等待对方通过");
                              SetFriendLabel("已申请");
                              friendBtn->SetInteractable(false);
                              if (friendsItem) friendsItem();
                            }},
                           playerId);
}

// The level limit is tested here, before any request. With a limit of 10, level 9 gets the toast
// and level 10 goes on; missing user data counts as level 0.
void OtherPlayerInfoView::OnClickChat() {
  Ptr<UserData> me = UserInstance::UserData();
  if ((me ? me->level : 0) < privateChatLimitLevel) {
    MsgToastController::Show(std::to_string(privateChatLimitLevel) + "级才能发送聊天信息哦");
    return;
  }
  // The reply builds the chat header from the profile held at the tap, even if `other` has been
  // replaced meanwhile.
  const Ptr<OtherPlayer> shown = other;
  ReqVymChat().QueryChatPrivateRecord({this,
                                       [this, shown](std::vector<Ptr<ChatInfo>> list) {
                                         auto head = MakePtr<ChatInfo>();
                                         head->playerId = shown->playerId;
                                         head->name = shown->name;
                                         head->type = ChatInfo::CHAT_TYPE_PRIVATE;
                                         head->vip = shown->vipLevel;
                                         head->headId = shown->head;
                                         ChatController c(ChatRules::kPrivate);
                                         // Header and history are put into the controller before
                                         // ShowView, which opens the private channel with them.
                                         c.headChatInfo = head;
                                         c.chatInfo = std::move(list);
                                         c.ShowView();
                                         Close();
                                       }},
                                      other->playerId);
}

// The label names what a tap will do, not the present state: a shielded player's button offers to
// lift the shield.
void OtherPlayerInfoView::SetShieldState(bool shielded) { shieldBtn->SetText(shielded ? "解除屏蔽" : "屏蔽聊天"); }

void OtherPlayerInfoView::RefreshShield() { SetShieldState(ChatMsgMgr::chatMsgMgr().isOtherShield(playerId)); }

// The store decides the direction, and it changes only after the server has answered, so card,
// store and server stay in step.
void OtherPlayerInfoView::OnClickShield() {
  const int64_t id = playerId;
  if (!ChatMsgMgr::chatMsgMgr().isOtherShield(id)) {
    ReqVymChat().ShieldPlayer({this,
                               [this](Ptr<SuperPlayerInfo> info) {
                                 // Without a record there is nothing to add, and the player
                                 // remains unshielded on the card as well.
                                 if (!info) return;
                                 ChatMsgMgr::chatMsgMgr().AddShieldPlayer(info);
                                 RefreshShield();
                                 // An open chat window is told too, as its content depends on the
                                 // same shield list.
                                 if (ChatView* v = ChatView::instance.get()) v->initPanelViewInfo();
                               }},
                              id);
    return;
  }
  ReqVymChat().RemoveShieldPlayers({this,
                                    [this, id](bool ok) {
                                      // A refused lift leaves him shielded, on the card and in the store.
                                      if (ok) ChatMsgMgr::chatMsgMgr().RemoveShieldPlayer(id);
                                      // Runs after a refusal as well; the label is read back from
                                      // the store, so it shows the true state either way.
                                      RefreshShield();
                                      if (ChatView* v = ChatView::instance.get()) v->initPanelViewInfo();
                                    }},
                                   id);
}

// The reply uses only the profile copied here and no member of the card.
void OtherPlayerInfoView::OnClickHouse() {
  const Ptr<OtherPlayer> shown = other;
  ReqDollHouse().QueryOthersHouses(
      {this,
       [shown](std::vector<Ptr<DollHouse>> houses, std::vector<Ptr<PlayerRoleGarment>> garments) {
         if (houses.empty()) {
           MessageController::Get().Show("对方没有娃娃屋！");
           return;
         }
         // The house screen takes a PlayerFriendInfo, so the few fields it needs are copied over
         // from the profile.
         auto f = MakePtr<PlayerFriendInfo>();
         f->playerId = shown->playerId;
         f->faceTotal = shown->faceTotal;
         f->faceLevel = shown->faceLevel;
         f->name = shown->name;
         GlobalManager::GoToDollHouse(std::move(houses), std::move(garments), f, false);
       }},
      playerId);
}

void OtherPlayerInfoView::OnClickInvite() {
  ReqLeagueInviteMgr().InviteJoinLeague({this,
                                         [this](bool ok) {
                                           if (!ok) return;
                                           // Remembered until the window has closed, when
                                           // AfterWindowClosed reports it.
                                           isInvited = true;
                                           inviteBtn->SetInteractable(false);
                                           inviteBtn->SetText("已邀请");
                                         }},
                                        playerId);
}

void OtherPlayerInfoView::OnClickHead(int32_t roleId) {
  if (roleId == 0) return;
  // The user can switch line-ups while the query runs; these copies keep the team that the tapped
  // hero belongs to.
  const Ptr<OtherPlayer> lineUp = curOther, profile = other;
  const int64_t id = playerId;
  ReqRole().QueryOneRole({this,
                          [lineUp, profile, id](Ptr<PlayerRole> role, std::vector<Ptr<RoleEquip>> equips,
                                                std::vector<Ptr<RingPassiveSkill>> rings) {
                            if (!role) return;
                            auto c = MakePtr<SingleRoleInfoController>();
                            c->PlayerId = id;
                            c->isOtherPlayer = true;
                            c->roleType = SingleRoleType::OTHER;
                            c->RoleId = role->roleId;
                            for (const Ptr<TinyPlayerRole>& t : lineUp->list) {
                              if (!t || t->roleId == 0) continue;
                              // rIds and palyerRoleList grow together, so one index means the same
                              // hero in both. For a line-up of 11, 0, 13 with 13 tapped, the ids
                              // are 11, 13 and the roles are a short record for 11 and the full
                              // one for 13.
                              c->rIds.push_back(t->roleId);
                              if (t->roleId == role->roleId) {
                                c->palyerRoleList.push_back(role);
                              } else {
                                // A team-mate's bonds read its id and grade alone.
                                auto mate = MakePtr<PlayerRole>();
                                mate->roleId = t->roleId;
                                mate->rebirth = t->rebirth;
                                c->palyerRoleList.push_back(mate);
                              }
                            }
                            c->roleEquipList = std::move(equips);
                            c->ringPassskillList = std::move(rings);
                            // The level comes from the line-up's record, but the league from the
                            // profile, which is the same for attack and defence.
                            c->otherPlayerLevel = lineUp->level;
                            c->otherLeagueId = profile->leagueId;
                            UIManager::NextMoudleForNewWin(c);
                          }},
                         id, roleId);
}

// A pet the user has too opens on its details, any other on where to get it. Without playerExtra
// he counts as owning none.
void OtherPlayerInfoView::OnClickPet(const Ptr<PetRoleData>& pet) {
  bool owned = false;
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
    for (const Ptr<PlayerPet>& p : extra->petList)
      if (p && p->petId == pet->id) owned = true;
  auto c = MakePtr<SinglePetInfoController>();
  c->petRoleData = pet;
  c->gotoPanelType = owned ? PetInfoType::Details : PetInfoType::Source;
  UIManager::NextMoudleForNewWin(c);
}

// The defence is fetched on the first tap and kept for the life of the card; later taps only swap.
void OtherPlayerInfoView::OnClickSwitch() {
  if (isGetDefend) {
    Switch();
    return;
  }
  ReqRank().QueryOtherPlayerAndFriendDefend({this,
                                             [this](Ptr<OtherPlayerAndFriend> r) {
                                               if (!r) return;
                                               // Set only once data has arrived, so after an empty
                                               // reply the next tap asks again and the card stays
                                               // on the attack line-up.
                                               isGetDefend = true;
                                               otherDefend = r;
                                               Switch();
                                             }},
                                            playerId);
}

// The sprite and text name the line-up now on show. Only the heads are redrawn, since name, power,
// badges and pets come from `other` in both states.
void OtherPlayerInfoView::Switch() {
  if (lineUpType == LineUpType::ATTACK) {
    lineUpType = LineUpType::DEFENT;
    switchBtn->SetSprite("Defense");
    switchBtn->SetText("防守");
    curOther = otherDefend;
  } else {
    lineUpType = LineUpType::ATTACK;
    switchBtn->SetSprite("Attack");
    switchBtn->SetText("进攻");
    curOther = other;
  }
  DrawHeads();
}

void OtherPlayerInfoView::Close() { CloseWindow(); }

// Reports only invitations the server accepted, and only if a screen has set the hook.
void OtherPlayerInfoView::AfterWindowClosed() {
  if (isInvited && invitedFromCard) invitedFromCard(playerId);
}
