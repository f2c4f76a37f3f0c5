/*
 * Ties each option's picture, stored value and effect on the running game together. Awake connects
 * the buttons to their handlers, and Init later paints the stored state without applying it. A
 * graphics or frame-rate click goes through ChooseGraphic or ChooseFrameRate, which store the
 * value, light one option of the group and pass the value to GameTool. The two sound switches
 * instead flip what Global currently answers.
 */
#include "core/SystemConfig.h"

#include "core/AudioPlay.h"
#include "core/DeviceSettings.h"
#include "core/GlobalManager.h"
#include "core/ScreenFit.h"
#include "core/Strategies.h"
#include "engine/host/Settings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace {

// Looks for the button on the sprite's own node; the answer can be null, so each caller tests it.
Button* ButtonOf(Sprite& sprite) { return sprite.node().GetComponent<Button>(); }

// The button's resting sprite follows, so that a press and release do not bring the old look back.
void Show(Sprite& sprite, const std::string& name) {
  sprite.SetSprite(name);
  if (Button* b = ButtonOf(sprite)) b->normalSprite = name;
}

void Wire(Sprite& sprite, SystemConfig* panel, void (SystemConfig::*handler)()) {
  if (Button* b = ButtonOf(sprite)) b->OnClick({panel, handler});
}

}  // namespace

void SystemConfig::ReadAttributes(const Attributes& attrs) {
  // The present name is the fallback, so a template without the attribute keeps "on" or "off".
  imgOpen = attrs.Get("img-open", imgOpen);
  imgClose = attrs.Get("img-close", imgClose);
}

void SystemConfig::Awake() {
  Wire(*sprite_music, this, &SystemConfig::OnClickMusicButton);
  Wire(*sprite_musicEff, this, &SystemConfig::OnClickMusicEffectButton);
  Wire(*graphic0, this, &SystemConfig::OnClickGraphic0);
  Wire(*graphic1, this, &SystemConfig::OnClickGraphic1);
  Wire(*graphic2, this, &SystemConfig::OnClickGraphic2);
  Wire(*frameRate60, this, &SystemConfig::OnClickFrameRate60);
  Wire(*frameRate90, this, &SystemConfig::OnClickFrameRate90);
  Wire(*frameRate0, this, &SystemConfig::OnClickFrameRate0);
  button12->OnClick({this, &SystemConfig::OnClick12Button});
  button21->OnClick({this, &SystemConfig::OnClick21Button});
  button18->OnClick({this, &SystemConfig::OnClick18Button});
  buttonTime->OnClick({this, &SystemConfig::OnClickTimeButton});
  buttonClose->OnClick({this, &SystemConfig::OnClickClose});
}

// The music switch shows what Global::sound() answers, so a new installation shows it on and its first click
// turns it off.
void SystemConfig::Init() {
  SetButtonState(*sprite_music, Global::sound());
  // With nothing stored the default of 1 shows the effects as on.
  SetButtonState(*sprite_musicEff, Settings::GetInt(Global::kSysEVSound, 1) != 0);
  LightGraphic(Settings::GetInt(Global::kGraphicSetting, Global::kDefaultGraphicLevel));
  LightFrameRate(Settings::GetInt(Global::kTargetFrameRate, Global::kDefaultFrameRate));
}

void SystemConfig::SetButtonState(Sprite& sprite, bool state) {
  Show(sprite, state ? imgOpen : imgClose);
  // The caption names what the next click does, not the present state: a switch that is on reads
  // "关" (off).
  if (Button* b = ButtonOf(sprite)) b->SetText(state ? "关" : "开");
}

void SystemConfig::SetButtonStateOff() {
  for (Sprite* s : {&*graphic0, &*graphic1, &*graphic2}) Show(*s, imgClose);
}

void SystemConfig::SetButtonStateOff2() {
  for (Sprite* s : {&*frameRate60, &*frameRate90, &*frameRate0}) Show(*s, imgClose);
}

void SystemConfig::LightGraphic(int level) {
  // The whole group is darkened first, so that at most one option is lit. Levels above 2 light the
  // highest option, matching the limit in LoadGraphicSetting, and a negative level lights none.
  SetButtonStateOff();
  if (level == 0)
    Show(*graphic0, imgOpen);
  else if (level == 1)
    Show(*graphic1, imgOpen);
  else if (level >= 2)
    Show(*graphic2, imgOpen);
}

void SystemConfig::LightFrameRate(int rate) {
  // A stored rate other than 90, 60 or -1 leaves all three options dark.
  SetButtonStateOff2();
  if (rate == 90)
    Show(*frameRate90, imgOpen);
  else if (rate == 60)
    Show(*frameRate60, imgOpen);
  else if (rate == -1)
    Show(*frameRate0, imgOpen);
}

// Turning the music on plays the track that the current scene asked for last, also when it was asked for
// while music was off.
void SystemConfig::OnClickMusicButton() {
  const bool on = !Global::sound();
  Global::SetSound(on);
  SetButtonState(*sprite_music, on);
  // Without an instance, turning the music on still stores and shows the choice but resumes no
  // track.
  Singleton* music = Singleton::GetInstance();
  if (!on)
    Global::soundPlayer().StopBGM(music);
  else if (music)
    music->ResumeLastBGM();
}

void SystemConfig::OnClickMusicEffectButton() {
  const bool on = !Global::soundEV();
  Global::SetSoundEV(on);
  SetButtonState(*sprite_musicEff, on);
}

void SystemConfig::ChooseGraphic(int level) {
  Settings::SetInt(Global::kGraphicSetting, level);
  LightGraphic(level);
  // The buttons pass 0 to 2, so the level is used directly; only a negative one would make
  // LoadGraphicSetting read the store.
  GameTool::LoadGraphicSetting(level);
}

void SystemConfig::ChooseFrameRate(int rate) {
  Settings::SetInt(Global::kTargetFrameRate, rate);
  LightFrameRate(rate);
  // The -1 of the third option passes through unchanged, as SetTargetFrame turns to the store only
  // below -1.
  GameTool::SetTargetFrame(rate);
}

void SystemConfig::NotAvailable() {
  // The opener is a hook that may be unset, and the click then does nothing.
  if (GlobalManager::openers.showNotAvailable) GlobalManager::openers.showNotAvailable();
}

void SystemConfig::OnClickClose() {
  // The panel does not hide itself; closing is left to the callback, and without one the click has
  // no effect.
  if (OnCloseCallback) OnCloseCallback();
}
