#include "battle/actors/Charactor.h"

#include <algorithm>

#include "battle/actors/CharactorState.h"
#include "engine/render/3d/Animator.h"
#include "model/BattleRecords.h"

namespace {
constexpr int32_t kFirstSpecialBuff = 7044;
constexpr int32_t kSpecialBuffKinds = 4;
}  // namespace

bool Charactor::IsShift() const { return model && !model->activeSelf(); }

void Charactor::SetHp(int64_t v) {
  hp = std::clamp(static_cast<float>(v), 0.0f, std::max(hpMax, 0.0f));
  barHp = hp;
  if (OnChangeHp) OnChangeHp();
}

void Charactor::ChangeHp(float value, bool) {
  hp = std::clamp(hp + value, 0.0f, std::max(hpMax, 0.0f));
  barHp = hp;
  if (OnChangeHp) OnChangeHp();
}

void Charactor::SetAnger(float value) { anger = std::clamp(value, 0.0f, 1.0f); }

void Charactor::AddBuff(const Ptr<RoleBuffEffectSnap>& rbe) {
  if (!rbe) return;
  for (auto& b : roleBuffList)
    if (b && b->effectType == rbe->effectType) {
      b = rbe;
      return;
    }
  roleBuffList.push_back(rbe);
  if (OnAddBuff) OnAddBuff(rbe);
}

void Charactor::RemoveBuff(const Ptr<RoleBuffEffectSnap>& rbe) {
  if (!rbe) return;
  const int32_t type = rbe->effectType;
  std::erase_if(roleBuffList, [type](const Ptr<RoleBuffEffectSnap>& b) { return !b || b->effectType == type; });
  std::erase_if(buffGoList, [type](const Ref<Node>& go) {
    if (go && go->name != std::to_string(type)) return false;
    if (go) ::Destroy(go.get());
    return true;
  });
  if (OnRemoveBuff) OnRemoveBuff(type);
}

void Charactor::ClearAllBuff() {
  while (!roleBuffList.empty()) RemoveBuff(roleBuffList.front() ? roleBuffList.front() : MakePtr<RoleBuffEffectSnap>());
  for (auto& go : buffGoList)
    if (go) ::Destroy(go.get());
  buffGoList.clear();
}

void Charactor::CheckSpecialBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& list) {
  ClearAllSpecialBuff();
  for (const auto& b : list)
    if (b && b->effectType >= kFirstSpecialBuff && b->effectType < kFirstSpecialBuff + kSpecialBuffKinds)
      ++specialBuffCounts[b->effectType - kFirstSpecialBuff];
}

void Charactor::ClearAllSpecialBuff() { std::fill(std::begin(specialBuffCounts), std::end(specialBuffCounts), 0); }

void Charactor::UpdateTk2dUiPosition() {}

bool Charactor::IsPlayingClip(std::string_view clip) const { return animator && animator->currentClipName() == clip; }

CharactorState* Charactor::State() const { return nodePtr() ? nodePtr()->GetComponent<CharactorState>() : nullptr; }
