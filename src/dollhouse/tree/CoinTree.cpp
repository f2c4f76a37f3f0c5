/*
 * Draws the tree record that SweepManager holds and sends the player's harvest and upgrade
 * requests. InitData takes the manager's record again and redraws from it, so a reply stores its
 * new record in the manager first and calls InitData after. The count-down is a coroutine that
 * lowers the seconds in that same record once a second. It is retired by a run number, which
 * InitData and Close raise.
 */
#include "dollhouse/tree/CoinTree.h"

#include <fmt/format.h>

#include "api/ReqDollHouseEvent.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/tree/TreeRules.h"
#include "engine/widgets/Layout.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

CoinTreeController& CoinTreeController::Get() {
  static CoinTreeController c;
  return c;
}

void CoinTreeController::Show() {
  // An open window is just filled again; a new one arrives through the callback and is filled
  // before ShowWindow.
  if (goView) {
    goView->InitData();
    return;
  }
  CreateViewAysc(path, [this](Ref<CoinTreeView> v) {
    if (!v) return;
    v->InitData();
    ShowWindow();
  });
}

void CoinTreeController::Refill() {
  if (goView) goView->InitData();
}

void CoinTreeView::Start() {
  EasySmallView::Start();
  collect->OnClick({this, &CoinTreeView::OnClickCollect});
  quickUpgrade->OnClick({this, &CoinTreeView::OnClickQuickUpgrade});
  preview->OnClick({this, &CoinTreeView::OnClickPreview});
  previewClose->OnClick({this, &CoinTreeView::OnClickPreviewClose});
  close->OnClick({this, &CoinTreeView::Close});
  mask->OnClick({this, &CoinTreeView::Close});
  previewMask->OnClick({this, &CoinTreeView::Close});
  muckIcon->SetSprite("prop_75");
  muckButton->onPress.Add({this, [](bool down) {
                             if (down && GlobalManager::openers.showTips)
                               GlobalManager::openers.showTips(std::to_string(kMuckGoods) + ",1");
                           }});
}

void CoinTreeView::Close() {
  // A count-down asleep in its one-second wait finds the raised number on waking and stops, so it
  // does not write to a closed window.
  ++countDownRun_;
  CloseWindow();
}

void CoinTreeView::InitData() {
  SweepManager* m = SweepManager::Ins();
  dhTreeInfo = m ? m->dhTreeInfo : nullptr;
  // Without a manager or a record the widgets keep their contents and dhTreeInfo is null, which is
  // why the click handlers test it first.
  if (!dhTreeInfo) return;
  const DollHouseTreeInfo& t = *dhTreeInfo;
  // Frame sprites take the model id in two digits, the icon takes it plain: model 3 gives
  // "headframe_03" and "icon_tree3".
  const std::string model = fmt::format("{:02}", t.modelId);
  modelFrame->SetSprite("headframe_" + model);
  modelBg->SetSprite("headframe_bg_" + model);
  modelIcon->SetSprite("icon_tree" + std::to_string(t.modelId));
  helpedLabel->SetText(fmt::format("{}/{}", t.helpedCount, t.maxHelpedCount));
  helpLabel->SetText(fmt::format("{}/{}", t.helpCount, t.maxHelpCount));
  goldLabel->SetText(std::to_string(t.gold));
  muckLabel->SetText(std::to_string(t.muckNum));
  const bool top = t.level >= t.maxLevel;
  if (!top) {
    levelLabel->SetText("Lv" + std::to_string(t.level));
    nextLevelLabel->SetText("Lv" + std::to_string(t.level + 1));
    nextGoldLabel->SetText(std::to_string(t.nextLevelGold));
  } else {
    levelLabel->SetText("Lv" + std::to_string(t.maxLevel));
    goldLabel->SetText(std::to_string(t.gold));
  }
  const TreeRules::Growth g = TreeRules::GrowthOf(t.exp, t.levelExp, t.level, t.maxLevel);
  percentLabel->SetText(std::to_string(g.percent) + "%");
  progress->SetValue(g.bar);
  Node* red = collect->node().Find("RedPoint");
  // The number rises whatever the state is, so a count-down from an earlier fill ends even when
  // the tree is no longer harvesting. If it was 4, the old coroutine sees 5 and quits, while the
  // harvesting branch starts its own with 5.
  ++countDownRun_;
  if (t.state == TreeRules::kReady) {
    collectLabel->node().SetActive(true);
    collectLabel->SetText(kCollect);
    if (red) red->SetActive(true);
    countDownLabel->SetText("");
  } else if (t.state == TreeRules::kHarvesting) {
    collectLabel->node().SetActive(false);
    if (red) red->SetActive(false);
    // These zeros stand for the first second, as CountDown waits before it writes a time.
    countDownLabel->SetText("00:00:00");
    StartRoutine(CountDown(dhTreeInfo, countDownRun_));
  } else {
    collectLabel->node().SetActive(true);
    collectLabel->SetText(kStart);
    if (red) red->SetActive(false);
    countDownLabel->SetText("");
  }
  nextBlock->SetActive(!top);
  quickUpgrade->SetInteractable(!top);
}

