/*
 * Fills one row of the pass screen in one of its forms: award, task, exchange or mall. The panel
 * calls the Init method of the form it needs, which stores the row's data, writes the labels found
 * by name under the row's node and binds the button. A purchase goes through the shared goods
 * popup or a payment order. The popup's callback raises the bought count in the entry and redraws
 * the limit, while flushTop lets the screen refresh its top part. The row asks the server for no
 * list of its own; it works on the records handed to it.
 */
#include <utility>

#include "activities/permit/Permit.h"
#include "activities/tasks/SharedGoto.h"
#include "activities/tasks/TaskAchievement.h"
#include "config/XmlSysConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/rules/RoleLinks.h"
#include "items/rules/ItemLinks.h"
#include "items/shop/GoodsAttribute.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"
#include "stages/seasons/Transcript.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// The claimed mark and the lock of an award's button.
constexpr const char* kClaimedMark = "getMark";
constexpr const char* kLockMark = "lock";
// The limitType value of an entry with a purchase limit; any other value leaves buyNum and
// limitNum unread.
constexpr int32_t kLimited = 1;
// A task whose JumpModule holds this text has no screen to jump to, so its button is hidden.
constexpr const char* kNoJump = "0";
constexpr const char* kCostGap = "   ";

// Gives null both when no node has the name and when the node carries no Label. The row forms have
// different children, so a missing one is skipped and not treated as an error.
Label* LabelOf(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Label>() : nullptr;
}

void SetLabelText(Node& root, const char* name, const std::string& text) {
  if (Label* l = LabelOf(root, name)) l->SetText(text);
}

PropItem* IconOf(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<PropItem>() : nullptr;
}

// The goods rows name their entry below the icon, so the icon's own name stays hidden.
void GoodsIcon(Node& row, const Mall& mall) {
  PropItem* icon = IconOf(row, "propItem");
  if (!icon) return;
  icon->InitTexture(mall);
  ShowChild(icon->node(), "itemName", false);
}

}  // namespace

// ---- the award form ---------------------------------------------------------------------------------------------

void PermitItem::InitAwardItem(const PlayerPermit& playerPermit, int32_t levelLimit, bool isSenior,
                               Ptr<PermitAwardInfo> award, int32_t state, Claim click) {
  // Level 0 and a missing award leave the row as it was: neither the label, the icon nor the
  // button is touched.
  if (levelLimit == 0 || !award) return;
  SetLabelText(node(), "level", std::to_string(levelLimit));
  // A level row is filled by two calls, one for each award. The senior call works on the bottom
  // icon and button and returns before the top ones, so neither call overwrites the other's half.
  if (isSenior) {
    permitBottomAward = award;
    if (PropItem* icon = IconOf(node(), "propBottomIcon")) icon->InitTexture(*award);
    if (Button* b = ButtonAt("awardBottomBtn"))
      UpdateButtonState(state, *b, *award, std::move(click),
                        playerPermit.buySeniorMagicCard == PlayerPermit::BUY_已购买);
    return;
  }
  permitTopAward = award;
  // The ordinary award passes true for the unlocked flag, because its claim does not depend on
  // buying the senior pass.
  if (Button* b = ButtonAt("awardTopBtn")) UpdateButtonState(state, *b, *award, std::move(click), true);
  if (PropItem* icon = IconOf(node(), "propTopIcon")) icon->InitTexture(*award);
}

