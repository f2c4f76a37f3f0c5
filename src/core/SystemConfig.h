// SystemConfig: the settings panel that edits the stored music and effect switches, the graphics level and the
// frame-rate target. Every click stores the choice at once and applies it at once; Init() shows what is stored.
// The screen that opens the panel builds its template once, sets OnCloseCallback and calls Init() at each show.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"

class SystemConfig : public TemplateComponent {
 public:
  static constexpr const char* kTemplate = "UIPrefab/Common/Prefab_SystemSetting";
  static constexpr const char* SYS_EV_SOUND = "sysEVSound";

  std::string imgOpen = "on";
  std::string imgClose = "off";
  Outlet<Sprite> sprite_music{*this, "music"};
  Outlet<Sprite> sprite_musicEff{*this, "musicEff"};
  Outlet<Sprite> graphic0{*this, "graphic0"};
  Outlet<Sprite> graphic1{*this, "graphic1"};
  Outlet<Sprite> graphic2{*this, "graphic2"};
  Outlet<Sprite> frameRate60{*this, "frameRate60"};
  Outlet<Sprite> frameRate90{*this, "frameRate90"};
  Outlet<Sprite> frameRate0{*this, "frameRate0"};
  Outlet<Button> button12{*this, "age12"};
  Outlet<Button> button21{*this, "agreement"};
  Outlet<Button> button18{*this, "age18"};
  Outlet<Button> buttonTime{*this, "playTime"};
  Outlet<Button> buttonClose{*this, "close"};
  std::function<void()> OnCloseCallback;

  void ReadAttributes(const Attributes& attrs) override;
  void Init();
  void SetButtonState(Sprite& sprite, bool state);
  void SetButtonStateOff();
  void SetButtonStateOff2();
  void OnClickMusicButton();
  void OnClickMusicEffectButton();
  void OnClickGraphic0() { ChooseGraphic(0); }
  void OnClickGraphic1() { ChooseGraphic(1); }
  void OnClickGraphic2() { ChooseGraphic(2); }
  void OnClickFrameRate60() { ChooseFrameRate(60); }
  void OnClickFrameRate90() { ChooseFrameRate(90); }
  void OnClickFrameRate0() { ChooseFrameRate(-1); }
  void OnClick12Button() { NotAvailable(); }
  void OnClick21Button() { NotAvailable(); }
  void OnClick18Button() { NotAvailable(); }
  void OnClickTimeButton() { NotAvailable(); }
  void OnClickClose();

 protected:
  void Awake() override;

 private:
  void ChooseGraphic(int level);
  void ChooseFrameRate(int rate);
  void LightGraphic(int level);
  void LightFrameRate(int rate);
  void NotAvailable();
};
