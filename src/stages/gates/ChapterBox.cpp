/*
 * Fills the star-box panel for one chapter and mode. DoShow first resets the three boxes, then
 * writes the stars against each threshold, looks up the reward row and passes its lists to
 * ShowAward, and last marks the boxes already received; the reset has to come first, or it would
 * wipe those marks. Nodes are looked up by name on each use, and a missing one is skipped, so a
 * template with fewer boxes still works. The panel is for display: its get button answers with a
 * toast and sends no claim.
 */
#include "stages/gates/ChapterBox.h"

#include <string>

#include "config/XmlSysConfig.h"
#include "core/ScreenFit.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/widgets/PropItem.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/MsgToast.h"

namespace {
constexpr int32_t kBoxThresholds[] = {ChapterBoxView::STAR_1, ChapterBoxView::STAR_2, ChapterBoxView::STAR_3};
}  // namespace

int32_t ChapterBoxView::FindReceiveStatus(int32_t seassonID, int32_t chapterId, bool elite) {
  return ChapterHelper::BoxStage(seassonID, chapterId, elite);
}

// A linear scan that returns the first matching row, or null; DoShow answers null with three empty
// reward grids.
Ptr<GateStarAward> ChapterBoxView::FindGateStarAward(int32_t sectionId) {
  for (const auto& row : XmlSysConfig::GateStarAward())
    if (row && row->sectionId == sectionId) return row;
  return nullptr;
}

Node* ChapterBoxView::Box(int k) const { return node().FindDeep("box" + std::to_string(k)); }
Node* ChapterBoxView::Grid(int k) const { return node().FindDeep("Grid_" + std::to_string(k)); }

void ChapterBoxView::Awake() {
  if (Node* close = node().FindDeep("closeBox"))
    if (Button* b = close->GetComponent<Button>()) b->OnClick({this, &ChapterBoxView::OnClickCloseButton});
  for (int k = 1; k <= 3; ++k)
    if (Node* box = Box(k))
      if (Node* get = box->FindDeep("Button_get"))
        if (Button* b = get->GetComponent<Button>()) b->OnClick({this, &ChapterBoxView::OnClickUnGetButton});
  // The award icon inside the panel serves as a pattern: it stays hidden, and InitItemData
  // switches on each copy it makes.
  if (Node* item = node().FindDeep("boxAwardItem")) item->SetActive(false);
}

void ChapterBoxView::UpdateButtonState() {
  for (int k = 1; k <= 3; ++k) {
    Node* box = Box(k);
    if (!box) continue;
    if (Node* got = box->FindDeep("Sprite_hasGet")) got->SetActive(false);
    if (Node* get = box->FindDeep("Button_get")) get->SetActive(true);
  }
}

void ChapterBoxView::DoShow(int32_t seasonId, int32_t star, int32_t sectionId, bool elite) {
  UpdateButtonState();
  for (int k = 1; k <= 3; ++k) {
    Node* box = Box(k);
    if (!box) continue;
    const int32_t need = kBoxThresholds[k - 1];
    if (Node* label = box->FindDeep("label"))
      if (Label* l = label->GetComponent<Label>()) l->SetText(std::to_string(star) + "/" + std::to_string(need));
    // The same test as star >= need: for the first box, 8 stars give star_02 and 9 give star_01.
    if (Node* s = box->FindDeep("star"))
      if (Sprite* sp = s->GetComponent<Sprite>()) sp->SetSprite(star > need - 1 ? "star_01" : "star_02");
  }
  // Reward rows are numbered on across seasons, ten to a season: section 3 is row 3 in season 1
  // and row 13 in season 2.
  const auto row = FindGateStarAward(sectionId + seasonId * 10 - 10);
  if (row) {
    if (elite)
      ShowAward(row->eliteAwards1, row->eliteAwards2, row->eliteAwards3);
    else
      ShowAward(row->awards1, row->awards2, row->awards3);
  } else {
    ShowAward({}, {}, {});
  }
  // Capped at the three boxes there are; a status of 0 marks none.
  const int32_t got = std::min(3, FindReceiveStatus(seasonId, sectionId, elite));
  for (int k = 1; k <= got; ++k) {
    Node* box = Box(k);
    if (!box) continue;
    if (Node* mark = box->FindDeep("Sprite_hasGet")) mark->SetActive(true);
    if (Node* get = box->FindDeep("Button_get")) get->SetActive(false);
  }
}

void ChapterBoxView::ShowAward(const std::vector<Ptr<Award>>& list1, const std::vector<Ptr<Award>>& list2,
                               const std::vector<Ptr<Award>>& list3) {
  const std::vector<Ptr<Award>>* lists[] = {&list1, &list2, &list3};
  // Icons of the previous chapter go first, since the panel is refilled in place.
  for (int k = 1; k <= 3; ++k)
    if (Node* grid = Grid(k)) GameTool::DeletChild(grid);
  // Takes the first award of each list, then the second, and so on; a list's awards past
  // kMostAwards are not shown, and null entries are skipped.
  for (int i = 0; i < kMostAwards; ++i)
    for (int k = 0; k < 3; ++k) {
      const auto& list = *lists[k];
      Node* grid = Grid(k + 1);
      if (grid && size_t(i) < list.size() && list[size_t(i)]) InitItemData(*list[size_t(i)], *grid);
    }
  for (int k = 1; k <= 3; ++k)
    if (Node* grid = Grid(k))
      if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

void ChapterBoxView::InitItemData(const Award& award, Node& grid) {
  Node* item = node().FindDeep("boxAwardItem");
  if (!item) return;
  Ref<Node> copy = Node::Instantiate(*item, &grid);
  copy->SetActive(true);
  if (PropItem* p = copy->GetComponent<PropItem>())
    p->InitGateDrop(std::atoi(ChapterHelper::AwardToImg(award, false).c_str()), award.num);
}

void ChapterBoxView::OnClickCloseButton() { node().SetActive(false); }

void ChapterBoxView::OnClickUnGetButton() { MsgToastController::Show("星星不足，无法领取"); }
