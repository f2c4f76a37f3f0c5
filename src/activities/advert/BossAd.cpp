/*
 * Runs the one reused boss advert pop-up. The controller makes the view on first use, stores the
 * gate and the two callbacks in it and fills it. Playing leaves the window open until the
 * dispatcher calls AdCallback, which asks the server for the award; the reply notes the gate in
 * the career record, shows the award, runs playAd and closes. Declining runs callback and closes.
 */
#include "activities/advert/BossAd.h"

#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "api/ReqCareer.h"
#include "battle/engine/BattleHud.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kSeparator = ";";
}  // namespace

// Does not look whether the id is already there, so a second call with the same gate lists it
// twice.
std::string BossAdView::Recorded(const std::string& records, int32_t gateId) {
  return records + kSeparator + std::to_string(gateId);
}

// Runs on each showing of the same view, so the click handlers and the old award rows are removed
// first; otherwise one tap would act several times.
void BossAdView::Fill(const std::vector<Ptr<Award>>& list, int32_t roleId, const std::string& content,
                      bool showTickets) {
  playBtn->onClick.Clear();
  playBtn->OnClick({this, &BossAdView::OnClickPlay});
  cancelBtn->onClick.Clear();
  cancelBtn->OnClick({this, &BossAdView::OnClickCannel});
  icon->node().GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetHeadIconByItemId(roleId));
  const Ptr<RoleConfig> role = XmlSysConfig::GetRoleConfig(roleId);
  nameLabel->SetText(role ? role->name : "");
  contentLabel->SetText(content);
  grid->SetActive(true);
  CenterLists::Clear(*grid, &*item);
  for (const Ptr<Award>& a : list) {
    if (!a) continue;
    // The template is switched on just for the copy, so the new row starts active while the
    // template itself stays hidden.
    item->SetActive(true);
    Ref<Node> row = Node::Instantiate(*item, &*grid);
    item->SetActive(false);
    if (auto* p = row->GetComponent<PropItem>()) p->InitTexture(*a);
    DataHelper::BindOnClickItem(a, row.get());
  }
  CenterLists::Reposition(*grid);
  if (showTickets) adLabel->SetText(std::to_string(ADPlayHelper::TicketCount()));
}

void BossAdView::OnClickPlay() { ADPlayHelper::CallAndroidPlayAD(AdConfig::TYPE_GATA_BOSS_AD); }

void BossAdView::OnClickCannel() {
  if (callback) callback();
  BossAdController::Get().CloseWindow();
}

void BossAdView::AdCallback(int64_t recordId) {
  const int32_t mode = isElite ? PlayerCareer::MODE_ELITE : PlayerCareer::MODE_NORMAL;
  // Only the low 32 bits of the record id are sent: 4294967301, which is 2^32 + 5, goes out as 5.
  ReqCareer().TranscriptAdAward({this, &BossAdView::GetAwardCallBack}, mode, gateId,
                                int32_t(uint32_t(uint64_t(recordId))));
}

// The gate is added to the local career record, in the list for its mode, even if the reply holds
// no awards. playAd runs before the window closes.
void BossAdView::GetAwardCallBack(std::vector<Ptr<Award>> awards) {
  if (Ptr<PlayerCareer> career = UserInstance::instance().GetPlayerCareer()) {
    std::string& records = isElite ? career->elitelAdRecord : career->normalAdRecord;
    records = Recorded(records, gateId);
  }
  std::vector<AwardItem> shown = ToAwardItems(awards);
  if (!shown.empty()) MessageItemController::Get().Show(shown);
  if (playAd) playAd();
  BossAdController::Get().CloseWindow();
}

BossAdController& BossAdController::Get() {
  static BossAdController c;
  return c;
}

// Returns the cached view or loads the panel. A panel lacking the BossAdView component is
// destroyed again and null is returned, in which case Show does nothing.
BossAdView* BossAdController::View() {
  if (_view) return _view.get();
  Ref<Node> go = UIManager::ShowPanel(BossAdView::kTemplate);
  auto* v = go ? go->GetComponent<BossAdView>() : nullptr;
  if (go && !v) DestroyImmediate(go);
  _view = Ref<BossAdView>(v);
  return v;
}

void BossAdController::ShowOn(BossAdView& v, const std::vector<Ptr<Award>>& list, Callback<> decline, Callback<> after,
                              int32_t roleId, const std::string& content, bool isElite, int32_t gateId, bool tickets) {
  // gateId and isElite are kept in the view because the claim and its record need them long after
  // this call.
  v.gateId = gateId;
  v.isElite = isElite;
  v.node().SetActive(true);
  v.InitWindow();
  BossAdView::instance = Ref<BossAdView>(&v);
  BattleScreens::isAutoClick = false;
  v.callback = std::move(decline);
  v.playAd = std::move(after);
  v.Fill(list, roleId, content, tickets);
}

void BossAdController::Show(const std::vector<Ptr<Award>>& list, Callback<> action, int32_t roleId,
                            const std::string& content, bool isElite, int32_t gateId) {
  // One action serves both outcomes, declined or claimed, and the ticket count is shown; the other
  // overload takes an action for each and shows no count.
  if (BossAdView* v = View()) ShowOn(*v, list, action, action, roleId, content, isElite, gateId, true);
}

void BossAdController::Show(const std::vector<Ptr<Award>>& list, Callback<> action, Callback<> playAd, int32_t roleId,
                            const std::string& content, bool isElite, int32_t gateId) {
  if (BossAdView* v = View()) ShowOn(*v, list, action, playAd, roleId, content, isElite, gateId, false);
}

void BossAdController::CloseWindow() {
  if (!_view) return;
  _view->CloseWindow();
}
