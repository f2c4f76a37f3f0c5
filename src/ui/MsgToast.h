// Toasts: a short line that rises into view, stays a moment, fades and goes by itself. Plain toasts are not
// queued: each call makes its own at once.
#pragma once
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"

class MsgToastView : public TemplateComponent {
 public:
  static constexpr float kRiseFrom = -250, kRiseSeconds = 0.3f, kStillSeconds = 1, kFadeSeconds = 0.2f;
  static void SetMoveZ(float z);
  void InitView(const std::string& content, Callback<> back);
  Callback<> back;

 private:
  void ParseOne();
  void ParseTwo();
  void End();
  Outlet<Label> lbContent{*this, "lbContent"};
  float z_ = 0;
};

namespace MsgToastController {

inline constexpr const char* kTemplate = "Common/Prefab_Messager_Toast";
// Shows a toast over everything; nothing without a UI manager.
void Show(const std::string& content, Callback<> back = {});
// A new toast's view, over everything; none without a UI manager.
MsgToastView* getView();

}  // namespace MsgToastController
