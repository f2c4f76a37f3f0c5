#include "ui/VisualHelpers.h"

#include <cmath>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/ScreenFit.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "model/HeroRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

// ---- UpdateLabelNumer ------------------------------------------------------------------------------------------

void UpdateLabelNumer::Update() {
  StepCount();
  StepBar();
}

void UpdateLabelNumer::StepCount() {
  if (!isStart_Exp || isFinish_Exp) return;
  nCurCnt_Exp += nTotalCnt_Exp / kCountSeconds * Time::deltaTime();
  if (nCurCnt_Exp >= nTotalCnt_Exp) {
    nCurCnt_Exp = nTotalCnt_Exp;
    isStart_Exp = false;
    isFinish_Exp = true;
  }
  if (label_num) label_num->SetText("+" + std::to_string(static_cast<int64_t>(std::floor(nCurCnt_Exp))));
}

// Each level-up fills the bar past its end and starts again from empty; the last pass stops at the target.
void UpdateLabelNumer::StepBar() {
  if (!isStart_Proc) return;
  if (level_Proc < 1) {
    nCurValue_Proc += (nLastValue_Proc / 0.9f + 0.1f) * 0.01f;
    if (nCurValue_Proc >= nLastValue_Proc) {
      nCurValue_Proc = nLastValue_Proc;
      isStart_Proc = false;
    }
  } else {
    nCurValue_Proc += nCurValue_Proc / 0.9f + 0.1f;
    if (nCurValue_Proc > 1.1f) {
      nCurValue_Proc = 0;
      --level_Proc;
    }
  }
  if (process_bar) process_bar->SetValue(nCurValue_Proc);
}

void UpdateLabelNumer::SetHead(int roleid, int phase) {
  if (headIco)
    headIco->GetOrAddComponent<RemoteTexture>().mainTextureLater(std::string(GameTool::PREFIX_BigHeadIco) +
                                                                 std::to_string(roleid));
  if (Ptr<RoleConfig> role = XmlSysConfig::GetRoleConfig(roleid)) {
    if (star) star->SetSprite("element_" + std::to_string(role->element));
    if (teyp) teyp->SetSprite("class_" + std::to_string(role->roleClass));
  }
  int index = indexByPhase ? indexByPhase(roleid, phase) : 1;
  if (frame) frame->SetSprite("sheadframe_0" + std::to_string(index));
  if (bg) bg->SetSprite("headframe_bg_0" + std::to_string(index));
}

// ---- ClickEffect -----------------------------------------------------------------------------------------------

namespace {
Ref<Node> trail_;
}  // namespace

Ref<Node> ClickEffect::shine() { return trail_; }

void ClickEffect::Start() {
  root_ = Ref<UiRoot>(UiRoot::For(node()));
  if (root_) root_->onRawPointer.Add({this, &ClickEffect::Heard});
}

void ClickEffect::OnDestroy() {
  if (root_) root_->onRawPointer.RemoveOwner(this);
}

void ClickEffect::Heard(const PointerEvent& e) {
  // The primary touch (or the mouse) only.
  if (e.id <= 1) events_.push_back(e);
}

void ClickEffect::LateUpdate() {
  if (!root_) return;
  for (const PointerEvent& e : events_) {
    Vec2 ui = root_->PixelsToUi(e.pos);
    Vec3 at{ui.x, ui.y, 0};
    if (e.phase == PointerPhase::Down) {
      if (effectEnable) Down(at);
    } else if (e.phase == PointerPhase::Move) {
      if (trail_ && trail_->activeSelf()) {
        Vec3 p = trail_->localPosition();
        trail_->SetLocalPosition(p + (at - lastMousePos));
        lastMousePos = at;
      }
    } else if (trail_) {
      lastMousePos = {};
      trail_->SetActive(false);
    }
  }
  events_.clear();
}

void ClickEffect::Down(Vec3 at) {
  Node& under = root_->node();
  if (Ref<Node> burst = UIManager::ShowPanel(kBurst, &under)) burst->SetLocalPosition(at);
  // The trail lies under the UI root, which outlives scenes.
  if (!trail_) trail_ = UIManager::ShowPanel(kTrail, &under);
  if (!trail_) return;
  trail_->SetActive(true);
  trail_->SetAsLastSibling();
  trail_->SetLocalPosition(at);
  lastMousePos = at;
}

