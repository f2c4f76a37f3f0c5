#include "activities/signin/Replenishment.h"

#include "activities/screen/Activity.h"
#include "api/ReqReback.h"
#include "core/Global.h"
#include "core/UserInstance.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/CommTips.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {

constexpr const char* kClaimSprite = "purple-button-small";
constexpr float kClaimWidth = 82 * 1.6f;
constexpr int kClaimFont = 22;

bool AdvertsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

void SetLabel(Node* n, const std::string& text) {
  if (n)
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

}  // namespace

Node* ReplenishmentItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

std::string ReplenishmentItem::CardText(int32_t days) {
  return days < 0 ? kBuyText : "特权剩余 " + std::to_string(days) + " 天";
}

void ReplenishmentItem::ShowIcons(const std::string& award) {
  if (Node* ad = Part("adSprite")) ad->SetActive(AdvertsOn());
  Node* grid = Part("grid");
  Node* icon = Part("propItem");
  if (!grid || !icon) return;
  std::vector<Ref<Node>> old;
  for (const auto& c : grid->children())
    if (c.get() != icon) old.emplace_back(c.get());
  for (const Ref<Node>& c : old) DestroyImmediate(c);
  icon->SetActive(false);
  for (const Ptr<Award>& a : GoodsAttribute::stringToAwardList(award).value_or(std::vector<Ptr<Award>>{})) {
    if (!a) continue;
    Ref<Node> cell = Node::Instantiate(*icon, grid);
    if (PropItem* p = cell->GetComponent<PropItem>()) p->InitTexture(*a);
    cell->SetActive(true);
    Button& b = cell->GetOrAddComponent<Button>();
    b.parameter = ChapterHelper::AwardToImg(*a, false) + ",1";
    b.onClick.Clear();
    b.onClick.Add([target = Ref<Node>(cell.get())] {
      if (target) CommTipsController::Get().ShowDelay(*target);
    });
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

void ReplenishmentItem::HideShareBtn() {
  Node* get = Part("GetButton");
  if (!get) return;
  if (Button* b = get->GetComponent<Button>()) ChapterHelper::ChangeButtonSprite(*b, kClaimSprite);
  if (Sprite* s = get->GetComponent<Sprite>()) s->SetSize({kClaimWidth, s->size().y});
  if (Node* t = Part("ReceiveText"))
    if (Label* l = t->GetComponent<Label>()) {
      l->SetText("领取");
      l->SetFontSize(kClaimFont);
    }
}

void ReplenishmentItem::InitReturn(const std::string& award, int32_t type) {
  const bool share = Global::ShareEnable();
  if (!share) HideShareBtn();
  ShowIcons(award);
  Node* get = Part("GetButton");
  Node* got = Part("Getted");
  if (Node* buy = Part("BuyButton")) buy->SetActive(false);
  if (FreeClaimed(type)) {
    if (got) got->SetActive(true);
    if (get) get->SetActive(false);
    return;
  }
  if (got) got->SetActive(false);
  getType = PlayerRebackAwards::GET_TYPE_70;
  if (!get) return;
  get->SetActive(true);
  if (Button* b = get->GetComponent<Button>()) {
    b->onClick.Clear();
    b->parameter = getType;
    if (share)
      b->OnClick({this, [] { MsgToastController::Show("敬请期待"); }});
    else
      b->OnClick({this, &ReplenishmentItem::OnClickGetReturn});
  }
}

void ReplenishmentItem::InitReturnAll(const std::string& award, int32_t type, int32_t days, const Ptr<Mall>& mall) {
  mall_ = mall;
  ShowIcons(award);
  Node* get = Part("GetButton");
  Node* got = Part("Getted");
  Node* buy = Part("BuyButton");
  if (got) got->SetActive(false);
  if (CardClaimed(type)) {
    if (got) got->SetActive(true);
    if (get) get->SetActive(false);
    if (buy) buy->SetActive(false);
  } else if (days < 0) {
    if (get) get->SetActive(false);
    if (buy) {
      buy->SetActive(true);
      SetLabel(buy->FindDeep("Label"), "￥" + std::to_string(mall ? mall->cost : 0));
      if (Button* b = buy->GetComponent<Button>()) {
        b->onClick.Clear();
        b->OnClick({this, &ReplenishmentItem::OnClickBuy});
      }
    }
  } else {
    getType = PlayerRebackAwards::GET_TYPE_30;
    if (get) {
      if (Button* b = get->GetComponent<Button>()) {
        b->onClick.Clear();
        b->parameter = getType;
        b->OnClick({this, &ReplenishmentItem::OnClickGetReturn});
      }
      get->SetActive(true);
      Vec3 p = get->localPosition();
      p.y = kClaimButtonY;
      get->SetLocalPosition(p);
    }
    if (Node* ad = Part("adSprite")) ad->SetActive(false);
    if (Node* t = Part("ReceiveText")) {
      SetLabel(t, kClaimNow);
      Vec3 p = t->localPosition();
      p.x = 0;
      t->SetLocalPosition(p);
    }
    if (buy) buy->SetActive(false);
  }
  SetLabel(Part("CardDes"), CardText(days));
}

void ReplenishmentItem::OnClickGetReturn() { GetRebackAward(getType); }

void ReplenishmentItem::GetRebackAward(int32_t type) {
  ReqReback().GetRebackAwards({this, &ReplenishmentItem::CallBackGetReturn}, type);
}

void ReplenishmentItem::CallBackGetReturn(Ptr<PlayerRebackAwards>, std::vector<Ptr<Award>> awards) {
  if (ActivityView* v = ActivityView::instance.get()) v->setReturnAwardRedPoint();
  std::vector<AwardItem> shown;
  for (const Ptr<Award>& a : awards)
    if (a) shown.push_back({a->type, a->itemId, a->num});
  MessageItemController::Get().Show(shown);
  if (Node* get = Part("GetButton")) get->SetActive(false);
  if (Node* got = Part("Getted")) got->SetActive(true);
}

void ReplenishmentItem::OnClickBuy() {
  if (ActivityView* v = ActivityView::instance.get()) {
    v->OnClickBuyCard();
    return;
  }
  if (mall_) ZqSDKController::RequestCreateOrder(mall_, mall_->mallId, mall_->cost, "", {});
}
