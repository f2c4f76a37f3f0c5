// The game's own list and layout widgets, placed on nodes of screen templates. `LoopScrollView` pages through any
// number of elements with two page objects that the scroll view wraps around (the server list, friends, the bag);
// each page object's `PageItem` rebuilds its elements for the page it now shows. `MyVerticalGrid` stacks rows of
// different heights (chat lines). `UISwitch` is a button that flips between two looks.
//
//   <scroll name="scroll" size="600 320"><loop name="loop" item-size="320"/></scroll>
//   <frame name="page" active="false"><component type="PageItem" count="8"/> ... grid, childItem ... </frame>
//
//   loop->initBase(scroll.get(), 8, page.ref());
//   loop->resetLoopScrollView(int(servers.size()), {this, &ServerView::FillPage}, pages);
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

class Sprite;
class Button;
class Label;

class LoopScrollView : public WrapContent {
 public:
  // The caller's page filler: the page object, its place among the page objects, its real index (0, -1, -2, ...
  // downwards; 0, 1, 2, ... rightwards; the page number is the index's absolute value).
  using InitializeItem = std::function<void(Node& go, int wrapIndex, int realIndex)>;

  InitializeItem initializeItem;
  bool isOnlyOne = false;
  // Where the scroll view's node is put back after a reset, when the template gives a place ("scroll-pos").
  std::optional<Vec3> scrollPos;
  Ref<Node> loopPageItem;
  int pageItemCount = 0;

  // Prepares for a new content: the old page objects go and the scroll view returns to its start.
  void initBase(ScrollView* scrollView, int pageItemCount, Ref<Node> loopPageItem);
  // Builds the page objects for `totalCount` elements and gives the page count in `totalPage` (left alone when
  // there are no elements).
  void resetLoopScrollView(int totalCount, InitializeItem initializeItem, int& totalPage);
  void init();
  void unInit();
  void OnMove();
  void hideLoopScrollViewItem();
  void ReadAttributes(const Attributes& attrs);

 protected:
  void Start() override {}
  void UpdateItem(Node& item, int wrapIndex) override;

 private:
  static Routine ResetAtFrameEnd(Ref<ScrollView> scrollView, std::optional<Vec3> place);
  Ref<ScrollView> scrollView_;
};

// One page object of a `LoopScrollView`: its elements are copies of the child named "childItem", laid out by the
// grid named "grid".
class PageItem : public TemplateComponent {
 public:
  int pageChildCount = 0;
  int totalChildItem = 0;
  int pageIndex = 0;
  int totalPage = 0;
  Outlet<Node> childItem{*this, "childItem"};
  Outlet<LayoutGroup> grid{*this, "grid"};

  void setBaseConfig(int totalPage, int currentIndex);
  // Rebuilds the elements of this page and tells `callback(start, count)` which data range they show.
  void refreshPageChild(int elementCount, const std::function<void(int start, int count)>& callback);
  Ref<Node> createChildNode();

  void ReadAttributes(const Attributes& attrs) override;
};

// A vertical list of rows of different heights: each row sits below the previous one, a cell height apart.
class MyVerticalGrid : public LayoutGroup {
 public:
  int totalY = 0;  // the bottom edge of the rows laid out, zero or negative

  MyVerticalGrid() { kind = LayoutKind::Column; }
  void Reposition() override;
  // The content height as a negative number, at least one unit.
  int ShowTotalY() const { return totalY < -1 ? totalY : -1; }
};

// A button with an on and an off look (normal and pressed each); a click flips it.
class UISwitch : public TemplateComponent {
 public:
  std::string trueSprite, truePressedSprite, falseSprite, falsePressedSprite;
  Signal<> onClick;

  bool Value() const { return value_; }
  void SetValue(bool v);

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Start() override;

 private:
  void Clicked();
  void ShowValue();
  bool value_ = true;
  Ref<Sprite> sprite_;
  Ref<Button> button_;
};

// A label that wraps its text at 200 units.
namespace MyUILabel {
inline constexpr float kLineWidth = 200;
void ProcessText(Label& label);
}  // namespace MyUILabel

namespace ListWidgets {
// The template elements "loop" (item-size) and "vgrid" (cell) and the components PageItem and UISwitch.
void Register();
}  // namespace ListWidgets
