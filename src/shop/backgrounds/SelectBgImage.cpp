/*
 * Shows the owned backgrounds and those on sale in two grids, switches between them and sells
 * them. The first enabling builds the lists from the configuration rows and the player's
 * decorations, and InitBgData redraws both grids and stacks the sections by height. A click leaves
 * its choice in `changing_` or `curBuy` and sends a request; ChangeBgResult and BuyBgCallBack get
 * only a yes or no and read the choice from there. The owned list is the player's own record,
 * reached by pointer, so entries added here show up wherever that record is read.
 */
#include "shop/backgrounds/SelectBgImage.h"

#include "api/ReqPlayerDecoration.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/widgets/Layout.h"
#include "login/ZqSDKController.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "shop/rules/BackgroundRules.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UiHooks.h"
#include "ui/WidgetParts.h"

namespace {
constexpr int32_t kBackgroundKind = 1;
constexpr int kModes = 4;
constexpr float kPriceMovedY = -40;
// In local units: the distance from the top of the lower backing to its grid, the space between
// sections, and the room kept for the display modes at the end of the content.
constexpr float kHeader = 50, kGap = 16, kModesHeight = 150;
constexpr const char* kStagePrefix = "MainBg/MainUI";

// Missing user data, a missing player and a background of 0 or less all count as the default
// background.
int32_t CurrentBg() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u && u->player && u->player->bg > 0 ? u->player->bg : BackgroundRules::kDefault;
}

void SetHeight(Node& n, float h) {
  if (auto* w = n.GetComponent<Widget>()) w->SetHeight(h);
}
float HeightOf(Node& n) {
  auto* w = n.GetComponent<Widget>();
  return w ? w->height() : 0;
}
}  // namespace

void ModifyBgItem::Init(Ptr<DecorationConf> row, bool owned) {
  if (!row) return;
  bgConf = std::move(row);
  bgId = bgConf->id;
  Node& n = node();
  if (Label* l = WidgetParts::Find<Label>(n, "bgName")) l->SetText(bgConf->name);
  WidgetParts::SetActive(n, "bgFaceAdd", bgConf->faceAdd >= 1);
  if (bgConf->faceAdd >= 1)
    if (Label* l = WidgetParts::Find<Label>(n, "bgFaceAdd")) l->SetText("颜值+" + std::to_string(bgConf->faceAdd));
  if (Node* tex = n.FindDeep("bgTex"))
    tex->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache("MainBg/" + std::to_string(bgId));
  WidgetParts::SetActive(n, "bgPrice", !owned);
  // Switched off before the early return, so that an owned entry shows neither price nor diamond;
  // for one on sale the price rule decides below.
  WidgetParts::SetActive(n, "spDiamond", false);
  if (owned) return;
  const BackgroundRules::Price p = BackgroundRules::PriceOf(bgConf->diamond, bgConf->rmb, UiHooks::ShowCharge());
  WidgetParts::SetActive(n, "spDiamond", p.diamond);
  if (Label* l = WidgetParts::Find<Label>(n, "bgPrice")) {
    l->SetText(p.text);
    if (p.moved) l->node().SetLocalPosition({0, kPriceMovedY, 0});
  }
}

void SelectBgImage::Awake() {
  Node& root = node();
  auto find = [&](const char* name) { return Ref<Node>(root.FindDeep(name)); };
  grid_get_ = find("grid_get");
  grid_lock_ = find("grid_lock");
  sprite_getBg_ = find("sprite_getBg");
  sprite_lockBg_ = find("sprite_lockBg");
  panel_adv_ = find("panel_adv");
  item_ = find("item");
  // The template itself stays hidden; Fill switches each copy on.
  if (item_) item_->SetActive(false);
  for (int i = 0; i < kModes; ++i) {
    Node* m = root.FindDeep("mode" + std::to_string(i));
    // A missing sprite is stored as an empty entry, so that the position in the list stays equal
    // to the mode number.
    advanced_.push_back(Ref<Sprite>(m ? m->GetComponent<Sprite>() : nullptr));
    if (Button* b = WidgetParts::Find<Button>(root, ("modeButton" + std::to_string(i)).c_str()))
      b->OnClick({this, [this, i] { SetHighlightIndex(i, true); }});
  }
  if (Button* close = WidgetParts::Find<Button>(root, "btnCloseBg"))
    close->OnClick({this, [] {
                      // Read at the click, so the hook may be set after this object has woken.
                      if (closePanel) closePanel();
                    }});
}