Routine CoinTreeView::CountDown(Ptr<DollHouseTreeInfo> record, int run) {
  // The view may be destroyed during a wait, so its members are read only after this reference has
  // been tested.
  Ref<CoinTreeView> self(this);
  while (true) {
    co_await Seconds(1);
    if (!self || run != countDownRun_ || !record) co_return;
    // The seconds are lowered in the shared record, so a refill goes on from what is left. From 2
    // the label shows 1, then 0, and the third tick reaches -1 and ends the harvest.
    --record->farmLastTime;
    if (record->farmLastTime >= 0) {
      countDownLabel->SetText(TreeRules::CountDownText(record->farmLastTime));
      continue;
    }
    countDownLabel->SetText("");
    record->state = TreeRules::kReady;
    if (SweepManager* m = SweepManager::Ins()) {
      // InitData reads the manager's record, which may be another object than this one, so the
      // ready state must stand there too; left at harvesting, it would start a new count-down.
      if (m->dhTreeInfo) m->dhTreeInfo->state = TreeRules::kReady;
      m->UpdateTreeState();
    }
    InitData();
    co_return;
  }
}

void CoinTreeView::OnClickCollect() {
  if (!dhTreeInfo) return;
  // One button serves three states: ready collects, idle starts a harvest, harvesting only shows a
  // toast.
  if (dhTreeInfo->state == TreeRules::kReady)
    ReqDollHouseEvent().EndFarm({this, &CoinTreeView::AfterEndFarm});
  else if (dhTreeInfo->state == TreeRules::kIdle)
    ReqDollHouseEvent().StartFarm({this, &CoinTreeView::AfterStartFarm});
  else if (dhTreeInfo->state == TreeRules::kHarvesting)
    MsgToastController::Show(kHarvesting);
}

void CoinTreeView::AfterEndFarm(Ptr<DollHouseTreeInfo> tree, Ptr<Award> award) {
  // Both parts of the reply are needed; if either is null the window stays as it was.
  if (!tree || !award) return;
  MessageItemController::Get().Show({{award->type, award->itemId, award->num}});
  if (SweepManager* m = SweepManager::Ins()) {
    m->dhTreeInfo = std::move(tree);
    m->UpdateTreeState();
  }
  InitData();
}

void CoinTreeView::AfterStartFarm(Ptr<DollHouseTreeInfo> tree) {
  if (!tree) return;
  if (SweepManager* m = SweepManager::Ins()) {
    m->dhTreeInfo = std::move(tree);
    m->UpdateTreeState();
  }
  InitData();
}