void ClickBurst::Start() {
  node().SetLocalScale({0.4f, 0.4f, 1});
  // In real seconds: the touch that pauses a battle stops the game's clock, and its burst must not stand frozen
  // over the pause button for as long as the pause lasts.
  Ref<Node> self(&node());
  Tweens::ScaleTo(node(), 1.2f, seconds).SetRealTime().OnComplete(Callback<>([self] {
    if (self) ::Destroy(self);
  }));
  Tweens::Fade(node().GetOrAddComponent<Panel>(), 0, seconds).SetRealTime();
}

// ---- ClickScaleComponent ---------------------------------------------------------------------------------------

void ClickScaleComponent::Start() {
  if (auto* b = node().GetComponent<Button>()) {
    b->pressScale = 1;  // this component does the shrinking
    b->onPress.Clear();
    b->onPress.Add({this, &ClickScaleComponent::Pressed});
  }
}

void ClickScaleComponent::Pressed(bool down) { Tweens::ScaleTo(node(), down ? 0.8f : 1.0f, duration); }

// ---- HaloProgressBar -------------------------------------------------------------------------------------------

Sprite* HaloProgressBar::Rend() {
  if (!looked_) {
    looked_ = true;
    rend_ = Ref<Sprite>(node().GetComponent<Sprite>());
    if (rend_) rend_->SetFill(FillMethod::Radial);
  }
  return rend_.get();
}

void HaloProgressBar::SetValue(float v) {
  if (Sprite* s = Rend()) s->SetFillAmount(v);
  value_ = v;
}

// ---- DoubleImgButton -------------------------------------------------------------------------------------------

void DoubleImgButton::ReadAttributes(const Attributes& attrs) {
  enablebg = attrs.Get("enable-bg", enablebg);
  enableText = attrs.Get("enable-text", enableText);
  disableBg = attrs.Get("disable-bg", disableBg);
  disableText = attrs.Get("disable-text", disableText);
}

void DoubleImgButton::SetShowable(bool on) {
  bg->SetSprite(on ? enablebg : disableBg);
  text->SetSprite(on ? enableText : disableText);
  showable_ = on;
}

// ---- renderer order ------------------------------------------------------------------------------------------

bool ModifyRendererOrder::Apply(Node& node, int order) {
  if (auto* mesh = node.GetComponent<MeshRenderer>()) {
    mesh->sortingOrder = order;
    return true;
  }
  if (auto* particles = node.GetComponent<ParticleSystem>()) {
    particles->sortingOrder = order;
    return true;
  }
  return false;
}

void ParticleRenderQueue::Awake() {
  // Template attributes arrive before the wake step, so the value set there is the one given.
  if (auto* mesh = node().GetComponent<MeshRenderer>())
    for (Material3D& m : mesh->materials()) m.renderQueue = renderQueue;
  if (auto* particles = node().GetComponent<ParticleSystem>()) particles->renderQueue = renderQueue;
}

// ---- UIImgNum --------------------------------------------------------------------------------------------------

void UIImgNum::SetNum(int value) {
  if (value == num_) return;
  num_ = value;
  GameTool::DeleteGridChild(&grid->node());
  std::string digits = std::to_string(value);
  for (char ch : digits) {
    Ref<Node> d = Node::Instantiate(img->node(), &grid->node());
    d->SetActive(true);
    d->GetComponent<Sprite>()->SetSprite(prefix + ch);
  }
  grid->kind = LayoutKind::Grid;
  grid->centred = false;
  grid->columns = static_cast<int>(digits.size());
  grid->Reposition();
  // The digits' centres are a cell apart from the first one's; the grid places that one half a cell in from
  // its corner, so the grid goes half a cell further left for the row to centre on the node.
  float cell = grid->cell.x;
  float n = static_cast<float>(digits.size());
  grid->node().SetLocalPosition({cell * -0.5f * (n - 1) - cell * 0.5f, 0, 0});
}
