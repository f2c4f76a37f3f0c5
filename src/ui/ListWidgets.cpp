/*
 * Provides list widgets for templates: a scroll view that shows many pages with two page nodes, a
 * page that fills its own grid, a column of rows with differing heights, and a two-state switch.
 * For a paged list, initBase comes first and clears the old pages, then resetLoopScrollView makes
 * the copies and calls the filler with each page's real index. The filler can pass that index on
 * to a PageItem, which works out its share of the elements. Register makes the widgets known to
 * the templates.
 */
#include "ui/ListWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ScreenFit.h"
#include "engine/base/Log.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/UiHooks.h"

// ---- LoopScrollView --------------------------------------------------------------------------------------------

void LoopScrollView::initBase(ScrollView* scrollView, int pageCount, Ref<Node> pageTemplate) {
  // The old filler is dropped first, so that no page is filled with the previous list's data
  // before resetLoopScrollView brings the new one.
  initializeItem = nullptr;
  pageItemCount = pageCount;
  loopPageItem = pageTemplate;
  scrollView_ = Ref<ScrollView>(scrollView);
  GameTool::DeletChild(&node());
  if (scrollView_) {
    // A fling still under way would carry the new content off; the layout of this frame may move it again.
    StartRoutine(ResetAtFrameEnd(scrollView_, scrollPos));
    scrollView_->ResetPosition();
  }
  unInit();
}

Routine LoopScrollView::ResetAtFrameEnd(Ref<ScrollView> scrollView, std::optional<Vec3> place) {
  co_await EndOfFrame();
  if (!scrollView) co_return;
  scrollView->ResetPosition();
  // The configured place goes in after the reset, which would otherwise overwrite it.
  if (place) scrollView->node().SetLocalPosition(*place);
}

void LoopScrollView::resetLoopScrollView(int totalCount, InitializeItem filler, int& totalPage) {
  initializeItem = std::move(filler);
  // An empty list returns before the node is switched on and leaves totalPage as the caller had
  // it, so the caller has to deal with that case itself.
  if (totalCount <= 0) return;
  if (pageItemCount <= 0 || !loopPageItem) {
    EngineLog::Error("LoopScrollView: no page template or page size for " + node().name);
    return;
  }
  // Rounds up: 23 items at 10 a page give 2 full pages and one for the remaining 3, while 20 items
  // give exactly 2.
  totalPage = totalCount / pageItemCount + (totalCount % pageItemCount ? 1 : 0);
  isOnlyOne = false;
  node().SetActive(true);
  // Two nodes are enough for any number of pages, because the one that leaves the view is moved to
  // the other end and filled again.
  int copies = totalPage > 1 ? 2 : 1;
  for (int i = 0; i < copies; ++i) {
    Ref<Node> page = Node::Instantiate(*loopPageItem, &node());
    page->SetLocalScale({1, 1, 1});
    page->SetLocalPosition({0, 0, 0});
    page->SetActive(true);
  }
  // Real indices run 0, -1, ... down to the last page; along a horizontal view they run 0, 1, ... rightwards.
  minIndex = totalPage >= 2 ? 1 - totalPage : 0;
  maxIndex = 0;
  // Turns the vertical range into the horizontal one. For 5 pages, -4 to 0 becomes 0 and -4 after
  // the swap, and negating the upper bound gives 0 to 4.
  if (horizontal()) std::swap(minIndex, maxIndex), maxIndex = -maxIndex;
  isOnlyOne = totalPage < 2;
  init();
}

void LoopScrollView::init() {
  if (isOnlyOne) {
    // One page has nothing to wrap. Equal bounds mean "no limit" to the wrap content, which would carry the lone
    // page to pages past the data as soon as the view is dragged far enough; it stays at the start instead.
    int i = 0;
    for (auto& ch : node().children()) {
      Vec3 p = ch->localPosition();
      ch->SetLocalPosition({0, 0, p.z});
      ch->SetActive(true);
      UpdateItem(*ch, i++);
    }
  } else {
    SortBasedOnScrollMovement();
  }
  if (ScrollView* s = scroll()) {
    // Removed before it is added, so repeated calls to init leave a single subscription and one
    // wrap per move.
    s->onMove.Remove({this, &LoopScrollView::OnMove});
    s->onMove.Add({this, &LoopScrollView::OnMove});
  }
  firstTime_ = false;
}

void LoopScrollView::unInit() {
  if (ScrollView* s = scroll()) s->onMove.Remove({this, &LoopScrollView::OnMove});
  firstTime_ = true;
}

void LoopScrollView::OnMove() {
  if (!isOnlyOne) Wrap();
}

void LoopScrollView::ReadAttributes(const Attributes& attrs) {
  if (attrs.Has("scroll-pos")) {
    Vec2 p = attrs.GetVec2("scroll-pos", {});
    scrollPos = Vec3{p.x, p.y, 0};
  }
}

void LoopScrollView::UpdateItem(Node& item, int wrapIndex) {
  Vec3 p = item.localPosition();
  // The index comes from the position, rounded because layout may leave small fractions: with
  // itemSize 100, y = -199.6 gives -2, where cutting off the decimals would give -1.
  int real = static_cast<int>(std::lround((horizontal() ? p.x : p.y) / itemSize));
  if (initializeItem) initializeItem(item, wrapIndex, real);
}

void LoopScrollView::hideLoopScrollViewItem() {
  node().SetActive(false);
  for (auto& ch : node().children()) ch->SetActive(false);
}

// ---- PageItem --------------------------------------------------------------------------------------------------

void PageItem::ReadAttributes(const Attributes& attrs) { pageChildCount = attrs.Int("count", pageChildCount); }

