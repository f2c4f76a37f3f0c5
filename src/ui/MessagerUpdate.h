// The client update prompt: this client is too old to play. It cannot be closed; the player quits, asks
// customer service or goes to the download page, and the prompt stays until the game ends.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/EasySmall.h"

class Label;
class Button;

class MessagerUpdateView : public EasySmallView {
 public:
  static constexpr float kZ = -2400;
  static constexpr const char* kTitle = "更新提示";
  MessagerUpdateView() { effect = AppearEffect{AppearType::SHRINK, 0.25f, 1.1f, true}; }

  void show();
  void InitView() override;
  void onClickQuitGame();
  void onClickContactCustomerService();
  void onClickGoToDownload();

 protected:
  void Awake() override;

 private:
  Outlet<Label> lbTitle{*this, "lbTitle"}, lbcontent{*this, "lbcontent"};
  Outlet<Button> btnQuit{*this, "btnQuit"}, btnService{*this, "btnService"}, btnDownload{*this, "btnDownload"};
};

class MessagerUpdateController {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Messager_Update";
  static MessagerUpdateController& Get();

  // The account server's text and download address of the login reply; the login road fills it.
  inline static std::function<std::string()> content, updateUrl;

  void Show();
  // The view in use, or a new one; none without a UI manager.
  MessagerUpdateView* view();

 private:
  Ref<MessagerUpdateView> view_;
};
