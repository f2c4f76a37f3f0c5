/*
 * Keeps one update prompt and fills it. The controller makes the view on first need and reuses it,
 * so another Show refills the same window. Showing places the window first, then sets its title
 * and the text from the content callback; the two link buttons read their address only when
 * pressed.
 */
#include "ui/MessagerUpdate.h"

#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"

void MessagerUpdateView::Awake() {
  btnQuit->OnClick({this, &MessagerUpdateView::onClickQuitGame});
  btnService->OnClick({this, &MessagerUpdateView::onClickContactCustomerService});
  btnDownload->OnClick({this, &MessagerUpdateView::onClickGoToDownload});
}

void MessagerUpdateView::InitView() {
  Vec3 p = node().localPosition();
  node().SetLocalPosition({p.x, p.y, kZ});
  node().SetAsLastSibling();
  InitWindow();
}

void MessagerUpdateView::show() {
  InitView();
  lbTitle->SetText(kTitle);
  // Calling an empty std::function throws, so an unset callback gives an empty text instead.
  lbcontent->SetText(MessagerUpdateController::content ? MessagerUpdateController::content() : std::string());
}

void MessagerUpdateView::onClickQuitGame() { Device::Quit(); }

void MessagerUpdateView::onClickContactCustomerService() {
  const std::string& link = Global::customerServiceLink;
  // An empty link ends the test before OpenLink, and a failed opening only logs; the prompt stays.
  if (link.empty() || !Device::OpenLink(link)) EngineLog::Warn("no customer-service link to open");
}

void MessagerUpdateView::onClickGoToDownload() {
  std::string url = MessagerUpdateController::updateUrl ? MessagerUpdateController::updateUrl() : std::string();
  if (url.empty() || !Device::OpenLink(url)) EngineLog::Warn("no download page to open: " + url);
}

MessagerUpdateController& MessagerUpdateController::Get() {
  static MessagerUpdateController c;
  return c;
}

MessagerUpdateView* MessagerUpdateController::view() {
  // A Ref turns false once its object is gone, so a destroyed prompt is built again here.
  if (view_) return view_.get();
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  if (!go) return nullptr;
  auto* v = go->GetComponent<MessagerUpdateView>();
  if (!v) {
    DestroyImmediate(go);
    return nullptr;
  }
  view_ = Ref<MessagerUpdateView>(v);
  return v;
}

void MessagerUpdateController::Show() {
  if (MessagerUpdateView* v = view()) v->show();
}