void PageItem::setBaseConfig(int total, int currentIndex) {
  // The index counts from 0 upwards. In a vertical loop the third page has real index -2, so a
  // filler must pass 2; refreshPageChild rejects negative values.
  pageIndex = currentIndex;
  totalPage = total;
}

void PageItem::refreshPageChild(int elementCount, const std::function<void(int start, int count)>& callback) {
  // With 23 elements and 10 to a page, page 2 starts at 20 and gets 3 children. Page 3 would start
  // at 30 and is refused, as is page 0 of an empty list; the old children are gone by then, so the
  // grid stays empty.
  int start = pageIndex * pageChildCount;
  GameTool::DeleteGridChild(&grid->node());
  if (pageIndex < 0 || start >= elementCount) {
    EngineLog::Error("PageItem: page " + std::to_string(pageIndex) + " lies past " + std::to_string(elementCount) +
                     " elements");
    return;
  }
  int count = elementCount < start + pageChildCount ? elementCount - start : pageChildCount;
  for (int i = 0; i < count; ++i) createChildNode();
  grid->SetEnabled(true);
  grid->Reposition();
  // Called once the children exist and are laid out; the callback fills them with the elements
  // from start to start + count - 1.
  if (callback) callback(start, count);
}

Ref<Node> PageItem::createChildNode() {
  Ref<Node> go = Node::Instantiate(*childItem, &grid->node());
  go->SetLocalScale({1, 1, 1});
  go->SetActive(true);
  return go;
}

// ---- MyVerticalGrid --------------------------------------------------------------------------------------------

void MyVerticalGrid::Reposition() {
  totalY = 0;
  float widest = 0;
  for (Node* row : Children()) {
    Vec3 p = row->localPosition();
    row->SetLocalPosition({0, static_cast<float>(totalY), p.z});
    float height = 0;
    // A row is as high as the widget of its first child. A row without one counts as height 0 and
    // takes up only the spacing.
    if (row->childCount() > 0)
      if (Widget* w = row->children().front()->GetComponent<Widget>()) {
        height = w->size().y;
        widest = std::max(widest, w->size().x);
      }
    // The step is cut to whole units: height 50.5 with cell.y 10.9 moves the next row down by 60.
    // The spacing also follows the last row and so counts in the content height.
    totalY -= static_cast<int>(height + static_cast<float>(static_cast<int>(cell.y)));
  }
  content_ = {widest, static_cast<float>(-totalY)};
}

// ---- UISwitch --------------------------------------------------------------------------------------------------

void UISwitch::ReadAttributes(const Attributes& attrs) {
  trueSprite = attrs.Get("true", trueSprite);
  truePressedSprite = attrs.Get("true-pressed", truePressedSprite);
  falseSprite = attrs.Get("false", falseSprite);
  falsePressedSprite = attrs.Get("false-pressed", falsePressedSprite);
}

void UISwitch::Start() {
  sprite_ = Ref<Sprite>(node().GetComponent<Sprite>());
  button_ = Ref<Button>(node().GetComponent<Button>());
  // The switch starts as true, overwriting a value set earlier, so SetValue belongs after Start.
  // The picture is left alone until the first SetValue or click.
  value_ = true;
  if (button_) {
    // The button shows the pressed look of the current state while it is held.
    button_->pressedSprite = truePressedSprite;
    button_->OnClick({this, &UISwitch::Clicked});
  }
}

void UISwitch::SetValue(bool v) {
  value_ = v;
  ShowValue();
}

void UISwitch::Clicked() {
  // The value changes before onClick runs, so a handler reads the new state. SetValue runs neither
  // the handler nor the sound.
  value_ = !value_;
  ShowValue();
  onClick();
  UiHooks::PlaySound("uiCommon/Click");
}

void MyUILabel::ProcessText(Label& label) {
  label.SetSize({kLineWidth, label.size().y});
  label.SetOverflow(LabelOverflow::ResizeHeight);
  // Sets the same text again once width and overflow are in place, so the height follows the new
  // line width.
  label.SetText(label.text());
}

void UISwitch::ShowValue() {
  const std::string& normal = value_ ? trueSprite : falseSprite;
  // An empty sprite name keeps the picture that is showing, so a template may leave out the looks
  // it does not change.
  if (sprite_ && !normal.empty()) sprite_->SetSprite(normal);
  if (button_) {
    button_->pressedSprite = value_ ? truePressedSprite : falsePressedSprite;
    if (!normal.empty()) button_->SetSprite(normal);
  }
}

// ---- templates -------------------------------------------------------------------------------------------------

namespace ListWidgets {

void Register() {
  Templates::RegisterElement("loop", [](Node& n, const Attributes& a, TemplateContext&) {
    auto& loop = n.AddComponent<LoopScrollView>();
    // UpdateItem divides by this size, so a template must not give 0.
    loop.itemSize = a.Float("item-size", 100);
    loop.ReadAttributes(a);
    // The pages have no frame of their own: only the tall window's anchors, which move them, apply.
    if (a.Has("anchor")) {
      AnchorSide side{};
      if (!Anchor::ParseSide(a.Get("anchor"), side) || (side != AnchorSide::TallTop && side != AnchorSide::TallBottom))
        a.Fail("has anchor '" + a.Get("anchor") + "'; a loop takes tall-top or tall-bottom");
      n.AddComponent<Anchor>().side = side;
    }
  });
  Templates::RegisterElement("vgrid", [](Node& n, const Attributes& a, TemplateContext&) {
    auto& g = n.AddComponent<MyVerticalGrid>();
    g.cell = a.GetVec2("cell", {});
  });
  Templates::RegisterComponent<PageItem>("PageItem");
  Templates::RegisterComponent<UISwitch>("UISwitch");
}

}  // namespace ListWidgets
