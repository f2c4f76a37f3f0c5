/*
 * Lets the player pick one reward of a gift pack and sends that pick to the server. The
 * controller's show builds a view, moves the caller's handler into it and calls init, which parses
 * the rewards and lays out a cell for each. selectIndex links the steps: init sets it to 0,
 * onClickItem moves it, and onClickUsePack sends the reward it points at. A non-empty answer goes
 * to the handler, if one is set, and the view then closes.
 */
#include "items/gifts/UseSpecialGiftPack.h"

#include "api/ReqPack.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/rules/CallInFlight.h"
#include "model/ItemRecords.h"
#include "ui/WidgetParts.h"

UseSpecialGiftPackController& UseSpecialGiftPackController::Get() {
  static UseSpecialGiftPackController c;
  return c;
}

void UseSpecialGiftPackController::show(Ptr<AwardConfig> awardConfig) {
  Ref<UseSpecialGiftPack> v = CreateView();
  if (!v) return;
  // The handler belongs to the caller that set it for this opening; a later opening must not run it.
  if (callBackWhitParam) v->callBackWhitParam = std::exchange(callBackWhitParam, nullptr);
  v->isTopFlag = isTopFlag;
  v->init(std::move(awardConfig));
  ShowWindow();
}

void UseSpecialGiftPack::InitView() {}

void UseSpecialGiftPack::init(Ptr<AwardConfig> awardCfg) {
  awardConfig = awardCfg;
  awardList.clear();
  // Handlers are cleared before they are added, so a repeated init leaves one click action on each
  // button. Both are wired ahead of the null check, so the close button has its action even
  // without a config.
  btnUse->onClick.Clear();
  btnUse->OnClick({this, &UseSpecialGiftPack::onClickUsePack});
  btnClose->onClick.Clear();
  btnClose->OnClick({this, &UseSpecialGiftPack::Close});
  if (!awardConfig) return;
  Instance = Ref<UseSpecialGiftPack>(this);
  lbName->SetText(awardConfig->name);
  lbNum->SetText(std::to_string(GameTool::GetBagPropNumById(awardConfig->id)));
  Award pack;
  pack.type = awardConfig->type;
  pack.itemId = awardConfig->id;
  pack.num = 1;
  propItem->InitTexture(pack);
  if (Label* n = WidgetParts::Find<Label>(propItem->node(), "num")) n->SetText("");
  propItem->InitTexture(ChapterHelper::IdToImg(awardConfig->id));
  if (auto parsed = GoodsAttribute::stringToAwardList(awardConfig->lootInfo)) awardList = *parsed;
  GameTool::DeleteGridChild(grid.get());
  Node* cellTemplate = &propItem->node();
  for (size_t i = 0; i < awardList.size(); ++i) {
    Ref<Node> cell = Node::Instantiate(*cellTemplate, grid.get());
    // The index serves as the cell's name, and onClickItem finds the cell by it: selectIndex 2
    // leads to the child named "2".
    cell->name = std::to_string(i);
    cell->SetLocalScale({1, 1, 1});
    cell->SetActive(true);
    // A copy starts from the pack's own icon: a reward without a name of its own must not show the pack's.
    if (Label* name = WidgetParts::Find<Label>(*cell, "itemName")) name->SetText("");
    if (PropItem* p = cell->GetComponent<PropItem>()) p->InitTexture(*awardList[i]);
    const int index = int(i);
    if (Button* b = cell->GetComponent<Button>()) b->OnClick({this, [this, index] { onClickItem(index); }});
    if (Node* sel = cell->FindDeep("obj_select")) {
      if (Sprite* glow = sel->GetComponent<Sprite>()) glow->SetDepth(-1);  // a glow behind, not a cover
      sel->SetActive(i == 0);
    }
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
  selectIndex = 0;
  if (!awardList.empty())
    if (const auto base = Global::GetItemBaseById(awardList.front()->itemId)) useInfoLabel->SetText(base->info);
}

void UseSpecialGiftPack::onClickItem(int index) {
  // The old mark goes off before the new one comes on, so a click on the cell already selected
  // leaves it marked.
  if (Node* old = grid->Find(std::to_string(selectIndex)))
    if (Node* sel = old->FindDeep("obj_select")) sel->SetActive(false);
  if (Node* now = grid->Find(std::to_string(index)))
    if (Node* sel = now->FindDeep("obj_select")) sel->SetActive(true);
  selectIndex = index;
  if (index < 0 || size_t(index) >= awardList.size()) return;
  if (const auto base = Global::GetItemBaseById(awardList[size_t(index)]->itemId)) useInfoLabel->SetText(base->info);
}

void UseSpecialGiftPack::onClickUsePack() {
  if (!awardConfig || awardList.empty() || isRequesting) return;
  if (selectIndex < 0 || size_t(selectIndex) >= awardList.size()) return;
  const Award& chosen = *awardList[size_t(selectIndex)];
  isRequesting = true;
  const Ref<UseSpecialGiftPack> self(this);
  ReqPack req;
  // The flag is reset in two places, in this callback and in OnOpened. The Ref lets the callback
  // notice that the view has gone.
  req.SetContext(CallInFlight::Make([self] {
    if (self) self->isRequesting = false;
  }));
  req.UseSpecialPack({this, &UseSpecialGiftPack::OnOpened}, awardConfig->id, chosen.itemId, chosen.num, chosen.type);
}

void UseSpecialGiftPack::OnOpened(std::vector<Ptr<UseEffect>> effects) {
  isRequesting = false;
  if (effects.empty()) return;
  if (callBackWhitParam) {
    // The copy keeps the function alive while it runs, even if it replaces the member.
    auto handler = callBackWhitParam;
    handler(std::move(effects));
    Close();
  }
}

void UseSpecialGiftPack::Close() {
  CloseWindow();
  // A later view may already have taken Instance over, and closing this one must not clear that.
  if (Instance.get() == this) Instance = {};
}
