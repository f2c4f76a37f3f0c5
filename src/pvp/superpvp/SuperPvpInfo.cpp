/*
 * Fills the card from one of two sources: a request to the server, or the local tables for the
 * computer-run opponents. The controller creates the view asynchronously, then the view fetches
 * its data and deals each team with its fighting power to a row, and the row hands its entries to
 * the heads one position at a time. Each head remembers what it was given, because that state
 * decides what a tap does: a toast for a table hero, the pet window for a pet, or two chained
 * requests that end in the hero's detail window.
 */
#include "pvp/superpvp/SuperPvpInfo.h"

#include <algorithm>

#include "api/ReqLeague.h"
#include "api/ReqLeagueTrial.h"
#include "api/ReqRole.h"
#include "api/ReqSuperPvp.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Sprite.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/pets/SinglePetInfo.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SuperPvpRecords.h"
#include "pvp/rules/SuperPvpRules.h"
#include "social/OtherPlayerInfo.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// Shown by a tapped head; the card's info button has its own text in kNpcInfo.
constexpr const char* kNpcHead = "该角色为NPC，无法查看信息！";

}  // namespace

// The static is built on the first call and lives as long as the process, so the callback in Open
// can hold this.
SuperPvpInfoController& SuperPvpInfoController::Get() {
  static SuperPvpInfoController c;
  return c;
}

void SuperPvpInfoController::showOtherPlayer(int64_t playerId) { Open(playerId, false); }
void SuperPvpInfoController::showLeagueOtherPlayer(int64_t playerId) { Open(playerId, true); }

// Nothing opens when the view could not be created.
void SuperPvpInfoController::Open(int64_t playerId, bool league) {
  CreateViewAysc(kTemplate, [this, playerId, league](Ref<SuperPvpInfoView> v) {
    if (!v) return;
    v->InitViewExtend();
    // The sign of the id counts only outside the league: -5 is looked up in the tables here, while
    // a league trial id goes to the server whatever its sign.
    if (!league && playerId < 0)
      v->InitNpcLineup(playerId);
    else
      v->InitOther(playerId, league);
    // The window does not wait for the server's reply. InitView keeps the content panel hidden,
    // and Fill turns it on once the teams are there.
    ShowWindow();
  });
}

// ---- a head ----------------------------------------------------------------------------------------------------

void FightInfoItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &FightInfoItem::OnClick});
}

void FightInfoItem::SetSprite(const char* child, const std::string& name) { SetChildSprite(node(), child, name); }

