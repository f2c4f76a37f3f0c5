/*
 * Fetches the lottery's odds and lists them per pool in pages of rows. The first enable starts one
 * HTTP request, whose parsed reply fills ord_prizes and pro_prizes; opening a pool or dragging its
 * list to the end then turns the next stretch of that vector into rows. The number of rows already
 * in a grid is the only record of how far its list has got. The chooser window and the inner list
 * take turns on screen.
 */
#include "shop/lottery/DisplayAwardPanel.h"

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "core/Log.h"
#include "engine/host/Http.h"
#include "engine/widgets/Layout.h"
#include "items/rules/AwardImages.h"
#include "items/widgets/PropItem.h"
#include "login/LoginHelper.h"
#include "model/ItemRecords.h"
#include "ui/CommTips.h"
#include "ui/WidgetParts.h"

namespace {
constexpr float kListY = -14;
// The scroll position is a float and need not land exactly on 1, so anything this close counts as
// the end.
constexpr float kAtEnd = 0.999f;

Button* ButtonOf(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}
}  // namespace

void LuckyDrawItem::Awake() {
  if (Node* n = node().FindDeep("propItem")) propItem_ = Ref<PropItem>(n->GetComponent<PropItem>());
  if (Node* n = node().FindDeep("probabiliy")) probabiliy_ = Ref<Label>(n->GetComponent<Label>());
}

void LuckyDrawItem::Init(const LotteryRules::Prize& prize) {
  if (!propItem_ || !probabiliy_) Awake();  // a row copied from its hidden template wakes when it first shows
  a = MakePtr<Award>();
  a->itemId = prize.goodsId;
  a->num = prize.num;
  a->type = 0;  // every prize shows as the item it names, whatever its kind
  itemId = std::to_string(prize.goodsId);
  if (propItem_) propItem_->InitTexture(*a);
  if (probabiliy_) probabiliy_->SetText(prize.prefixData + LotteryRules::ProbabilityText(prize.probability) + "%");
  if (Label* name = WidgetParts::Find<Label>(node(), "itemName")) name->SetText(prize.prefixData + name->text());
  const std::string tips = ChapterHelper::AwardToImg(*a, false) + ",1,0";
  Button& b = node().GetOrAddComponent<Button>();
  b.onClick.Clear();
  // The text is captured by value, so the tap does not depend on the prize passed to Init.
  b.onClick.Add([tips] { CommTipsController::Get().ShowTips(tips); });
}

void DisplayAwardPanel::Awake() {
  Node& root = node();
  // A missing node gives an empty Ref, and the later code tests each one before using it.
  auto find = [&](const char* name) { return Ref<Node>(root.FindDeep(name)); };
  panel_ = find("panel");
  chooser_ = find("oddsWindow");
  luckyItem_ = find("luckyItem");
  ordGrid_ = find("ord_grid");
  proGrid_ = find("pro_grid");
  if (Node* n = root.FindDeep("ord_scrollView"))
    ordScroll_ = Ref<ScrollView>(n->GetComponentInChildren<ScrollView>(true));
  if (Node* n = root.FindDeep("pro_scrollView"))
    proScroll_ = Ref<ScrollView>(n->GetComponentInChildren<ScrollView>(true));
  if (Node* n = root.FindDeep("bigTitle")) bigTitle_ = Ref<Label>(n->GetComponent<Label>());
  if (Button* b = ButtonOf(root, "ordButton")) b->OnClick({this, &DisplayAwardPanel::OnOrdPrizesButtonClick});
  if (Button* b = ButtonOf(root, "proButton")) b->OnClick({this, &DisplayAwardPanel::OnProPrizesButtonClick});
  if (Button* b = ButtonOf(root, "closeInner")) b->OnClick({this, &DisplayAwardPanel::OnCloseDiaplayButtonClick});
  // The panel's own close and its backdrop hide the whole panel, as the lottery's odds button does.
  for (const char* close : {"oddsClose", "shade"})
    if (Button* b = ButtonOf(root, close)) b->OnClick({this, [this] { node().SetActive(false); }});
  if (ordScroll_) ordScroll_->onDragFinished.Add({this, [this] { OnDragFinished(true); }});
  if (proScroll_) proScroll_->onDragFinished.Add({this, [this] { OnDragFinished(false); }});
}

void DisplayAwardPanel::OnEnable() {
  if (requested_) return;
  // Set before the routine starts, so hiding and showing the panel while the request is under way
  // does not send a second one.
  requested_ = true;
  if (panel_) panel_->SetActive(false);
  StartRoutine(GetServerListData(Ref<DisplayAwardPanel>(this)));
}

