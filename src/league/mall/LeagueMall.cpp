#include "league/mall/LeagueMall.h"

#include "api/ReqLeagueMall.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "heroes/reveal/GetSingleRole.h"
#include "items/widgets/PropItem.h"
#include "league/widgets/LeagueMonsterMaterial.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace LeagueMallRules {

float PriceX(const std::string& price, float templateX) {
  const int n = Text::Utf16Length(price);
  return n > 2 ? 5.f - 5.f * float(n) : templateX;
}

std::string CurrencySprite(int32_t costType) { return std::to_string(-costType); }

}  // namespace LeagueMallRules

// ---- a good -----------------------------------------------------------------------------------------------------

void LeagueGoodsItem::Awake() {
  rowBtn->OnClick({this, &LeagueGoodsItem::OnClickItem});
  priceX_ = goodsPrice->node().localPosition().x;
}

void LeagueGoodsItem::Init(Ptr<Mall> good, std::function<void()> refresh) {
  mall = std::move(good);
  refreshCallback = std::move(refresh);
  if (!mall) return;
  if (PropItem* icon = propItem->GetComponent<PropItem>()) icon->InitTexture(*mall);
  goodsName->SetText(mall->name);
  const std::string price = std::to_string(mall->cost);
  goodsPrice->SetText(price);
  Vec3 p = goodsPrice->node().localPosition();
  p.x = LeagueMallRules::PriceX(price, priceX_);
  goodsPrice->node().SetLocalPosition(p);
  goodsNum->SetText("X" + std::to_string(mall->num));
  typeIconSprite->SetSprite(LeagueMallRules::CurrencySprite(mall->costType));
}

void LeagueGoodsItem::OnClickItem() {
  if (!mall) return;
  const Ref<LeagueGoodsItem> self(this);
  const int32_t mallId = mall->mallId;
  LeagueMonsterMaterialController::Get().Show(
      mall,
      [self, mallId](int32_t count) {
        if (LeagueGoodsItem* row = self.get())
          ReqLeagueMall().BuyMall({row, &LeagueGoodsItem::OnBought}, mallId, count);
      },
      true);
}

void LeagueGoodsItem::OnBought(std::vector<Ptr<Award>> awards) {
  std::vector<Ptr<Award>> got;
  for (Ptr<Award>& a : awards)
    if (a) got.push_back(std::move(a));
  if (got.empty()) {
    MsgToastController::Show("购买失败");
    return;
  }
  if (refreshCallback) refreshCallback();
  LeagueMonsterMaterialController::Get().CloseView();
  const Award& first = *got.front();
  if (first.type == Award::TYPE_ROLE || first.type == Award::TYPE_DOLLHOUSEITEM) {
    auto c = MakePtr<GetSingleRoleConroller>();
    c->RoleId = first.itemId;
    if (first.type == Award::TYPE_DOLLHOUSEITEM) c->type = GetSingleType::FITMENT;
    UIManager::NextMoudle(c);
    return;
  }
  std::vector<AwardItem> items;
  for (const Ptr<Award>& a : got) items.push_back({a->type, a->itemId, a->num});
  MessageItemController::Get().Show(items);
}

// ---- the pop-up -------------------------------------------------------------------------------------------------

void LeagueMallView::InitView() {
  closeBtn->OnClick({this, &LeagueMallView::Close});
  mask->OnClick({this, &LeagueMallView::Close});
  goodsItem->SetActive(false);
  emptyHint->SetActive(false);
}

void LeagueMallView::InitData() { ReqLeagueMall().QueryMallList({this, &LeagueMallView::OnGoods}); }

void LeagueMallView::RefreshBalances() {
  Ptr<UserData> user = UserInstance::UserData();
  contributionLabel->SetText(std::to_string(user ? user->leagueContribution : 0));
  personContributionLabel->SetText(std::to_string(user ? user->personContribution : 0));
}

void LeagueMallView::OnGoods(std::vector<Ptr<Mall>> goods) {
  RefreshBalances();
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  const Ref<LeagueMallView> self(this);
  int shown = 0;
  for (Ptr<Mall>& g : goods) {
    if (!g) continue;
    Ref<Node> row = Node::Instantiate(*goodsItem, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (auto* item = row->GetComponent<LeagueGoodsItem>())
      item->Init(std::move(g), [self] {
        if (LeagueMallView* v = self.get()) v->RefreshBalances();
      });
    ++shown;
  }
  emptyHint->SetActive(shown == 0);
  grid->Reposition();
  if (auto* s = goodsScroll->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
}

void LeagueMallView::Close() {
  // The controller's close stops an opening effect still under way, which holds its own tween.
  if (controller && controller->goView.get() == this) {
    controller->CloseWindow();
    AfterWindowClosed();
    return;
  }
  CloseWindow();
}

void LeagueMallView::AfterWindowClosed() {
  if (controller && controller->goView.get() == this) controller->goView = {};
}

// ---- the controller ---------------------------------------------------------------------------------------------

LeagueMallController& LeagueMallController::Get() {
  static LeagueMallController c;
  return c;
}

Ref<LeagueMallView> LeagueMallController::CreateView() {
  if (!UIManager::instance()) return {};
  Ref<LeagueMallView> v = BuildView(kRemote);
  if (v) v->controller = this;
  return v;
}

void LeagueMallController::Show() {
  if (UIManager* m = UIManager::instance()) m->StartRoutine(Load(this));
}

Routine LeagueMallController::Load(LeagueMallController* self) {
  Ref<LeagueMallView> view;
  UIManager* m = UIManager::instance();
  if (!m) co_return;
  co_await m->StartRoutine(UIManager::ShowRemotePanel(kRemote, [self, &view](Ref<Node> go) {
    LeagueMallView* v = go ? go->GetComponent<LeagueMallView>() : nullptr;
    if (go && !v) DestroyImmediate(go);
    if (!v) {
      GLog::LogWarning(std::string("league mall: no pop-up ") + kRemote);
      return;
    }
    // An earlier pop-up still closing goes at once.
    if (LeagueMallView* old = self->goView.get(); old && old != v) Destroy(old->node());
    self->goView = Ref<LeagueMallView>(v);
    v->controller = self;
    view = self->goView;
  }));
  if (!view) co_return;
  view->InitView();
  view->InitData();
  self->ShowWindow();
}
