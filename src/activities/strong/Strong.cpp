/*
 * Shows hint rows in tabs, with a button in each row that leads to another feature or unfolds a
 * panel in the row. Opening the screen only sends the switch query; its reply decides which tabs
 * exist, loads the hint rows and draws the first tab, so nothing is listed before it arrives.
 * Choosing a tab filters the loaded rows into a second list and rebuilds the scroll content from a
 * template. The description tab instead swaps the scroll list for a text panel filled from the
 * same switch record.
 */
#include "activities/strong/Strong.h"

#include <utility>

#include "activities/center/CenterLists.h"
#include "api/ReqMoudleSwitch.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "dollhouse/home/MainDollHouse.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/rules/RoleLinks.h"
#include "items/rules/ItemLinks.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/PlayerRecords.h"
#include "resources/LoadingManager.h"
#include "social/service/WxCustomerService.h"
#include "ui/GotoHelper.h"
#include "ui/LandLoading.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// Heights for the row whose trimmed key is kBuffKey; StrongItem::Init keeps the widths and
// replaces the heights alone.
constexpr float kBuffRowHeight = 188, kBuffTextHeight = 200;
constexpr const char* kStrongTitle = "我要变强";
constexpr const char* kDetail = "详细";

// Opens the roster on the page `t`, as a window or as a full module. Of the callers below, only
// ROLERELATION asks for the window and only ROLESOPH sets goToSophi.
void Roster(RoleGotoType t, bool window, bool sophi = false) {
  auto c = MakePtr<RoleController>();
  c->isAutoSelectRole = true;
  c->gotoType = t;
  c->goToSophi = sophi;
  if (window)
    UIManager::NextMoudleForNewWin(c);
  else
    UIManager::NextMoudle(c);
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

std::vector<STRONG_TYPE> StrongView::classifyTabs(const MoudleSwitch* s) {
  // The order matters twice: initClickInfos pairs these types with the toggles by index, and
  // OnSwitch opens the first one. A switch with display 1 gives 3, 0, 1, 2 as enum values; a null
  // switch or another display value gives 0, 1, 2.
  std::vector<STRONG_TYPE> out;
  if (s && s->display == 1) out.push_back(STRONG_TYPE::TYPEDESCRIPETION);
  out.insert(out.end(), {STRONG_TYPE::TYPEOFROLE, STRONG_TYPE::TYPEOFFACE, STRONG_TYPE::TYPEOFFIGHT});
  return out;
}

std::string StrongView::TabName(STRONG_TYPE t) {
  switch (t) {
    case STRONG_TYPE::TYPEOFROLE:
      return "角色";
    case STRONG_TYPE::TYPEOFFACE:
      return "颜值";
    case STRONG_TYPE::TYPEOFFIGHT:
      return "战斗";
    case STRONG_TYPE::TYPEDESCRIPETION:
      return "说明";
  }
  return {};
}

std::string StrongView::DescriptionText(const std::string& content, bool showCharge) {
  if (showCharge) return content;
  std::string out = content;
  const std::string word = "充值";
  // The search resumes at the same index because the erase has moved the following text there, so
  // a word that directly follows the erased one is found too.
  for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at)) out.erase(at, word.size());
  return out;
}

// ---- the screen -------------------------------------------------------------------------------------------------

void StrongView::InitView() {
  closeButton->OnClick(BackHandler());
  joinBtn->onClick.Clear();
  joinBtn->OnClick({this, &StrongView::onClickJoinQQ});
  // Kept hidden because it serves only as the template that InitScrollItemData copies.
  item->SetActive(false);
  descripetionPanel->SetActive(false);
  ReqMoudleSwitch().QueryMoudleSwitch({this, &StrongView::OnSwitch}, kSwitchId);
}

void StrongView::OnSwitch(Ptr<MoudleSwitch> s) {
  moudleSwitch = std::move(s);
  // The tab types must be known before initClickInfos labels the toggles, and itemList must be
  // loaded before OnToggleClick filters it.
  strongTypeList = classifyTabs(moudleSwitch.get());
  initClickInfos();
  itemList = XmlSysConfig::StrongList();
  const auto& toggles = toggleList->children();
  if (toggles.empty()) return;
  if (Toggle* first = toggles.front()->GetComponent<Toggle>()) first->Set(true, false);
  // The page is drawn by this direct call. It takes the first type, which is the one
  // initClickInfos gave to the first toggle.
  if (!strongTypeList.empty()) OnToggleClick(strongTypeList.front());
}

