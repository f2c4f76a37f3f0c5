/*
 * Shows one rob record and starts the battle that can follow from it. Showing wires the buttons,
 * lays out the panel and writes its texts; that last step also works out the other player's id,
 * which the power query and the head button then use. Replay and revenge each send a request, and
 * their replies put line-ups and field into BattleInstance before the loading screen is opened.
 */
#include "pvp/rob/RobRecord.h"

#include "api/ReqBattleRob.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqRank.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/ShopRecords.h"
#include "pvp/rules/RobRules.h"
#include "social/OtherPlayerInfo.h"
#include "ui/MessageController.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr int32_t kRevengeType = 11, kRobReplayType = 12;
// The tops that the panel's and the content's backgrounds keep when their heights change.
constexpr float kPanelBgTop = 216, kContentBgTop = 90;

// Expects the line-ups and the field to be in BattleInstance already. The gate id is set to 0
// first, so that a record battle does not run under the gate of an earlier one.
void RecordStart(int32_t type) {
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(type);
  loading->TurnBattle();
}

// Changes a background's height while its top edge stays where it is, by placing the centre half a
// height below `top`. The panel's 216 gives a centre of 0 for height 432 and of 78.5 for height
// 275; both reach up to 216. This counts on the sprite being positioned by its centre.
void TopAnchored(Sprite& s, float top, float height) {
  s.SetHeight(height);
  const Vec3 at = s.node().localPosition();
  s.node().SetLocalPosition({at.x, top - height / 2, at.z});
}

}  // namespace

void RobDisplayMessage::InitView() {
  replayButton->OnClick({this, &RobDisplayMessage::OnClickReplay});
  closeButton->OnClick({this, &RobDisplayMessage::CloseOnClick});
  maskButton->OnClick({this, &RobDisplayMessage::CloseOnClick});
  headButton->OnClick({this, &RobDisplayMessage::OnClickHeadIcon});
  normalButton->OnClick({this, &RobDisplayMessage::NormalRevenge});
  p1Button->OnClick({this, &RobDisplayMessage::P1Revenge});
  p2Button->OnClick({this, &RobDisplayMessage::P2Revenge});
  RobDisplayController* c = GetController();
  // Has to run before the power query below, because ShowMailContent sets _otherPlayerId on the
  // way.
  InitView(c ? c->record : nullptr);
  // Each showing asks once for the other player's power.
  if (_otherPlayerId != 0) ReqRank().QueryInfo({this, &RobDisplayMessage::GetPlayerfighting}, _otherPlayerId);
}

void RobDisplayMessage::InitView(Ptr<PvpRecord> pv) {
  _pvpRecord = std::move(pv);
  // UpdatePanel and ShowMailContent use the record unchecked, so a null one has to stop here.
  if (!_pvpRecord) {
    Log::w("rob record: opened without a record");
    return;
  }
  UpdatePanel();
}

void RobDisplayMessage::UpdatePanel() {
  const PvpRecord& r = *_pvpRecord;
  const bool revenge = r.revenge == PvpRecord::CAN_REVENGE;
  // The drops are stored as positive distances, hence the minus: y becomes -40 with the revenge
  // group and -70 without it.
  panel->SetLocalPosition({0, -(revenge ? RobRules::kPanelDropRevenge : RobRules::kPanelDrop), 0});
  revengeGroup->SetActive(revenge);
  TopAnchored(*panelBg, kPanelBgTop, revenge ? RobRules::kBackHeightRevenge : RobRules::kBackHeightPlain);
  if (revenge) {
    // A missing price row leaves its label with the text it had.
    if (Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(RobRules::kRevengeKey1))
      percent10Cost->SetText(std::to_string(row->price));
    if (Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(RobRules::kRevengeKey2))
      percent20Cost->SetText(std::to_string(row->price));
  }
  ShowMailContent();
  nameLabel->SetText(r.name);
  head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(r.head));
}

void RobDisplayMessage::ShowMailContent() {
  const PvpRecord& r = *_pvpRecord;
  // An unknown item gives an empty name, which ItemText takes as a sign to try the first award
  // instead.
  const std::string item = RobRules::ItemText(r, [](int32_t id) {
    Ptr<ItemBase> base = Global::GetItemBaseById(id);
    return base ? base->name : std::string();
  });
  Ptr<UserData> ud = UserInstance::UserData();
  // Player ids are compared against 0 when no user data is loaded, so the attacker then normally
  // counts as the other player.
  const int64_t self = ud && ud->player ? ud->player->playerId : 0;
  _otherPlayerId = RobRules::OtherPlayerId(r, self);
  // Title, text and the lock notice are drawn afresh for each record, so nothing of an earlier one stays.
  const RobRules::RecordText text = RobRules::TextOf(r, item);
  title->SetText(text.title);
  content->SetText(text.content);
  lockNotice->SetText(text.lockNotice);
  lockNotice->node().SetActive(!text.lockNotice.empty());
  TopAnchored(*contentBg, kContentBgTop,
              text.lockNotice.empty() ? RobRules::kContentHeightPlain : RobRules::kContentHeightLock);
}

void RobDisplayMessage::GetPlayerfighting(Ptr<OtherPlayer> op) {
  if (op) powerLabel->SetText(std::to_string(op->fighting));
}

void RobDisplayMessage::OnClickHeadIcon() {
  if (_otherPlayerId != 0) OtherPlayerInfoController::Get().ShowOtherPlayerInfo(_otherPlayerId);
}

void RobDisplayMessage::OnClickReplay() {
  if (_pvpRecord) ReqPvpRecord().Playback({this, &RobDisplayMessage::Replay}, _pvpRecord->id);
}

// The line-ups are built from the same field that is stored next, so the two belong together. An
// empty reply leaves the panel as it is.
void RobDisplayMessage::Replay(Ptr<BattleField> bf) {
  if (!bf) return;
  BattleInstance::SetPosInfo(BattleInstance::CreatBattlePosInfo(*bf));
  BattleInstance::SetField(bf);
  RecordStart(kRobReplayType);
}

void RobDisplayMessage::NormalRevenge() { ReqRevenge(PvpRecord::BUFF_NIL); }
void RobDisplayMessage::P1Revenge() { ReqRevenge(PvpRecord::BUFF_1); }
void RobDisplayMessage::P2Revenge() { ReqRevenge(PvpRecord::BUFF_2); }

// The three revenge buttons differ only in the bonus they pass here; all their replies arrive in
// StartRob.
void RobDisplayMessage::ReqRevenge(int32_t buff) {
  if (_pvpRecord) ReqBattleRob().PvpRevenge({this, &RobDisplayMessage::StartRob}, _pvpRecord->id, buff);
}

// A refusal tells the player that the item has already been used, while an accepted reply without
// line-ups is only logged. Neither starts a battle.
void RobDisplayMessage::StartRob(bool flag, Ptr<BattlePosInfo> bpi) {
  if (!flag) {
    MessageController::Get().Show("该物品已经被玩家使用！");
    return;
  }
  if (!bpi) {
    Log::w("rob record: the revenge reply holds no line-ups");
    return;
  }
  BattleInstance::SetPosInfo(std::move(bpi));
  // Revenge is a new fight with no recorded field; clearing it keeps the field of an earlier
  // replay from staying behind.
  BattleInstance::SetField(nullptr);
  RecordStart(kRevengeType);
}

void RobDisplayMessage::CloseOnClick() { ClickBack(); }
