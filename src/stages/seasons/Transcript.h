// Above the gate screen stand two lists: the seasons, each with its lock, and the chapters of one season with
// their locks and nine season tabs. Most players skip them (the hall's campaign button opens the gate screen on the
// chapter to play); tasks and the season pass open the chapter list with a jump into a chapter.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class GateDefine;
class TranscriptSeasonView;
class ChapterSelectView;

class TranscriptSeasonController : public EasyBaseController<TranscriptSeasonView> {
 public:
  static constexpr const char* kTemplate = "Transcript/Prefab_TranscripSeason";
  TranscriptSeasonController()
      : EasyBaseController("TranscriptSeasonController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}
  int32_t CurSeasonID = 1;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

// One season of the season list.
class TranscriptItem : public TemplateComponent {
 public:
  int32_t tapSeason = -1;
  Callback<int32_t> tap;
  void Init(const std::vector<Ptr<GateDefine>>& table, size_t index, Callback<int32_t> action);
  void Awake() override;
};

class TranscriptSeasonView : public EasyBaseView<TranscriptSeasonController> {
 public:
  static inline Ref<TranscriptSeasonView> Instance;
  int32_t MaxChapterIndex = 1;
  int32_t MaxLv = 0;
  int32_t maxSeason = 0;

  void InitView() override;
  void OnDestroy() override;
  void OnClickItem(int32_t season);
  void ClickBack() override { ClickHome(); }
  void OnClickBack() { ClickHome(); }
  void GuiderCallBack();

 private:
  Outlet<Node> item{*this, "item"}, grid{*this, "grid"};
};

class ChapterSelectController : public EasyBaseController<ChapterSelectView> {
 public:
  static constexpr const char* kTemplate = "Transcript/Prefab_ChapterSelect";
  ChapterSelectController()
      : EasyBaseController("ChapterSelectController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}
  int32_t curSeaonID = 1;
  std::map<int32_t, std::vector<Ptr<GateDefine>>> gateDefineData;
  int32_t maxChapter = 0;
  int32_t maxLv = 0;
  bool isAutoSelectGate = false;
  bool isElite = false;
  bool navFromTask = false, navFromLeagueTask = false, navFromPassport = false;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
  void DoinitBack(const BaseModel& returned) override;
};

// One chapter of the chapter list.
class ChapterEntryItem : public TemplateComponent {
 public:
  int32_t ChapterId = -1;  // -1 while locked
  Ref<ChapterSelectView> selectChapter;
  Ptr<GateDefine> item_gateDefine;
  void OnClickChatetrItem();
  void Awake() override;
};

class ChapterSelectView : public EasyBaseView<ChapterSelectController> {
 public:
  static inline Ref<ChapterSelectView> Instance;
  static constexpr float kGridX = 181;
  static constexpr int kSeasonTabs = 9;
  int32_t curIndex = 0;
  bool isSelcteItem = false;
  int32_t totalChapter = 0;
  std::map<int32_t, std::vector<Ptr<GateDefine>>> gateDefineData;

  void InitView() override;
  void OnDestroy() override;
  void UpdateData();
  void IntoGateUIBySectionId(int32_t chapter, bool elite);
  void OnClickSeason(int32_t season);
  void ClickSeasonSelect();
  void ClickBack() override;
  void OnClickBack() { ClickBack(); }
  void GuiderCallBack();

 private:
  void LoadChapters();
  void BuildList();
  void SetTabs();
  static Routine BuildLater(Ref<ChapterSelectView> self);
  Outlet<Node> item_chater{*this, "item_chater"}, grid_chater{*this, "grid_chater"};
  Outlet<Button> seasonSelectButton{*this, "seasonSelectButton"};
};