void StrongView::initClickInfos() {
  const auto& toggles = toggleList->children();
  for (size_t i = 0; i < toggles.size(); ++i) {
    Node& t = *toggles[i];
    // With four toggles and three types the fourth toggle is hidden; types beyond the last toggle
    // get no tab.
    if (i >= strongTypeList.size()) {
      t.SetActive(false);
      continue;
    }
    const STRONG_TYPE type = strongTypeList[i];
    SetChildText(t, "text", TabName(type));
    t.SetActive(true);
    if (Toggle* tg = t.GetComponent<Toggle>()) {
      tg->parameter = int(type);
      // Cleared first so that a second run leaves one listener on the toggle, not two.
      tg->onChange.Clear();
      tg->onChange.Add({this, [this, type](bool on) {
                          // The toggle being left also reports a change, with `on` false; only the
                          // one switched on may draw its page.
                          if (on) OnToggleClick(type);
                        }});
    }
  }
}

void StrongView::OnToggleClick(STRONG_TYPE type) {
  if (type == STRONG_TYPE::TYPEDESCRIPETION) {
    initDescripetionPanel();
    return;
  }
  GetCurrentItemList(type);
  InitScrollItemData();
}

void StrongView::SetTitle(const std::string& text) {
  if (Node* title = node().FindDeep("title"))
    if (Node* label = title->FindDeep("label"))
      if (Label* l = label->GetComponent<Label>()) l->SetText(text);
}

// Undoes what the description page changed (title, panel, scroll list) and refills currentList. It
// has to run before InitScrollItemData, which draws whatever currentList holds.
void StrongView::GetCurrentItemList(STRONG_TYPE type) {
  scrollView->SetActive(true);
  SetTitle(kStrongTitle);
  descripetionPanel->SetActive(false);
  currentList.clear();
  // A row belongs to the tab whose enum value equals its xtype, so the fight tab keeps rows with
  // xtype 2. Null rows are dropped here, which lets InitScrollItemData use the entries unchecked.
  for (const Ptr<WantStrong>& r : itemList)
    if (r && r->xtype == int32_t(type)) currentList.push_back(r);
}

void StrongView::InitScrollItemData() {
  Node& content = *scrollGrid;
  CenterLists::Clear(content);
  for (size_t i = 0; i < currentList.size(); ++i) {
    Ref<Node> row = CenterLists::Add(content, *item);
    row->name = "strong" + std::to_string(currentList[i]->id);
    if (StrongItem* s = row->GetComponent<StrongItem>()) {
      s->view = Ref<StrongView>(this);
      s->Init(currentList[i]);
    }
  }
  // Laid out after every row's Init, since Init gives the kBuffKey row other heights.
  CenterLists::Reposition(content);
  CenterLists::ResetScroll(content);
}

void StrongView::initDescripetionPanel() {
  // Without a record the page on show stays as it is.
  if (!moudleSwitch) return;
  SetTitle(moudleSwitch->name);
  descripetionPanel->SetActive(true);
  scrollView->SetActive(false);
  // The filtered text is written back into the record, so a later visit to the tab starts from the
  // text already filtered.
  moudleSwitch->content = DescriptionText(moudleSwitch->content, Global::ShowCharge());
  descripetionInfo->SetText(moudleSwitch->content);
  joinBtnText->SetText(moudleSwitch->extral);
}

void StrongView::onClickJoinQQ() {
  WxCustomerService::WeChatCustomerServiceForStrong(moudleSwitch ? moudleSwitch->url : std::string());
}

// ---- a row ------------------------------------------------------------------------------------------------------

