// A self-contained message box with five button layouts that reports which button was pressed. Its template is
// the scene's `messageBoxPath` (below "UIPrefab/"); with none set nothing shows and the callback never runs.
//
//   MessageBox::Show("确定要离开吗？", ButtonType::OKCancel, {this, &View::Answered}, "提示");
#pragma once
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

class Button;
class Label;

enum class ButtonType { OK = 0, OKCancel = 1, Close = 2, OKClose = 3, OkCancelClose = 4 };
enum class ClickType { OK = 0, Cancel = 1, Close = 2 };

class MessageBox : public TemplateComponent {
 public:
  Outlet<Label> title{*this, "title"}, message{*this, "message"};
  Outlet<Button> ok{*this, "ok"}, cancel{*this, "cancel"}, close{*this, "close"};
  // The anchor points of the buttons, 0 to 2.
  Outlet<Node> pos0{*this, "pos0"}, pos1{*this, "pos1"}, pos2{*this, "pos2"};
  Callback<ClickType> eventcallback;

  static void Show(const std::string& message, ButtonType type, Callback<ClickType> callback,
                   const std::string& title = "");
  static MessageBox* Create();
  void Click_OK() { Answer(ClickType::OK); }
  void Click_Cancel() { Answer(ClickType::Cancel); }
  void Click_Close() { Answer(ClickType::Close); }
  void Destroy();

 private:
  void Answer(ClickType click);
  void Layout(ButtonType type);
};
