/*
 * Derives the UI's design height and a border's visibility from the screen's shape, and places
 * pop-up tips. The shape comes from the main UI root, while tips are placed in the space of the UI
 * manager's node.
 */
#include "ui/UIAdapter.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "ui/UIManager.h"

namespace UIAdapterUtil {

namespace {
constexpr float kTipsAcross = 30, kTipsUp = 20, kBaseGap = 20, kBaseBelow = 15, kBaseAbove = 35;
}

float DeviceRate() {
  UiRoot* root = UiRoot::Main();
  // Without a usable root the base rate is returned, which does not count as wider.
  return root && root->pixelHeight() > 0 ? float(root->pixelWidth()) / float(root->pixelHeight()) : kBaseRate;
}

bool IsExceedBaseRate() { return DeviceRate() > kBaseRate; }

float DesignHeightFor(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0) return UiRoot::kDesignHeight;
  float w = float(pixelWidth), h = float(pixelHeight);
  if (h / w <= UiRoot::kDesignHeight / UiRoot::kDesignWidth) return UiRoot::kDesignHeight;
  // Keeps the design width and lets the height grow: a 4:3 screen gets 720 instead of 540.
  return std::nearbyint(UiRoot::kDesignWidth / w * h);
}

Vec3 ShowGeneralPopupTips(const Node& pressing, Node& tips) {
  Ref<Node> space = UIManager::getGameObject();
  Vec3 p = space ? space->InverseTransformPoint(pressing.position()) : pressing.position();
  EngineLog::Debug("v3:(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
  Vec3 t{p.x >= 0 ? p.x - kTipsAcross : p.x + kTipsAcross, p.y >= 0 ? p.y - kTipsUp : p.y + kTipsUp, p.z};
  // The position is in the manager's space, so tips should be a direct child of its node.
  tips.SetLocalPosition(t);
  if (Node* base = tips.Find("base")) {
    if (auto* w = base->GetComponent<Widget>()) {
      int width = int(w->size().x), height = int(w->size().y);
      // For a press at (100, -50) the tips go to (70, -30); a 200 by 80 base then sits at x =
      // (-200 - 20) / 2 = -110 and y = 80 + 35 = 115.
      float x = t.x >= 0 ? float((-width - int(kBaseGap)) / 2) : float((width + int(kBaseGap)) / 2);
      float y = t.y >= 0 ? -kBaseBelow : float(height) + kBaseAbove;
      base->SetLocalPosition({x, y, base->localPosition().z});
    }
  }
  return t;
}

}  // namespace UIAdapterUtil

void HideBorder::Awake() {
  if (!UIAdapterUtil::IsExceedBaseRate()) node().SetActive(false);
}

void CheckFrame::Update() {
  if (++frameCnt >= 2) Destroy(this);
}
