// Sweeping: the one road by which a cleared gate is fought on the server without a fight scene. The controller
// sends the single or the multiple sweep request and shows what came back as a list of rows added one after
// another, one a fight, closed by a summary row with the player's experience. The multi-sweep panel offers the
// large fixed counts; the screens that hold one open it for their gate.
//
//   SweepController::Get().Req([this] { WipeRet(); }, gateId, isElite, 3, 0);   // three fights, no advert
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class BattleField;
class SweepView;

class SweepItem : public TemplateComponent {
 public:
  static constexpr int kIcons = 4;
  void InitItem(int32_t round, const BattleField& bf);
  // Hides `go` for a figure below 1; otherwise shows it and adds it to `templist`.
  static void AddTempLabel(int32_t num, Node& go, std::vector<Node*>& templist);

 private:
  Outlet<Label> lbDiamond{*this, "lbDiamond"}, lbGold{*this, "lbGold"}, lbTeamExp{*this, "lbTeamExp"},
      lbRoleExp{*this, "lbRoleExp"}, lbNoDrop{*this, "lbNoDrop"}, itemTimes{*this, "itemTimes"};
};

class SweepView : public EasySmallView {
 public:
  SweepView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static constexpr float kRowWait = 0.8f;
  static constexpr float kRowX = 18, kRowTop = 280, kSummaryTop = 180, kRowStep = 180;
  std::function<void()> back;
  int32_t mGateID = 0, mRound = 0;
  bool isElite = false;
  std::vector<Ptr<BattleField>> SweepRet;

  void Init(std::function<void()> backAction, int32_t gateId, bool elite, int32_t round, const std::string& title);
  void GetSweepRet(std::vector<Ptr<BattleField>> list);
  void AddAwards(int32_t round, const Ptr<BattleField>& bf);
  void AddFinish();
  void ClearContent();
  void DoHide();
  void InitView() override;

 private:
  static Routine InitSweepData(Ref<SweepView> self, std::vector<Ptr<BattleField>> list);
  static Routine RequestWipe(Ref<SweepView> self, float wait);
  void ScrollToEnd();
  Node& Content() const;
  Outlet<Node> scroll{*this, "scroll"}, wipeItem{*this, "wipeItem"}, finish{*this, "finish"},
      backGround{*this, "backGround"};
  Outlet<Label> title{*this, "title"};
  Outlet<Button> close{*this, "close"};
};

class SweepController : public EasySmallController<SweepView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Sweep";
  static constexpr const char* kFailToast = "扫荡失败请重试";
  static SweepController& Get();

  int32_t gateId = 0, round = 0;
  bool isElite = false;
  std::function<void()> back;
  int32_t recordID = 0;
  std::string strTitle;
  // Run each time results open (the gate screen drops its sweep lock then).
  static inline std::function<void()> onResultsShown;

  void Req(std::function<void()> backAction, int32_t gate, bool elite, int32_t rounds, int32_t record);
  // The sweep an advert paid for: the last request again, its gate, mode and count, with the advert's record.
  // False when no sweep was asked for yet.
  bool RepeatForAdvert(int32_t record);
  // A result the caller obtained itself (the side stages' fast fight), shown under `title` when it is not empty.
  void GetSweepRetOne(const Ptr<BattleField>& bf, const std::string& title);
  static void GetSweepRetOne(const Ptr<BattleField>& bf);
  static void GetSweepRet(const std::vector<Ptr<BattleField>>& list);
  void ShowData(std::vector<Ptr<BattleField>> list);
  Ref<SweepView> CreateView() override { return BuildView(kTemplate); }
};

// The multi-sweep panel: 10 to 100 sweeps always, 500 to 10000 for players with much energy, six energy a sweep.
class GoodsDetailsGotMoreWipe : public TemplateComponent {
 public:
  static constexpr int32_t kEnergyPerSweep = 6;
  static constexpr int32_t kExtendAbove = 3000;
  int32_t gateId = 0;
  bool isElite = false;
  std::function<void()> action;

  void Show(std::function<void()> back, int32_t gate, bool elite);
  void CloseWipePanel();
  void Wipe10() { Choose(10, false); }
  void Wipe20() { Choose(20, false); }
  void Wipe50() { Choose(50, false); }
  void Wipe100() { Choose(100, false); }
  void Wipe500() { Choose(500, true); }
  void Wipe2000() { Choose(2000, true); }
  void Wipe10000() { Choose(10000, true); }
  void DoWipe500() { Send(500); }
  void DoWipe2000() { Send(2000); }
  void DoWipe10000() { Send(10000); }
  void Awake() override;

 private:
  void Choose(int32_t count, bool confirm);
  void Send(int32_t count);
  // The group of the three largest counts; the panel may lack it.
  Node* MoreWipeExtend() const { return node().FindDeep("moreWipeExtend"); }
};