void SelectBgImage::OnEnable() {
  if (built_) return;
  built_ = true;
  GetBgData();
}

void SelectBgImage::GetBgData() {
  lockBgList.clear();
  if (BgList.empty())
    for (const Ptr<DecorationConf>& row : XmlSysConfig::DecorationList())
      if (row && row->id <= BackgroundRules::kLastBackground) BgList.push_back(row);
  if (!getBgList) {
    auto& extra = UserInstance::instance().playerExtra;
    if (!extra) return;
    auto& owned = extra->playerDecorationList;
    // The default background counts as owned even when the player's record does not list it. It is
    // then added to the record itself, which keeps the owned grid from being empty and lets the
    // player return to it.
    const bool hasDefault = std::any_of(owned.begin(), owned.end(), [](const Ptr<PlayerDecoration>& d) {
      return d && d->decorationId == BackgroundRules::kDefault;
    });
    if (!hasDefault) {
      auto d = MakePtr<PlayerDecoration>();
      d->decorationId = BackgroundRules::kDefault;
      d->xtype = kBackgroundKind;
      d->lv = 0;
      owned.push_back(d);
    }
    // Points at the player's own vector, not at a copy; a purchase later appends to it through
    // this pointer.
    getBgList = &owned;
  }
  for (const Ptr<DecorationConf>& row : BgList) {
    const bool owned = std::any_of(getBgList->begin(), getBgList->end(),
                                   [&](const Ptr<PlayerDecoration>& d) { return d && d->decorationId == row->id; });
    // A background that is neither owned nor marked visible appears in neither grid.
    if (!owned && row->display == DecorationConf::VISIBLE) {
      auto d = MakePtr<PlayerDecoration>();
      d->decorationId = row->id;
      lockBgList.push_back(d);
    }
  }
  InitBgData();
}

// Null also sorts out foreign entries: the player's decorations hold other kinds too, and those
// have no row in BgList.
Ptr<DecorationConf> SelectBgImage::RowOf(int32_t id) const {
  for (const Ptr<DecorationConf>& row : BgList)
    if (row && row->id == id) return row;
  return nullptr;
}