Node* StrongItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Fills a fresh copy of the template. A null row leaves the template's content untouched and its
// button without a handler from here.
void StrongItem::Init(Ptr<WantStrong> sit) {
  row = std::move(sit);
  if (!row) return;
  if (Node* icon = Part("itemIcon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetModuleIconByName(row->icon));
  SetChildText(node(), "itemDesc", row->description);
  SetChildText(node(), "itemName", row->name);
  // Copied so that the click handler holds its own key and doesn't depend on `row` later. The text
  // is still untrimmed; OpenClick trims it again before comparing.
  const std::string key = row->module;
  if (Node* open = Part("openButton"))
    if (Button* b = open->GetComponent<Button>()) {
      b->onClick.Clear();
      b->parameter = key;
      b->OnClick({this, [this, key] { OpenClick(key); }});
    }
  if (Text::Trim(key) == StrongView::kBuffKey) {
    if (Node* bg = Part("scrollviewItem"))
      if (Sprite* s = bg->GetComponent<Sprite>()) s->SetSize({s->size().x, kBuffRowHeight});
    if (Node* d = Part("itemDesc"))
      if (Label* l = d->GetComponent<Label>()) l->SetSize({l->size().x, kBuffTextHeight});
  }
  // A key with an underscore after its first character gets the detail label: TIPS_FACE has one at
  // index 4, while ROLE has none and keeps the template's label.
  const size_t under = key.find('_');
  if (under != std::string::npos && under > 0) SetChildText(node(), "gotoLabel", kDetail);
  for (const char* panel : {"baseInfo", "AttrInfo"})
    if (Node* p = Part(panel)) {
      // Both panels start folded. OpenClick unfolds one, and a click on its mask folds it again.
      p->SetActive(false);
      if (Node* mask = p->FindDeep("mask"))
        if (Button* b = mask->GetComponent<Button>()) {
          const bool base = std::string(panel) == "baseInfo";
          b->onClick.Clear();
          b->OnClick({this, [this, base] { OnClickInfoMask(base); }});
        }
    }
}

// Compares the whole trimmed key, so DOLLHOUSE and DOLLHOUSESUIT lead to different places. A key
// that matches no branch does nothing.
void StrongItem::OpenClick(const std::string& raw) {
  const std::string key = Text::Trim(raw);
  GotoHelper go(this);
  if (key == "COMBINE") {
    go.OnClickCompound();
  } else if (key == "ROB") {
    // ROB opens compounding on type 8 here, whereas the same key in SharedGoto opens it without
    // naming a tab.
    go.Go(GotoHelper::kCompound, ItemLinks::CompoundOpen{.type = 8, .isDefalut = false});
  } else if (key == "DOLLHOUSE") {
    go.OnClickDollHouse();
  } else if (key == StrongView::kSuitKey) {
    StartRoutine(MainDollHouse());
  } else if (key == "RADAR") {
    go.OnClickRadar();
  } else if (key == "HOUSEITEM") {
    go.OnClickHouseItem();
  } else if (key == "MAGICSHOP") {
    go.OnClickTenLucky();
  } else if (key == "CHARGE") {
    go.OnClickCharge();
  } else if (key == "LINEUP") {
    go.OnClickLineUp();
  } else if (key == "ROLE") {
    Roster(RoleGotoType::GRADE, false);
  } else if (key == "ROLESKILL") {
    Roster(RoleGotoType::SKILL, false);
  } else if (key == "ROLESOPH") {
    Roster(RoleGotoType::SOPHI, false, true);
  } else if (key == "ROLEEQUIP") {
    Roster(RoleGotoType::EQUIP, false);
  } else if (key == "ROLEEXP") {
    Roster(RoleGotoType::LEVELUP, false);
  } else if (key == "ROLEGARMENT") {
    Roster(RoleGotoType::FASHION, false);
  } else if (key == "ROLESHIFT") {
    Roster(RoleGotoType::SHIFT, false);
  } else if (key == "ROLERELATION") {
    Roster(RoleGotoType::RELATION, true);
  } else if (key == "TIPS_FACE") {
    auto c = MakePtr<ArmyInformationController>();
    c->defalutPanel = 2;
    ArmyInformationController* raw = c.get();
    // The callback is stored in the controller itself, so it captures a plain pointer; an owning
    // one would make the controller hold itself.
    c->OverrideClickClose = [raw] { raw->DefaultClose(); };
    UIManager::NextMoudleForNewWin(c);
  } else if (key == "TIPS_ELEMENT") {
    if (Node* p = Part("baseInfo")) ae.EasyTurnIn(*p);
  } else if (key == StrongView::kBuffKey) {
    if (Node* p = Part("AttrInfo")) ae.EasyTurnIn(*p);
  }
}

void StrongItem::OnClickInfoMask(bool fromBaseInfo) {
  if (Node* p = Part(fromBaseInfo ? "baseInfo" : "AttrInfo")) ae.EasyTurnOut(*p);
}

Routine StrongItem::MainDollHouse() {
  co_await EndOfFrame();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // The first house supplies the address id for the scene name, so without one the routine ends
  // quietly and nothing opens. The record is read after the wait, so it is the one current at that
  // moment.
  if (!extra || extra->dollHouseList.empty() || !extra->dollHouseList.front()) co_return;
  const int32_t addressId = extra->dollHouseList.front()->addressId;
  UIManager::CrossScenceLoading(
      [](Ptr<LandLoadingController> loading) {
        LoadingManager& lm = LoadingManager::instance();
        lm.XMove(0.1f);
        lm.XMove(0.15f);
        lm.XMove(0.25f);
        UIManager::NowTime("CrossScenceLoading start");
        loading->startLoading = [](LandLoadingView&) {};
        auto home = MakePtr<MainDollHouseController>();
        // This flag marks the entry through the suit row; the plain DOLLHOUSE key goes through the
        // helper instead.
        home->isIntoSuit = true;
        loading->nextModule = home;
        loading->autoFinish = false;
      },
      std::string(UIManager::S_DollHouse) + std::to_string(addressId), GotoHelper::kHouseSubMid);
}