// Shared by real and table heroes. One index, worked out from the hero and his rebirth, picks both
// the frame and its background, so the two match. A hero without a config keeps the star and class
// sprites already on the head. The head is switched on last, which undoes an earlier hiding by the
// row.
void FightInfoItem::Draw(int32_t role, int32_t rebirth, int32_t level) {
  const std::string index = std::to_string(HeadIconItem::GetIndexByPhase(role, rebirth));
  SetSprite("spFrame", "sheadframe_0" + index);
  SetSprite("headFrameBg", "headframe_bg_0" + index);
  SetChildText(node(), "lbLevel", "Lv." + std::to_string(level));
  if (Ptr<RoleConfig> c = XmlSysConfig::GetRoleConfig(role)) {
    SetSprite("star", "element_" + std::to_string(c->element));
    SetSprite("classSprite", "class_" + std::to_string(c->roleClass));
  }
  if (Node* icon = node().FindDeep("textureIcon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(role));
  node().SetActive(true);
}

// The whole row's entries and the hero records are kept along with the hero's own id, because
// QueryRole needs them later to list his team mates. Clearing the NPC flag and the pet data sends
// a tap down the hero path.
void FightInfoItem::Init(int64_t owner, int32_t role, const std::vector<Ptr<PlayerRole>>& roles,
                         const std::vector<std::string>& entries) {
  playerId = owner;
  roleId = role;
  playerRoles = roles;
  teams = entries;
  npc = false;
  petRoleData.reset();
  Ptr<PlayerRole> hero;
  for (const Ptr<PlayerRole>& r : roles)
    if (r && r->roleId == role) {
      hero = r;
      break;
    }
  // A hero named in the team text but absent from the records is still drawn, at rebirth 0 and
  // level 1.
  Draw(role, hero ? hero->rebirth : 0, hero ? hero->level : 1);
}

// The owner's id is not set here: a tap on such a head ends at the toast, before any request would
// need it.
void FightInfoItem::InitNpcRole(const SuperPvpNpcRole& r) {
  roleId = r.roleId;
  npc = true;
  petRoleData.reset();
  Draw(r.roleId, r.rebirth, r.level);
}

// Frame sprites are numbered from 1 while quality counts from 0, so quality 3 gives sheadframe_04.
// The level label carries the pet's growth, without the "Lv." of the heroes.
void FightInfoItem::InitPet(const PlayerPet& pet) {
  petRoleData.emplace(pet);
  npc = false;
  const std::string q = std::to_string(pet.quality + 1);
  SetSprite("spFrame", "sheadframe_0" + q);
  SetSprite("headFrameBg", "headframe_bg_0" + q);
  SetChildText(node(), "lbLevel", std::to_string(pet.growth));
  // The picture goes by the config's model id, not by the pet's own id. Without a config the star
  // and the picture stay as they were.
  if (Ptr<PetConfig> c = XmlSysConfig::FindPetConfigById(pet.petId)) {
    SetSprite("star", "element_" + std::to_string(c->element));
    if (Node* icon = node().FindDeep("textureIcon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(c->modelId));
  }
  node().SetActive(true);
}

// The order of the tests matters: InitPet leaves roleId alone, normally 0, so the pet must be
// recognised before the test that drops heads without a hero.
void FightInfoItem::OnClick() {
  if (npc) {
    MsgToastController::Show(kNpcHead);
    return;
  }
  if (petRoleData) {
    // A pet the player also owns opens on its details, one he lacks on where to get it.
    bool owned = false;
    if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
      for (const Ptr<PlayerPet>& p : extra->petList)
        if (p && p->petId == petRoleData->id) owned = true;
    auto c = MakePtr<SinglePetInfoController>();
    // The window gets its own copy, so it does not depend on this head staying alive.
    c->petRoleData = MakePtr<PetRoleData>(*petRoleData);
    c->gotoPanelType = owned ? PetInfoType::Details : PetInfoType::Source;
    UIManager::NextMoudleForNewWin(c);
    return;
  }
  if (roleId == 0) return;
  // The league is asked for first because QueryRole passes leagueId on to the detail window. A
  // player without a league gives 0, and the hero is queried all the same.
  ReqLeague().QueryPlayerIsLeagueMember({this,
                                         [this](Ptr<League> league) {
                                           leagueId = league ? league->id : 0;
                                           QueryRole();
                                         }},
                                        playerId);
}

void FightInfoItem::QueryRole() {
  ReqRole().QueryOneRole(
      {this,
       [this](Ptr<PlayerRole> role, std::vector<Ptr<RoleEquip>> equips, std::vector<Ptr<RingPassiveSkill>> rings) {
         // Without a hero in the reply no window opens.
         if (!role) return;
         auto c = MakePtr<SingleRoleInfoController>();
         c->PlayerId = playerId;
         c->isOtherPlayer = true;
         c->roleType = SingleRoleType::OTHER;
         c->RoleId = role->roleId;
         // The detail counts bonds among this row's heroes alone.
         for (const std::string& e : teams) {
           // Zero or unreadable entries are empty places. With "12,0,35" and hero 35 tapped, rIds
           // becomes 12, 35, and the role list gets the row's record of 12 and the freshly queried
           // one of 35. An id without a record goes into rIds alone, so the two lists can differ
           // in length.
           const int32_t id = Text::ParseInt(e).value_or(0);
           if (id == 0) continue;
           c->rIds.push_back(id);
           if (id == role->roleId) {
             c->palyerRoleList.push_back(role);
             continue;
           }
           for (const Ptr<PlayerRole>& r : playerRoles)
             if (r && r->roleId == id) {
               c->palyerRoleList.push_back(r);
               break;
             }
         }
         c->roleEquipList = std::move(equips);
         c->ringPassskillList = std::move(rings);
         c->otherLeagueId = leagueId;
         UIManager::NextMoudleForNewWin(c);
       }},
      playerId, roleId);
}

// ---- a row -----------------------------------------------------------------------------------------------------

void LineUpItem::Awake() {
  // Heads are numbered from hero0 and the first missing number ends the search. A node without a
  // head component still adds an empty reference, so that position i in the list keeps matching
  // entry i of the team text.
  fightHeroList.clear();
  for (int i = 0;; ++i) {
    Node* n = node().FindDeep("hero" + std::to_string(i));
    if (!n) break;
    fightHeroList.push_back(Ref<FightInfoItem>(n->GetComponentInChildren<FightInfoItem>(true)));
  }
  Node* pet = node().FindDeep("pet");
  fightPetItem = Ref<FightInfoItem>(pet ? pet->GetComponentInChildren<FightInfoItem>(true) : nullptr);
  Node* label = node().FindDeep("fightLabel");
  fightLabel = Ref<Label>(label ? label->GetComponent<Label>() : nullptr);
}

// The reply's short hero records are widened to PlayerRole with just id, level and rebirth filled
// in. They cover all the heroes of the reply, not this row's alone; the team text decides which of
// them stand here.
void LineUpItem::InitOther(int64_t owner, const SuperPvpTeamInfo& info, const std::string& heroTeam,
                           const std::string& petTeam, int64_t fighting) {
  playerRoles.clear();
  for (const Ptr<SuperTinyRole>& t : info.superTinyRoles) {
    if (!t) continue;
    auto r = MakePtr<PlayerRole>();
    r->roleId = t->roleId;
    r->level = t->level;
    r->rebirth = t->rebirth;
    playerRoles.push_back(r);
  }
  if (fightLabel) fightLabel->SetText(std::to_string(fighting));
  const std::vector<std::string> entries = Text::Split(heroTeam, ',');
  for (size_t i = 0; i < entries.size() && i < fightHeroList.size(); ++i) {
    FightInfoItem* head = fightHeroList[i].get();
    if (!head) continue;
    // Position in the text is position in the row: "101,0,103" shows the first and third heads and
    // hides the second.
    const int32_t id = Text::ParseInt(entries[i]).value_or(0);
    if (id == 0)
      head->node().SetActive(false);
    else
      head->Init(owner, id, playerRoles, entries);
  }
  if (!fightPetItem) return;
  const int32_t petId = Text::ParseInt(petTeam).value_or(0);
  Ptr<PlayerPet> pet;
  for (const Ptr<PlayerPet>& p : info.playerPets)
    if (p && p->petId == petId) pet = p;
  // A pet the reply does not describe cannot be drawn: the head hides as for no pet.
  if (petId == 0 || !pet)
    fightPetItem->node().SetActive(false);
  else
    fightPetItem->InitPet(*pet);
}

// The team text gives only ids; level and rebirth come from the shared table of NPC heroes, first
// match by id. An id without a table entry hides its head, just as 0 does.
void LineUpItem::InitNpc(const std::string& heroTeam, int64_t fighting) {
  if (fightLabel) fightLabel->SetText(std::to_string(fighting));
  const std::vector<std::string> entries = Text::Split(heroTeam, ',');
  for (size_t i = 0; i < entries.size() && i < fightHeroList.size(); ++i) {
    FightInfoItem* head = fightHeroList[i].get();
    if (!head) continue;
    const int32_t id = Text::ParseInt(entries[i]).value_or(0);
    const SuperPvpNpcRole* row = nullptr;
    if (id != 0)
      for (const Ptr<SuperPvpNpcRole>& r : XmlSysConfig::SuperPvpNpcRoles())
        if (r && r->roleId == id) {
          row = r.get();
          break;
        }
    if (!row)
      head->node().SetActive(false);
    else
      head->InitNpcRole(*row);
  }
  // The tables' teams have no pet.
  if (fightPetItem) fightPetItem->node().SetActive(false);
}

// ---- the card --------------------------------------------------------------------------------------------------

void SuperPvpInfoView::InitView() {
  // A row missing from the prefab stays an empty reference, and the dealing passes over it.
  for (size_t i = 0; i < enemyLineUpItems.size(); ++i) {
    Node* row = node().FindDeep("lineUp" + std::to_string(i));
    enemyLineUpItems[i] = Ref<LineUpItem>(row ? row->GetComponentInChildren<LineUpItem>(true) : nullptr);
  }
  closeBtn->OnClick({this, &SuperPvpInfoView::onClickClose});
  mask->OnClick({this, &SuperPvpInfoView::onClickClose});
  infoBtn->OnClick({this, &SuperPvpInfoView::OnClickInfo});
  otherPlayerPanel->SetActive(false);
}

// The id is stored before the request goes out because Fill hands it to the rows as the owner of
// the heads.
void SuperPvpInfoView::InitOther(int64_t playerId, bool league) {
  id = playerId;
  npc_ = false;
  Callback<Ptr<SuperPvpTeamInfo>> reply{this, &SuperPvpInfoView::Fill};
  if (league)
    ReqLeagueTrial().QueryTeams(std::move(reply), playerId);
  else
    ReqSuperPvp().QueryTeams(std::move(reply), playerId);
}

// An empty reply leaves the content panel hidden.
void SuperPvpInfoView::Fill(Ptr<SuperPvpTeamInfo> info) {
  if (!info) return;
  otherPlayerPanel->SetActive(true);
  nameLabel->SetText(info->name);
  // rows[k] is the row that receives team k. With 2, 0, 1 the first team goes to lineUp2, the
  // second to lineUp0 and the third to lineUp1. Heroes, pet and power are all read with the same
  // k, so a team stays whole wherever it lands.
  const std::array<int32_t, 3> rows = SuperPvpRules::DealRows([](int n) { return Random::Range(0, n); });
  const std::array<const std::string*, 3> heroes{&info->heroTeams1, &info->heroTeams2, &info->heroTeams3};
  const std::array<const std::string*, 3> pets{&info->petTeams1, &info->petTeams2, &info->petTeams3};
  const std::array<int64_t, 3> fighting{info->fighting1, info->fighting2, info->fighting3};
  for (size_t k = 0; k < rows.size(); ++k)
    if (LineUpItem* row = enemyLineUpItems.at(size_t(rows[k])).get())
      row->InitOther(id, *info, *heroes[k], *pets[k], fighting[k]);
}

// The tables are at hand, so the card fills without a request. The teams are dealt as in Fill, but
// without pets.
void SuperPvpInfoView::InitNpcLineup(int64_t playerId) {
  id = playerId;
  npc_ = true;
  Ptr<SuperPvpNpcTeamConf> conf;
  for (const Ptr<SuperPvpNpcTeamConf>& c : XmlSysConfig::SuperPvpNpcTeamConfs())
    if (c && c->playerId == playerId) {
      conf = c;
      break;
    }
  otherPlayerPanel->SetActive(true);
  if (!conf) {
    GLog::LogWarning("super pvp: no table team for ", playerId);
    return;
  }
  nameLabel->SetText(conf->name);
  const std::array<int32_t, 3> rows = SuperPvpRules::DealRows([](int n) { return Random::Range(0, n); });
  const std::array<const std::string*, 3> heroes{&conf->heroDefendA, &conf->heroDefendB, &conf->heroDefendC};
  const std::array<int64_t, 3> fighting{conf->fightingA, conf->fightingB, conf->fightingC};
  for (size_t k = 0; k < rows.size(); ++k)
    if (LineUpItem* row = enemyLineUpItems.at(size_t(rows[k])).get()) row->InitNpc(*heroes[k], fighting[k]);
}

// The flag comes from the path that filled the card, not from the sign of the id.
void SuperPvpInfoView::OnClickInfo() {
  if (npc_) {
    MsgToastController::Show(kNpcInfo);
    return;
  }
  OtherPlayerInfoController::Get().ShowOtherPlayerInfo(id);
}

void SuperPvpInfoView::onClickClose() { CloseWindow(); }
