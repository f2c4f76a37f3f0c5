/*
 * Fills and shows the press tip of an icon, and fills the info panel of a bag entry. A press
 * arrives in Details, which reads the id from the button's parameter, builds a fresh view and
 * shows it only when Init or InitRole finds a record; the release closes it. In the panel, Init
 * keeps the entry and its config row, and the way buttons later hand that row's module keys to
 * Goto. The gate source needs the server's answer first, so its screen opens from OnGateLoot.
 */
#include "items/details/GoodsDetails.h"

#include "api/ReqCareer.h"
#include "config/XmlSysConfig.h"
#include "core/BaseModel.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "engine/render/Atlas.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/UIAdapter.h"
#include "ui/UIManager.h"

namespace {
Ref<GoodsDetailsView> lastTip;
}  // namespace

// ---- the press tip -----------------------------------------------------------------------------------------------

GoodsDetailsController& GoodsDetailsController::Get() {
  static GoodsDetailsController c;
  return c;
}

void GoodsDetailsController::Details(Node& go, bool state, bool role) {
  if (!state) {
    CloseWindow();
    return;
  }
  // At most one tip: the one of the last press goes before the next is made.
  if (lastTip) DestroyImmediate(Ref<Node>(&lastTip->node()));
  Ref<GoodsDetailsView> v = CreateView();
  lastTip = v;
  if (!v) return;
  const Vec3 at = UIAdapterUtil::ShowGeneralPopupTips(go, v->node());
  GLog::Log("nowpos：", at.x, ",", at.y);
  int32_t id = 0;
  // The cast matches only an exact int, so any other parameter leaves the id at 0. Attach
  // therefore converts the id to int before storing it.
  if (Button* b = go.GetComponent<Button>())
    if (const int* p = std::any_cast<int>(&b->parameter)) id = *p;
  const bool shown = role ? v->InitRole(id) : v->Init(id);
  v->node().SetActive(shown);
  if (shown) ShowWindow();
}

void GoodsDetailsController::Attach(Node& icon, int32_t id, bool role) {
  Button& b = icon.GetOrAddComponent<Button>();
  b.parameter = int(id);
  Ref<Node> target(&icon);
  b.onPress.Add([target, role](bool down) {
    if (target) GoodsDetailsController::Get().Details(*target, down, role);
  });
}

bool GoodsDetailsView::Init(int32_t goodsID) {
  const auto base = Global::GetItemBaseById(goodsID);
  if (!base) return false;
  propItem->InitTexture(goodsID);
  lbTitle->SetText(base->name);
  lbExplain->SetText(base->info);
  return true;
}

bool GoodsDetailsView::InitRole(int32_t roleId) {
  const auto role = XmlSysConfig::GetRoleConfig(roleId);
  if (!role) return false;
  propItem->InitRoleTexture(roleId, 1);
  lbTitle->SetText(role->name);
  lbExplain->SetText(role->description);
  return true;
}

// ---- the info panel ----------------------------------------------------------------------------------------------

void PropInfo::Start() {
  if (Button* b = bg->node().GetComponent<Button>()) b->OnClick({this, [this] { node().SetActive(false); }});
}

void PropInfo::Init(const Ptr<Pack>& entry) {
  item = entry;
  // ib stays null when no config row carries the goods id. The texts then come from the blank
  // branch below, and the four way methods do nothing.
  ib = nullptr;
  if (!entry) return;
  for (const auto& row : XmlSysConfig::ItemList())
    if (row && row->id == entry->goodsId) {
      ib = row;
      break;
    }
  // For goods id 106 the sprite is prop_106 when the atlas has it, and prop_1 otherwise.
  const std::string own = "prop_" + std::to_string(entry->goodsId);
  ico->SetSprite(UiAtlases::Has(own) ? own : "prop_1");
  if (ib) {
    name->SetText(ib->name);
    info->SetText(ib->info);
    getWay1->SetText(ib->gotName1);
    getWay2->SetText(ib->gotName2);
    conWay1->SetText(ib->useName1);
    conWay2->SetText("出售");
    const bool sellable = ib->canSell >= 1;
    sell->SetText(sellable ? "出售价格：" + std::to_string(ib->sellGold) : std::string("出售价格：无法出售"));
    btnSell->SetInteractable(sellable);
    useWay->SetText("道具用途：" + ib->useName1);
  } else {
    name->SetText("");
    info->SetText("");
    getWay1->SetText("");
    sell->SetText("出售价格：无法出售");
    btnSell->SetInteractable(false);
    useWay->SetText("道具用途：");
  }
}

void PropInfo::GetWay1() {
  if (ib) Goto(ib->gotModule1);
}
void PropInfo::GetWay2() {
  if (ib) Goto(ib->gotModule2);
}
void PropInfo::ConsumeWay1() {
  if (ib) Goto(ib->useModule1);
}
void PropInfo::ConsumeWay2() {
  if (ib) Goto("SHOP");
}

void PropInfo::Goto(const std::string& way) {
  // Some branches read the goods id from item, so nothing opens before Init has stored an entry. A
  // key outside the four handled here is ignored.
  if (!item) return;
  if (way == "ROLE") {
    GotoHelper::OpenAtOnce(GotoHelper::kRole);
  } else if (way == "PVPGEM") {
    BaseModel fight;
    fight.SetInt("executeType", kPropDefence);
    GotoHelper::OpenAtOnce(kChooseRole, fight);
  } else if (way == "PVP") {
    GotoHelper::ReplaceAtOnce(GotoHelper::kPvpSearch, item->goodsId);
  } else if (way == "PVE") {
    ReqCareer().QueryGateLoot({this, &PropInfo::OnGateLoot}, item->goodsId);
  }
}

void PropInfo::OnGateLoot(std::vector<Ptr<GateSimple>> gates) {
  if (gates.empty()) {
    MessageController::Get().Show("没有找到对应副本\n重新选择道具~~(+v+)!");
    return;
  }
  // The answer comes later than the press, so the id is taken from the entry held now, and is 0
  // when none is held.
  GotoHelper::OpenAtOnce(kGateLoot, GateLootOpen{.gateList = std::move(gates), .propId = item ? item->goodsId : 0});
}
