// Small widgets of the battle screens: the head item (a fighter's small portrait with its blood bar and buff icons,
// laid out in rows for both teams and used by the hatred panel), the animated experience bar of a head, the team
// information panel and the battle help window with its two pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/HpBarState.h"
#include "battle/engine/BattleInstance.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"

class Charactor;
class LevelAndExp;
class TopTeam;

namespace BattleHeads {
// Puts a head in `ring`: the sprite of that name where the atlases have one, otherwise the picture at `path` in the
// ring's child "picture". Without either the ring stays empty, with a log line. Returns whether a head was found.
bool Show(Sprite& ring, const std::string& sprite, const std::string& path);
// The head of the fighter of that model: a hero's is always its head picture, since the atlases' numbered sprites
// name other pictures (an award's by its type or item id) that a hero's number may equal; any other model's is
// found as `Show` finds it.
bool ShowModel(Sprite& ring, int32_t modelId);
}  // namespace BattleHeads

// Registered in templates as "BattleHeadItem"; the fighter reaches it through its head state. Its parts are all
// optional: the hatred panel's heads carry only the picture.
class BattleHeadItemView : public TemplateComponent, public BattleHeadItem {
 public:
  static constexpr size_t kMostBuffs = 4;
  Ref<Sprite> headFrame, headIco;
  Ref<ProgressBar> bloodBar;
  Ref<Node> buffIco, skillIco;
  Ref<LayoutGroup> buffUp, buffDown, buffRight, buffBoss, skillBoss;
  float maxHp = 0, currHp = 0;
  std::vector<Ref<Node>> buffList;
  Ref<Charactor> chara;

  const Ptr<BattleTempTinyRole>& Role() const { return role_; }
  void SetRole(Ptr<BattleTempTinyRole> r);

  void Init(Charactor* c);
  void SetHp(float v) override;
  void AddBuff(int32_t buffId);
  void RemoveBuff(int buffId) override;
  void ChangeBuffPos();

 protected:
  void Awake() override;

 private:
  LayoutGroup* BuffGrid() const;
  void LayOutBuffs();
  Ptr<BattleTempTinyRole> role_;
};

// A head's experience bar, filled level by level from the old ratio to the new one.
class HeadExpBar : public TemplateComponent {
 public:
  static constexpr float kStartDelay = 1;
  Outlet<Sprite> head{*this, "head"};
  Outlet<ProgressBar> expBar{*this, "expBar"};
  Outlet<Label> label_exp{*this, "label_exp"};
  Ptr<LevelAndExp> lae;
  std::vector<float> list;
  float speed = 10.5f;

  void StartAnim();
  void updateBar(float v);
  void OnOver();

 protected:
  void Start() override;

 private:
  static Routine StartLater(Ref<HeadExpBar> self);
  static Routine Fill(Ref<HeadExpBar> self, float from, float to);
};

// A ranked team's panel: its heads, name and fighting power.
class TeamInfo : public TemplateComponent {
 public:
  static constexpr int kHeads = 6, kOpenIcons = 3;
  Outlet<Label> label_name{*this, "label_name"}, label_society{*this, "label_society"},
      label_strength{*this, "label_strength"};
  std::vector<Ref<Sprite>> headList, openIcons;

  void intiTeamDetailInfo(const std::vector<int32_t>& v_index, const TopTeam& v_teamList);
  void OnCloseTeamInfoPanel();
  // The panel is the component's own object.
  Node& team_info_panel() const { return node(); }

 protected:
  void Awake() override;
};

// The battle help window: two pictures loaded whenever it shows.
class BattleHelpWindow : public TemplateComponent {
 public:
  static constexpr const char* kKeyPicture = "bundle/BigBackground/property_PVP_panel";
  static constexpr const char* kInfoPicture = "bundle/BigBackground/properties4";
  Outlet<Node> key1{*this, "key1"}, info{*this, "info"};

 protected:
  void OnEnable() override;
};
