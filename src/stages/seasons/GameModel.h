// The small screens beside the season list: the game-mode choice (only its campaign button answers: it fetches
// the campaign progress), the campaign's return view, the sprite-road panel and a gate's description panel.
#pragma once
#include "engine/widgets/Controls.h"
#include "ui/BaseController.h"

class GameModelView;
class SpriteRoadView;

class GameModelController : public EasyBaseController<GameModelView> {
 public:
  static constexpr const char* kTemplate = "GameModel/Prefab_GameModelSelect";
  GameModelController()
      : EasyBaseController("GameModelController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}
};

class GameModelView : public EasyBaseView<GameModelController> {
 public:
  void InitView() override;
  void OnClickTranscript();

 private:
  Outlet<Button> fairyland{*this, "fairyland"}, chaotic{*this, "chaotic"}, returnButton{*this, "returnButton"},
      transcriptButton{*this, "transcriptButton"};
};

// The campaign's return view: its button opens the game-mode screen.
class TranscriptView : public BaseView {
 public:
  void InitView() override;
};

class SpriteRoadController : public EasyBaseController<SpriteRoadView> {
 public:
  static constexpr const char* kTemplate = "SpriteRoad/Prefab_SpriteRoad";
  SpriteRoadController()
      : EasyBaseController("SpriteRoadController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}
};

class SpriteRoadView : public EasyBaseView<SpriteRoadController> {
 public:
  static constexpr float kDepthZ = -150;
  void InitView() override;

 private:
  Outlet<Button> middle{*this, "middle"}, closeButton{*this, "closeButton"}, middleButton{*this, "middleButton"};
};

// A gate's description panel: its labels come from the template; the return button goes back.
class TranscriptDescription : public BaseView {
 public:
  void InitView() override;
};
