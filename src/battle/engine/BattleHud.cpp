#include "battle/engine/BattleHud.h"

#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "core/AudioPlay.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/UiRoot.h"

void BattleHud::ReSetSpeed(float speed) {
  currSpeed = speed;
  Time::SetTimeScale(speed);
  if (speed == 1) AudioPlay::GetInstance().ChangeAudioSpeed(1);
}

void BattleHud::OpenSummon(Live& live, std::function<void(int32_t)> action) {
  live.isConnectionBack = true;
  if (action) action(0);
}

namespace {
// Hands the player's drags on the ground to the driver, which turns the camera rig.
class GroundDrag : public Component, public PointerReceiver {
 public:
  Ref<Live> live;
  bool OnPointer(PointerKind kind, const PointerInfo& p) override {
    if (!live) return false;
    if (kind == PointerKind::Press) live->PointerDown(p.ui.x);
    if (kind == PointerKind::Drag || kind == PointerKind::DragStart) live->PointerDrag(p.ui.x);
    if (kind == PointerKind::Release || kind == PointerKind::DragEnd) live->PointerUp();
    return kind == PointerKind::DragStart || kind == PointerKind::Drag;
  }
};

constexpr int kGroundDepth = 100;
// Under the battle screen, which draws over the ground.
constexpr int kGroundUnderHudDepth = -100;

// The game draws 3D only where a UI view hosts a camera: until the battle screen does so, a full-screen view
// shows the battle's main camera.
void ShowGroundView(Live& live, bool underHud) {
  Node* cam = MainCameraNode();
  Camera* camera = cam ? cam->GetComponent<Camera>() : nullptr;
  if (!camera) return;
  for (auto& root : World::Get().roots()) {
    if (!root->GetComponent<UiRoot>()) continue;
    Ref<Node> n = Node::Create("battleGround", root.get());
    if (underHud) {
      n->SetAsFirstSibling();
      n->AddComponent<Panel>().SetDepth(kGroundUnderHudDepth);
    } else {
      n->SetAsLastSibling();
      // Over the screens the battle replaced, under toasts and dialogs.
      n->AddComponent<Panel>().SetDepth(kGroundDepth);
    }
    auto& view = n->AddComponent<SceneView>();
    view.SetSize({UiRoot::kDesignWidth, UiRoot::kDesignHeight});
    n->AddComponent<Anchor>().side = AnchorSide::Stretch;
    n->AddComponent<HitArea>().block = false;
    n->AddComponent<GroundDrag>().live = live;
    // The rig's cameras draw here in turn; a disabled one draws nothing, so a close-up, the boss camera or the
    // pet's cameras (its background under it) show in place of the main camera while they are on.
    std::vector<Ref<Camera>> cams;
    Node* rig =
        ScenceInit::instance && ScenceInit::instance->closeCamera ? ScenceInit::instance->closeCamera.get() : nullptr;
    if (rig)
      for (const char* name : {"mainCamera", "bossCloseCamera", "CloseUpCamera", "summonBgCamera", "summonCamera"})
        if (Node* cn = rig->FindDeep(name))
          if (auto* c = cn->GetComponent<Camera>()) cams.emplace_back(c);
    if (cams.empty()) cams.emplace_back(camera);
    for (auto& c : cams) c->hostedInUi = true;
    // The first camera paints the whole screen (its own sky, or the screen's black where it is off), so the
    // screen is not cleared under it; those after it draw over.
    view.paintsViewport = true;
    view.pass = Renderer3D::PassFor(std::move(cams));
    if (ScenceInit::instance) {
      ScenceInit::instance->groundView = n;
      ScenceInit::instance->MountHpBarPanel(*root);
      if (ScenceInit::instance->hpBarPanel) ScenceInit::instance->hpBarPanel->SetSiblingIndex(n->GetSiblingIndex() + 1);
    }
    return;
  }
}
}  // namespace

std::shared_ptr<BattleHud> BattleScreens::OpenHud(Live& live) {
  if (slots.openHud) {
    hud = slots.openHud(live);
    ShowGroundView(live, true);
  } else {
    hud = std::make_shared<BattleHud>();
    ShowGroundView(live, false);
  }
  return hud;
}
