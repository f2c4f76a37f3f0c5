#include "app/LoginLinks.h"

#include <utility>

#include "config/StartupLoading.h"
#include "hall/rules/RedPointRules.h"
#include "login/LoginSeams.h"
#include "ui/LandLoading.h"
#include "ui/UIManager.h"

namespace {

// The landing loading screen builds the tables on its own view and tells the login road when they are built.
void OpenLandLoading(float from, float to, std::function<void()> onComplete) {
  auto loading = MakePtr<LandLoadingController>();
  loading->subStart = from;
  loading->subEnd = to;
  loading->onComplete = Callback<>(std::move(onComplete));
  loading->resumesWork = true;  // a screen opened over it (the content download's) must not leave it unfinished
  loading->startLoading = [](LandLoadingView& view) {
    LoadSystemConfig::StartLoading(view, Callback<>(&view, &LandLoadingView::LoadFileFinish));
  };
  UIManager::NextMoudle(loading);
}

}  // namespace

void LinkLogin() {
  LoginSeams::resetRedPointData = [] { RedPointRules::ResetRedPointData(); };
  LoginSeams::setRedPointData = [](const Ptr<RedPointInfo>& info) { RedPointRules::SetRedPointData(info); };
  LoginSeams::setShareRedPoint = [] { RedPointRules::SetShareRedPoint(); };
  LoginSeams::openLandLoading = OpenLandLoading;
}