void SelectBgImage::Fill(Node& grid, const std::vector<Ptr<PlayerDecoration>>& entries, bool owned) {
  // Walks a copy of the child list, because destroying a child changes the grid's own list. The
  // destruction has to be immediate, since InitBgData counts the children right after the fill.
  for (const auto& child : std::vector<std::shared_ptr<Node>>(grid.children()))
    DestroyImmediate(Ref<Node>(child.get()));
  for (const Ptr<PlayerDecoration>& d : entries) {
    const Ptr<DecorationConf> row = d ? RowOf(d->decorationId) : nullptr;
    if (!row || !item_) continue;  // a head frame has no background row
    Ref<Node> r = Node::Instantiate(*item_, &grid);
    r->SetActive(true);
    if (auto* item = r->GetComponent<ModifyBgItem>()) item->Init(row, owned);
    if (Button* b = r->GetComponent<Button>()) {
      // Drops handlers that came along from the template, so that a click does one thing only.
      b->onClick.Clear();
      if (owned)
        b->OnClick({this, [this, row] { OnClickChangeBg(row); }});
      else
        b->OnClick({this, [this, row] { OnClickBuyBg(row); }});
    }
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void SelectBgImage::InitBgData() {
  if (!grid_get_ || !grid_lock_ || !sprite_getBg_ || !sprite_lockBg_ || !getBgList) return;
  SetHeight(*sprite_getBg_, 240);
  SetHeight(*sprite_lockBg_, 240);
  Fill(*grid_get_, *getBgList, true);
  // Counted from the grid and not from the list, since Fill skips entries without a row: five
  // decorations of which two are head frames give three children, and the backing is sized for
  // three.
  const size_t owned = size_t(grid_get_->childCount());
  SetHeight(*sprite_getBg_, BackgroundRules::BackingHeight(owned));
  // The list on sale stands right under the owned one, its grid under its own header, and the display modes under
  // both; each backing hangs from its top.
  const float getTop = sprite_getBg_->localPosition().y;
  // Heights grow upwards, so each section subtracts. With the owned backing at 0 and 240 high, the
  // lower one starts at 0 - 240 - 16 = -256, its grid at -306 and its caption at -281.
  const float lockTop = getTop - HeightOf(*sprite_getBg_) - kGap;
  const Vec3 l = sprite_lockBg_->localPosition();
  sprite_lockBg_->SetLocalPosition({l.x, lockTop, l.z});
  const Vec3 g = grid_lock_->localPosition();
  grid_lock_->SetLocalPosition({g.x, lockTop - kHeader, g.z});
  if (Node* caption = node().FindDeep("lockCaption")) {
    const Vec3 c = caption->localPosition();
    caption->SetLocalPosition({c.x, lockTop - kHeader / 2, c.z});
  }
  Fill(*grid_lock_, lockBgList, false);
  // The list's size will do here, because every entry on sale was made from a row and none is
  // skipped.
  SetHeight(*sprite_lockBg_, BackgroundRules::BackingHeight(lockBgList.size()));
  // Only paints the saved mode; passing true would store it again and reload the hall on every
  // redraw.
  SetHighlightIndex(Settings::GetInt("mainBgMode", 0), false);
  if (panel_adv_)
    panel_adv_->SetLocalPosition({0, sprite_lockBg_->localPosition().y - HeightOf(*sprite_lockBg_) - kGap, 0});
  // Makes the scrolled content reach below the modes: with the top at 0 and the panel at -600 the
  // height is 0 - (-600 - 150) = 750.
  if (Node* content = node().FindDeep("content"))
    if (auto* w = content->GetComponent<Widget>())
      w->SetHeight(getTop - (panel_adv_ ? panel_adv_->localPosition().y - kModesHeight : 0));
}

void SelectBgImage::OnClickChangeBg(const Ptr<DecorationConf>& row) {
  if (!row) return;
  // Choosing the current background again only shows a message and sends nothing.
  if (row->id == CurrentBg()) {
    MsgToastController::Show("现在您已经是这个背景咯");
    return;
  }
  DoChangeBg(row->id);
}

void SelectBgImage::DoChangeBg(int32_t id) {
  // Kept because the answer carries no id. A finished purchase comes through here as well.
  changing_ = id;
  ReqPlayerDecoration req;
  req.UpdateHeadFrameOrBackGround({this, &SelectBgImage::ChangeBgResult}, kBackgroundKind, id);
}

// The hall's stage of the new background is built once the server agrees, so that a refusal leaves the hall alone.
void SelectBgImage::ChangeBgResult(bool ok) {
  if (!ok) return;
  std::string error;
  // Background 3 gives "UIPrefab/MainBg/MainUI3".
  curMt = Templates::Instantiate("UIPrefab/" + std::string(kStagePrefix) + std::to_string(changing_), nullptr, &error);
  if (!curMt) {
    GLog::LogWarning("no hall stage for background " + std::to_string(changing_) + ": " + error);
  } else if (!useHallStage || !useHallStage(curMt)) {
    // The hook answers true when it has taken the stage over. Otherwise the stage still belongs to
    // this method and would stay behind in the scene without an owner.
    DestroyImmediate(curMt);
  }
  curMt = {};
  // Reached even when no stage could be built, since the server has already accepted the change.
  MsgToastController::Show("背景更换成功!!!");
  if (closePanel) closePanel();
}

void SelectBgImage::OnClickBuyBg(const Ptr<DecorationConf>& row) {
  if (!row) return;
  // The money price and the charge switch together decide the way of buying; the diamond price has
  // no say here.
  switch (BackgroundRules::BuyOf(row->rmb, UiHooks::ShowCharge())) {
    case BackgroundRules::Buy::ActivityOnly:
      MsgToastController::Show("请通过活动获得");
      return;
    case BackgroundRules::Buy::Order:
      BuyByRmb(row);
      return;
    case BackgroundRules::Buy::Diamonds:
      BuyByDiamond(row);
      return;
    case BackgroundRules::Buy::NotYet:
      MsgToastController::Show("敬请期待");
      return;
  }
}

void SelectBgImage::BuyByRmb(const Ptr<DecorationConf>& row) {
  curBuy = row;
  auto mall = MakePtr<Mall>();
  // The row stands in for a mall entry, so its id and money price serve as the mall id and cost of
  // the order.
  mall->mallId = row->id;
  mall->cost = row->rmb;
  ZqSDKController::RequestCreateOrder(mall, row->id, row->rmb, BackgroundRules::OrderExtra(row->id, row->sortRank), {});
}

void SelectBgImage::BuyByDiamond(const Ptr<DecorationConf>& row) {
  // The pop-up may outlast this panel, so the confirmation holds a Ref and gives up when the panel
  // is gone. `curBuy` is set only on confirmation; cancelling leaves it untouched.
  Ref<SelectBgImage> self(this);
  MessageController::Get().Show("提示", "花费" + std::to_string(row->diamond) + "钻石购买背景", Callback<>([self, row] {
                                  if (!self) return;
                                  self->curBuy = row;
                                  ReqPlayerDecoration req;
                                  req.BuyHeadFrameOrBackGround({self.get(), &SelectBgImage::BuyBgCallBack}, row->id,
                                                               row->sortRank);
                                }),
                                Callback<>());
}

void SelectBgImage::BuyBgCallBack(bool ok) {
  // A refused purchase grants nothing and switches nothing.
  if (!ok || !curBuy || !getBgList) return;
  const int32_t id = curBuy->id;
  // A bought background is also put to use at once, with a request of its own.
  DoChangeBg(id);
  for (auto it = lockBgList.begin(); it != lockBgList.end(); ++it)
    if (*it && (*it)->decorationId == id) {
      (*it)->xtype = kBackgroundKind;
      // Guards against a second entry, in case the player's record has gained the background in
      // the meantime.
      const bool listed = std::any_of(getBgList->begin(), getBgList->end(),
                                      [id](const Ptr<PlayerDecoration>& d) { return d && d->decorationId == id; });
      if (!listed) getBgList->push_back(*it);
      // Erasing invalidates the iterator, so the loop has to end here. The entry itself lives on
      // in the owned list, which shares it.
      lockBgList.erase(it);
      break;
    }
  // Redraws both grids, so the entry moves from the one on sale to the owned one and the sections
  // are stacked anew.
  InitBgData();
}

// Paints the given mode "on" and the others "off": index 2 lights the third sprite alone. With
// `apply` the choice is also stored and the hall is told to reload.
void SelectBgImage::SetHighlightIndex(int index, bool apply) {
  for (size_t i = 0; i < advanced_.size(); ++i)
    if (advanced_[i]) advanced_[i]->SetSprite(int(i) == index ? "on" : "off");
  if (!apply) return;
  GameTool::SetMainBgScaleConfig(index);
  // The reload reads the stored mode, so storing comes first; the message appears only when a hook
  // is set and reports success.
  if (reloadHallScale && reloadHallScale()) MsgToastController::Show("背景模式切换成功");
}
