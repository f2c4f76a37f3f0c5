// The arena's battle records: the screen's record panel and red point, and a record's row with its replay.
#include "pvp/arena/Arena.h"

#include <algorithm>

#include "api/ReqPvpRecord.h"
#include "api/ReqSuperPvpRecord.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/ChildWidgets.h"
#include "model/BattleRecords.h"
#include "pvp/arena/ArenaLists.h"
#include "pvp/arena/PodiumModel.h"
#include "ui/RemoteTexture.h"

namespace {
// Replay picks one of these by the row's record type and casts it to RoleExecuteType for the
// loading screen.
constexpr int32_t kArenaReplayType = 15, kSuperReplayType = 29;
}  // namespace

void ArenaView::ShowRecordRedPoint() {
  // Only the value 1 lights the mark; DrawRecords and CloseBattleRecode put it out by writing 0.
  recordRedPoint->SetActive(UserInstance::instance().redPoint.hasNewArenaRecord == 1);
}

void ArenaView::OnClickWarRecord() { ReqPvpRecord().QueryArenaRecord({this, &ArenaView::GetBattleRecode}, 0); }

void ArenaView::GetBattleRecode(std::vector<Ptr<PvpArenaRecord>> list) {
  // Rank 0 stands in while the player's own ladder entry has not been set. Each row keeps this
  // rank and hands it on as the old rank when its replay starts.
  ArenaLists::DrawRecords(*recordGrid, *recordTemplate, std::move(list), ourAti ? ourAti->rank : 0,
                          ArenaBattleRecodeItem::RecodeType::PVP, noRecord.get());
  recordPanel->SetActive(true);
}

void ArenaView::CloseBattleRecode() {
  // DrawRecords clears the flag only for a list with records, so it is cleared here for an empty
  // one too. This must come before ShowRecordRedPoint, which reads the flag.
  UserInstance::instance().redPoint.hasNewArenaRecord = 0;
  ShowRecordRedPoint();
  recordPanel->SetActive(false);
  ArenaLists::Empty(*recordGrid);
}

void ArenaBattleRecodeItem::Awake() {
  if (Node* b = node().FindDeep("replayButton"))
    if (Button* button = b->GetComponent<Button>()) button->OnClick({this, &ArenaBattleRecodeItem::OnClickReplay});
}

std::string ArenaBattleRecodeItem::GetInfoText(const PvpArenaRecord& record) {
  return ArenaRules::RecordInfo(record.type, record.result, record.name);
}

void ArenaBattleRecodeItem::Init(Ptr<PvpArenaRecord> record, int32_t rank, RecodeType type) {
  // Stored before the null check, so a row given no record also has nothing to replay:
  // OnClickReplay returns on an empty `par`.
  par = std::move(record);
  Rank = rank;
  recodeType = type;
  if (!par) return;
  // A record without a rank change is treated as a move from 0 to 0, so the arrow and the number
  // are still set and do not keep the template's values.
  const ArenaRules::RankMove move =
      par->atc ? ArenaRules::RankMoveOf(par->atc->oldRank, par->atc->nowRank) : ArenaRules::RankMoveOf(0, 0);
  auto text = [this](const char* child, const std::string& t) { SetChildText(node(), child, t); };
  if (Node* arrow = node().FindDeep("arrow"))
    if (Sprite* s = arrow->GetComponent<Sprite>()) s->SetSprite(move.arrow);
  text("rankNum", std::to_string(move.amount));
  if (Node* head = node().FindDeep("head"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(par->head));
  text("name", par->name);
  text("level", "LV" + std::to_string(par->level));
  // Times are in milliseconds: a server time of 1000000 and a record made at 940000 give 60
  // seconds. A record dated ahead of the server time would give a negative age and is held at 0.
  const int64_t ageSeconds = std::max<int64_t>(0, (UserInstance::instance().GetServerTime() - par->createTime) / 1000);
  text("info",
       "[339933]" + GameTool::ShowTimeSpanReadable(TimeSpan::FromSeconds(ageSeconds)) + "[-]" + GetInfoText(*par));
}

void ArenaBattleRecodeItem::OnClickReplay() {
  if (!par) return;
  // An arena record is fetched by its own id. A super arena one is fetched by its battle record
  // id, after the second fight has been registered; if that fight's id does not parse, a warning
  // is logged and the first fight is still requested.
  if (recodeType == RecodeType::PVP) {
    ReqPvpRecord().Playback({this, &ArenaBattleRecodeItem::Replay}, par->id);
    return;
  }
  // The end screen fetches the challenge's second fight by the id the record keeps for it.
  if (const auto second = Text::ParseInt64(par->secondExtra))
    SuperPvpBattleMgr::superPvpBattleMgr().initSecondReplay(par->defendId, *second);
  else
    GLog::LogWarning("super record ", par->id, ": no second fight id in '", par->secondExtra, "'");
  ReqSuperPvpRecord().PlayBack({this, &ArenaBattleRecodeItem::Replay}, par->battleRecordId);
}

void ArenaBattleRecodeItem::Replay(Ptr<BattleField> bf) {
  if (!bf) return;
  // The shared battle state is filled before TurnBattle starts the loading: the old rank, gate 0,
  // the line-ups built from the field, and the field itself. A null field returns before any of it
  // is touched, so a failed fetch leaves that state as it was.
  auto atc = MakePtr<ArenaTopChange>();
  atc->oldRank = Rank;
  ArenaController::arenaTopChane() = atc;
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  BattleInstance::SetPosInfo(BattleInstance::CreatBattlePosInfo(*bf));
  BattleInstance::SetField(bf);
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType =
      static_cast<RoleExecuteType>(recodeType == RecodeType::PVP ? kArenaReplayType : kSuperReplayType);
  loading->TurnBattle();
}