void CoinTreeView::OnClickQuickUpgrade() {
  if (!dhTreeInfo) return;
  if (dhTreeInfo->muckNum > 0) {
    // The whole stock goes in one request: with 12 held, 12 are sent.
    ReqDollHouseEvent().UseMuck({this, &CoinTreeView::AfterMuck}, dhTreeInfo->muckNum);
    return;
  }
  BuyMuck();
}

void CoinTreeView::AfterMuck(Ptr<DollHouseTreeInfo> tree) {
  SweepManager* m = SweepManager::Ins();
  if (!tree || !m) return;
  // A higher model id means that the tree changes its look. The record before it must be saved
  // before the new one replaces it, because the reveal is given both. Growth within the same model
  // ends in a toast instead.
  if (m->dhTreeInfo && tree->modelId > m->dhTreeInfo->modelId) {
    m->old_dhTreeInfo = m->dhTreeInfo;
    m->dhTreeInfo = std::move(tree);
    m->UpdateTreeState();
    if (SweepManager::treeReveal) SweepManager::treeReveal(m->old_dhTreeInfo, m->dhTreeInfo);
    InitData();
    return;
  }
  m->dhTreeInfo = std::move(tree);
  InitData();
  MsgToastController::Show(kMuckDone);
}

// Without fertiliser the shop's buy pop-up sells it; what was bought becomes the count shown.
void CoinTreeView::BuyMuck() {
  if (!CoinTreeController::buyGoods) return;
  Ref<CoinTreeView> self(this);
  // The pop-up may finish after this window is gone, hence the test of self. Only the fertiliser
  // count is written, so a running count-down is not restarted.
  CoinTreeController::buyGoods(kMuckGoods, Ref<Node>(mainPanel.get()), [self] {
    if (!self || !self->dhTreeInfo) return;
    const auto& extra = UserInstance::instance().playerExtra;
    if (!extra) return;
    for (const auto& p : extra->packList)
      if (p && p->goodsId == kMuckGoods) {
        self->dhTreeInfo->muckNum = p->goodsCount;
        self->muckLabel->SetText(std::to_string(p->goodsCount));
      }
  });
}

void CoinTreeView::OnClickPreview() {
  mainPanel->SetActive(false);
  previewPanel->SetActive(true);
  SweepManager* m = SweepManager::Ins();
  std::vector<Ref<Node>> old;
  // The old rows are gathered first, because destroying them while walking children() would change
  // the list under the loop. The template row is left out, as the new rows are cloned from it.
  for (const auto& c : previewGrid->children())
    if (c && c.get() != previewRow.get()) old.emplace_back(c.get());
  for (const auto& c : old) DestroyImmediate(c);
  previewRow->SetActive(false);
  if (!m) return;
  for (const auto& row : m->previeList) {
    if (!row || !TreeRules::Previewed(row->level)) continue;
    Ref<Node> r = Node::Instantiate(*previewRow, previewGrid.get());
    if (!r) continue;
    r->name = "row" + std::to_string(row->level);
    r->SetActive(true);
    if (auto* l = r->FindDeep("title") ? r->FindDeep("title")->GetComponent<Label>() : nullptr)
      l->SetText(kPreviewTitle + std::to_string(row->level));
    if (auto* l = r->FindDeep("gold") ? r->FindDeep("gold")->GetComponent<Label>() : nullptr)
      l->SetText(std::to_string(row->gold));
    Picture* icon = r->FindDeep("icon") ? r->FindDeep("icon")->GetComponent<Picture>() : nullptr;
    // The texture comes through a callback, by which time another opening of the preview may have
    // destroyed this row; the reference then tests false.
    Ref<Picture> pic(icon);
    MangeDollHouse::LoadDollHouseTexture2D(
        std::string(MangeDollHouse::texturePath) + "tree" + std::to_string(row->modelId), [pic](Ptr<Texture> t) {
          if (pic && t) pic->SetTexture(t);
        });
  }
  if (auto* layout = previewGrid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void CoinTreeView::OnClickPreviewClose() {
  previewPanel->SetActive(false);
  mainPanel->SetActive(true);
}