Button* PermitItem::ButtonAt(const char* name) const {
  Node* n = node().FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

// The lock follows the unlocked flag and the claimed mark follows the state, so the two are set
// independently. The badge belongs to the whole row and not to one button: it turns red as soon as
// either award of the level is claimable or claimed, and no state here turns it back.
void PermitItem::UpdateButtonState(int32_t state, Button& button, const PermitAwardInfo& award, Claim click,
                                   bool unLcok) {
  Node& b = button.node();
  if (Node* lock = b.Find(kLockMark)) lock->SetActive(!unLcok);
  if (Node* mark = b.Find(kClaimedMark)) mark->SetActive(state == PlayerPermit::STATUS_已领);
  Sprite* badge = nullptr;
  if (Node* lv = node().FindDeep("lvSprite")) badge = lv->GetComponent<Sprite>();
  switch (state) {
    case PlayerPermit::STATUS_不能领:
      SetGetBtnStatu(button, "cannotGet");
      button.SetInteractable(false);
      break;
    case PlayerPermit::STATUS_可领:
      if (badge) badge->SetSprite("lv_red");
      button.SetInteractable(true);
      // The level travels with the handler, so the claim callback knows which award was tapped
      // without looking at the row.
      RegisterBtnEvent(button, award.lv, std::move(click));
      SetGetBtnStatu(button, "canGet");
      break;
    case PlayerPermit::STATUS_已领:
      if (badge) badge->SetSprite("lv_red");
      SetGetBtnStatu(button, "get");
      break;
    // A state outside the three known ones changes neither the sprite nor the handler; the lock
    // and the mark above are already set by then.
    default:
      break;
  }
}

void PermitItem::RegisterBtnEvent(Button& button, int32_t para, Claim click) {
  button.parameter = para;
  // Clearing first keeps a row that is initialised again from claiming twice on one tap. An empty
  // callback therefore leaves the button with no handler.
  button.onClick.Clear();
  if (click) button.OnClick({this, [click, para] { click(para); }});
}

void PermitItem::SetGetBtnStatu(Button& button, const std::string& spriteName) { button.SetSprite(spriteName); }

// ---- the task form ----------------------------------------------------------------------------------------------

void PermitItem::InitTaskItem(ScrollView*, const PermitView::BaseTaskData& data) {
  // The rows take their drags to the scroll view that holds them by themselves.
  SetLabelText(node(), "taskName", data.Describe);
  SetLabelText(node(), "taskAward", "通行证经验+" + std::to_string(data.awardEX));
  // The progress numbers decide the form of the row, not the state field, which serves for
  // sorting. With 3 of 5 done the row shows "进度: 3/5" and its button; with 5 of 5, or a target of
  // 0, it shows the finished mark.
  if (data.CurProgess < data.TotalProgess) {
    SetButton(data);
    SetLabelText(node(), "Progress",
                 "进度: " + std::to_string(data.CurProgess) + "/" + std::to_string(data.TotalProgess));
    ShowChild(node(), "Progress", true);
    ShowChild(node(), "Finished", false);
  } else {
    ShowChild(node(), "taskBtn", false);
    ShowChild(node(), "Progress", false);
    ShowChild(node(), "Finished", true);
  }
  // Shown last, once the labels and the button are settled.
  node().SetActive(true);
}

void PermitItem::SetButton(const PermitView::BaseTaskData& data) {
  Button* b = ButtonAt("taskBtn");
  if (!b) return;
  // The button is switched on before the jump check, so a row that was finished or had no jump
  // earlier gets it back.
  b->node().SetActive(true);
  b->onClick.Clear();
  if (data.JumpModule == kNoJump) {
    b->node().SetActive(false);
    return;
  }
  b->parameter = data.JumpModule;
  // The key is copied into the handler because data is a reference that need not outlive this
  // call.
  const std::string key = data.JumpModule;
  b->OnClick({this, [this, key] { OnClickGoto(key); }});
}

void PermitItem::OnClickGoto(const std::string& key) {
  GotoHelper go(this);
  // Keys that other task lists share are handled first; the chain below sees just the ones that
  // SharedGoto turned down. A key unknown to both does nothing.
  if (SharedGoto::Go(go, key)) return;
  // Looks up the level that still locks the module for this player. If there is one, the toast
  // names it and the jump is dropped; otherwise the helper opens the target.
  auto gated = [&go](const char* module, const char* target) {
    if (const auto lv = TaskAchievementView::LockedLevel(module, UserInstance::PlayerLevel())) {
      MsgToastController::Show("该功能" + std::to_string(*lv) + "级开放");
      return;
    }
    go.Go(target);
  };
  // Opens the chapter selection in its first season with automatic gate selection. The ordinary
  // and the elite task differ in the isElite flag alone.
  auto pve = [](bool elite) {
    auto c = MakePtr<ChapterSelectController>();
    c->curSeaonID = 1;
    c->isAutoSelectGate = true;
    c->navFromPassport = true;
    c->isElite = elite;
    UIManager::NextMoudle(c);
  };
  if (key == "EXPERIENCE") {
    GotoGoldOrExpBattle("Exp");
  } else if (key == "GOLD") {
    GotoGoldOrExpBattle("Gold");
  } else if (key == "PVE") {
    pve(false);
  } else if (key == "PVEELITE") {
    pve(true);
  } else if (key == "STARPVE") {
    gated("Starpve", ItemLinks::kStarPve);
  } else if (key == "ARENA") {
    gated("Pk", ItemLinks::kArena);
  } else if (key == "SUPERARENA") {
    gated("SuperPvp", ItemLinks::kSuperArena);
  }
}

// The first challenge row with the module name supplies both the level limit and the argument of
// the jump. The gold and the experience battle open through the same link, so the row is what
// tells the target screen which one is meant.
void PermitItem::GotoGoldOrExpBattle(const std::string& moduleName) {
  Ptr<ChallengeDefine> row;
  for (const Ptr<ChallengeDefine>& c : XmlSysConfig::ChallengeDefineList())
    if (c && c->module == moduleName) {
      row = c;
      break;
    }
  if (!row) {
    EngineLog::Warn("permit: no challenge entry " + moduleName);
    return;
  }
  // The limit is inclusive: with an enterLimit of 20, a level 19 player gets the toast and a level
  // 20 player goes in.
  if (UserInstance::PlayerLevel() < row->enterLimit) {
    MsgToastController::Show("该功能" + std::to_string(row->enterLimit) + "级开放");
    return;
  }
  GotoHelper(this).Go(ItemLinks::kExperienceBattle, row);
}

void PermitItem::ToFinishTask() { GotoHelper(this).OnClickCharge(); }

// ---- the exchange and buy forms ---------------------------------------------------------------------------------

std::string PermitItem::LimitText(const Mall& mall) {
  // Shows what is left, not what was bought: a limit of 5 with 2 bought gives "限购 3/5". Callers
  // use it only while buyNum is below limitNum, so the first number is at least 1.
  return "限购 " + std::to_string(mall.limitNum - mall.buyNum) + "/" + std::to_string(mall.limitNum);
}

// The count is a number of purchases, not of goods. Two purchases of an entry with num 10 raise
// buyNum by 2, and num stays 10.
void PermitItem::AddBought(Mall& mall, int32_t count) { mall.buyNum += count; }

std::string PermitItem::OrderExtra(const Mall& mall) {
  // The three fields are joined by commas in a fixed order: buyType 1, num 10 and goodsId 300 give
  // "1,10,300".
  return std::to_string(mall.buyType) + "," + std::to_string(mall.num) + "," + std::to_string(mall.goodsId);
}

void PermitItem::InitExchangeItem(Ptr<Mall> mall, std::function<void()> flushPanel) {
  if (!mall) return;
  // buyForm_ picks the record that UpdateItemLimitState reads, so it must be set before that call
  // at the end.
  buyForm_ = false;
  exchangeConfig = std::move(mall);
  flushTop = std::move(flushPanel);
  // Read through the member, since the parameter has been moved from and is empty by now.
  const Mall& m = *exchangeConfig;
  GoodsIcon(node(), m);
  SetLabelText(node(), "goodsName", m.name);
  if (m.labelType == 1)
    if (Node* tips = node().FindDeep("specialTips")) {
      if (Label* l = tips->GetComponent<Label>()) l->SetText("大奖");
      tips->SetActive(true);
      // A node is visible only while its ancestors are active, so the parent has to be switched on
      // along with the tip.
      if (Node* parent = tips->parent()) parent->SetActive(true);
    }
  SetLabelText(node(), "lbCost", std::to_string(m.cost));
  // The icon's count label is the row's: it shows how many one exchange brings.
  if (m.num > 1) {
    SetLabelText(node(), "num", std::to_string(m.num));
    ShowChild(node(), "num", true);
  }
  UpdateItemLimitState();
}

void PermitItem::InitBuyItem(Ptr<Mall> mall, std::function<void()> InitTop) {
  if (!mall) return;
  buyForm_ = true;
  mallConfig = std::move(mall);
  flushTop = std::move(InitTop);
  const Mall& m = *mallConfig;
  // Money entries bind their button here and skip the limit display, so limitType has no effect on
  // them. Diamond entries leave the price, the button and the limit to ShowLimitBuy, which runs
  // again after each purchase.
  if (m.costType == kRmb) {
    if (Button* b = ButtonAt("buyBtn")) {
      b->onClick.Clear();
      b->OnClick({this, &PermitItem::OnClickBuyRmb});
    }
    SetLabelText(node(), "lbCost", "￥" + std::to_string(m.cost));
    ShowChild(node(), "sprite", false);
  } else if (m.costType == kDiamond) {
    UpdateItemLimitState();
  }
  GoodsIcon(node(), m);
  if (PropItem* icon = IconOf(node(), "propItem")) {
    // One goods id is drawn at 0.8 of its size. The scale goes on the texture node alone, so the
    // other parts of the icon keep theirs.
    if (m.goodsId == kScaledGoods)
      if (Node* tex = icon->node().FindDeep("textureIco"))
        tex->SetLocalScale(Vec3(kScaledGoodsScale, kScaledGoodsScale, kScaledGoodsScale));
  }
  SetLabelText(node(), "goodsName", m.name);
  node().name = m.name;
}

// Called while a row is being filled and again from the popup after a purchase, so the Show
// methods must cope with a row that is already drawn.
void PermitItem::UpdateItemLimitState() {
  if (buyForm_) {
    if (mallConfig) ShowLimitBuy(*mallConfig);
  } else if (exchangeConfig) {
    ShowLimitExchange(*exchangeConfig);
  }
}

void PermitItem::ShowLimitExchange(Mall& m) {
  Button* b = ButtonAt("exchangeBtn");
  if (!b) return;
  // This runs again after each purchase; without the clear, a tap would open the popup once for
  // each earlier redraw. It also leaves a sold-out row with no handler.
  b->onClick.Clear();
  Label* limit = LabelOf(node(), "buyNum");
  // An entry without a limit is exchanged as often as the petals allow.
  if (m.limitType != kLimited) {
    if (limit) limit->node().SetActive(false);
    b->OnClick({this, &PermitItem::ClickExchange});
    return;
  }
  if (limit) limit->node().SetActive(true);
  // With a limit of 3, buyNum 2 still shows "限购 1/3" and takes a tap; buyNum 3 falls through to
  // the sold-out look below.
  if (m.buyNum < m.limitNum) {
    if (limit) limit->SetText(LimitText(m));
    b->OnClick({this, &PermitItem::ClickExchange});
    return;
  }
  if (limit) limit->node().SetActive(false);
  // Sold out: the button turns grey and stops taking taps, and the exchanged mark takes the place
  // of the cost.
  if (Node* first = node().Find("content")) {
    if (Node* inner = first->Find("exchangeBtn")) {
      if (Button* btn = inner->GetComponent<Button>()) btn->SetInteractable(false);
      if (Sprite* s = inner->GetComponent<Sprite>()) s->SetSprite("exchange_gray");
    }
    ShowChild(*first, "exchanged", true);
    ShowChild(*first, "Cost", false);
  }
}

void PermitItem::ShowLimitBuy(Mall& m) {
  Button* b = ButtonAt("buyBtn");
  if (!b) return;
  // Handlers are dropped before the limit is judged, for the same reason as in the exchange form:
  // a redraw must not stack them.
  b->onClick.Clear();
  Label* limit = LabelOf(node(), "buyNum");
  // A diamond entry without a limit is bought as often as the diamonds allow.
  if (m.limitType != kLimited) {
    if (limit) limit->node().SetActive(false);
    SetLabelText(node(), "lbCost", std::to_string(m.cost) + kCostGap);
    ShowChild(b->node(), "sprite", true);
    b->OnClick({this, &PermitItem::OnClickBuyDiamond});
    return;
  }
  if (limit) limit->node().SetActive(true);
  if (m.buyNum < m.limitNum) {
    SetLabelText(node(), "lbCost", std::to_string(m.cost) + kCostGap);
    ShowChild(b->node(), "sprite", true);
    if (limit) limit->SetText(LimitText(m));
    b->OnClick({this, &PermitItem::OnClickBuyDiamond});
    return;
  }
  // Sold out: the row's background turns grey and the bought mark replaces the whole button node,
  // so unlike the exchange form there is no button left to disable.
  if (limit) limit->node().SetActive(false);
  if (Sprite* s = node().GetComponent<Sprite>()) s->SetSprite("buy_gray");
  ShowChild(node(), "bought", true);
  ShowChild(node(), "button", false);
}

void PermitItem::OpenBuyPopup(Ptr<Mall> mall) {
  if (!mall) return;
  auto& popup = GoodsAttributeController::Get();
  // The popup is shared and may outlive this row, for example when the panel is rebuilt, so the
  // callback tests the reference before redrawing. The entry is held by its own pointer, and its
  // count rises even when the row is gone.
  const Ref<PermitItem> self(this);
  popup.callBackWhitParam = [self, mall](int32_t bought) {
    // Count first, then redraw: ShowLimitExchange and ShowLimitBuy compare buyNum with the limit
    // and would otherwise show the old remainder.
    AddBought(*mall, bought);
    if (self) self->UpdateItemLimitState();
  };
  popup.Show(mall, 0, flushTop, true);
}

void PermitItem::ClickExchange() { OpenBuyPopup(exchangeConfig); }

void PermitItem::OnClickBuyDiamond() { OpenBuyPopup(mallConfig); }

void PermitItem::OnClickBuyRmb() {
  if (!mallConfig) return;
  const Mall& m = *mallConfig;
  // The callback takes a copy of flushTop, so a later Init call that replaces the member does not
  // change what this order refreshes.
  std::function<void()> after = flushTop;
  ZqSDKController::RequestCreateOrder(mallConfig, m.mallId, m.cost, OrderExtra(m), {this, [after] {
                                                                                      if (after) after();
                                                                                    }});
}