std::optional<DisplayAwardPanel::Reply> DisplayAwardPanel::ParseReply(const std::string& body) {
  // Exceptions are turned off: malformed text yields a discarded value, which is not an object and
  // so ends as nullopt on the next line.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto ord = j.find("ordinaryInfo"), pro = j.find("seniorInfo");
  // Both pools must be present as strings, since each holds a list in text form that
  // CalculatePrizes takes apart. A reply with one pool is rejected whole.
  if (ord == j.end() || pro == j.end() || !ord->is_string() || !pro->is_string()) return std::nullopt;
  return Reply{LotteryRules::CalculatePrizes(ord->get<std::string>()),
               LotteryRules::CalculatePrizes(pro->get<std::string>())};
}

Routine DisplayAwardPanel::GetServerListData(Ref<DisplayAwardPanel> self) {
  const HttpFields form = {{"terminal", Global::terminal},
                           {"terminalVersion", Global::Version()},
                           {"method", "queryContractLotteryProbability"},
                           {"accountType", LoginHelper::accountType}};
  Ptr<HttpRequest> request = HttpRequest::PostForm(Global::loginUrl, form);
  co_await Http::Wait(request);
  // The panel can be destroyed during the request, so this test has to come before any member is
  // touched.
  if (!self) co_return;
  std::optional<Reply> reply = ParseReply(request->Body());
  if (!reply) {
    GLog::LogWarning("the lottery odds could not be read: " +
                     (request->Error().empty() ? request->Body().substr(0, 200) : request->Error()));
    co_return;
  }
  // Reached only with a readable reply, so a failed request leaves the last good one in place.
  prizesData = reply;
  self->ord_prizes = reply->ordinary;
  self->pro_prizes = reply->senior;
}

void DisplayAwardPanel::Open(bool ordinary) {
  Ref<Node> grid = ordinary ? ordGrid_ : proGrid_;
  Ref<ScrollView> shown = ordinary ? ordScroll_ : proScroll_, hidden = ordinary ? proScroll_ : ordScroll_;
  // Adds the next page at each opening; rows from earlier openings stay in the grid.
  if (grid) AddItemToGrid(ordinary ? ord_prizes : pro_prizes, *grid);
  if (shown) {
    shown->node().SetLocalPosition({0, kListY, 0});
    shown->ResetPosition();
    shown->node().SetActive(true);
  }
  if (hidden) hidden->node().SetActive(false);
  if (bigTitle_) bigTitle_->SetText(ordinary ? "普通契约奖池" : "高级契约奖池");
  if (panel_) panel_->SetActive(true);
  if (chooser_) chooser_->SetActive(false);  // the list stands alone over the lottery
}

void DisplayAwardPanel::OnOrdPrizesButtonClick() { Open(true); }
void DisplayAwardPanel::OnProPrizesButtonClick() { Open(false); }

void DisplayAwardPanel::OnCloseDiaplayButtonClick() {
  if (panel_) panel_->SetActive(false);
  if (chooser_) chooser_->SetActive(true);
}

void DisplayAwardPanel::AddItemToGrid(const std::vector<LotteryRules::Prize>& prizes, Node& grid) {
  if (!luckyItem_) return;
  // The child count is the index of the next prize, so the grid must hold nothing but prize rows.
  // With 60 prizes, successive calls add 0 to 24, 25 to 49 and 50 to 59, and a fourth adds none.
  const size_t from = size_t(grid.childCount());
  for (size_t i = from; i < prizes.size() && i < from + kPage; ++i) {
    Ref<Node> row = Node::Instantiate(*luckyItem_, &grid);
    if (auto* item = row->GetComponent<LuckyDrawItem>()) item->Init(prizes[i]);
    // Activated after Init, so the row does not appear with the template's contents.
    row->SetActive(true);
  }
  StartRoutine(ResetPos(Ref<Node>(&grid)));
}

Routine DisplayAwardPanel::ResetPos(Ref<Node> grid) {
  // Arranges the rows once more at the end of the frame; the grid is held by Ref because it may be
  // destroyed before then.
  co_await EndOfFrame();
  if (grid)
    if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void DisplayAwardPanel::OnDragFinished(bool ordinary) {
  Ref<ScrollView> scroll = ordinary ? ordScroll_ : proScroll_;
  Ref<Node> grid = ordinary ? ordGrid_ : proGrid_;
  // onDragFinished comes after drags that stop anywhere in the list; those short of the end add
  // nothing.
  if (!scroll || !grid || scroll->NormalizedPosition() < kAtEnd) return;
  AddItemToGrid(ordinary ? ord_prizes : pro_prizes, *grid);
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}
