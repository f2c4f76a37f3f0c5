/*
 * Shows a rise in team level as a pop-up that is built anew for each rise. The controller stores
 * the new record in the session, closes the view it still holds and hands both records to a fresh
 * one. The view picks its feature rows and sizes itself at once, then fills its texts a frame
 * later in a routine. Taps are refused until that routine has finished filling the panel.
 */
#include "hall/TeamLevelUp.h"

#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Formats.h"
#include "core/LoginStrategy.h"
#include "core/Strategies.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Layout.h"
#include "hall/rules/HallRules.h"
#include "model/GuideRecords.h"
#include "model/PlayerRecords.h"
#include "ui/UIManager.h"

TeamLevelUpController& TeamLevelUpController::Get() {
  static TeamLevelUpController teamLevelUpController;
  return teamLevelUpController;
}

// The new record becomes the session's level snapshot first, so the same rise is never shown twice.
void TeamLevelUpController::Show(const Ptr<Player>& old, const Ptr<Player>& player, std::function<void()> callBack) {
  // A missing record on either side returns before the session is touched, so the stored snapshot
  // stays as it was.
  if (!old || !player) return;
  UserInstance& s = UserInstance::instance();
  if (Ptr<UserData> user = UserInstance::UserData()) user->player = player;
  s.OldPlayerData = player;
  if (goView) goView->Close();
  Ref<TeamLevelUpView> view = BuildView(kTemplate);
  // The snapshot has already moved by now, so a view that cannot be built leaves the session on
  // the new record.
  if (!view) return;
  view->Init(old, player, std::move(callBack));
  ShowWindow();
}

void TeamLevelUpView::Init(const Ptr<Player>& old, const Ptr<Player>& player, std::function<void()> done) {
  oldPlayer = old;
  curPlayer = player;
  callBack = std::move(done);
  // Holds off a closing tap until ShowPanel has filled the panel and switches the button back on.
  maskBtn->SetInteractable(false);
  maskBtn->OnClick({this, &TeamLevelUpView::Close});
  item = TeamLevelUpRules::Items(XmlSysConfig::OpenLevelDefineList(), player->level);
  InitData();
  StartRoutine(ShowPanel(Ref<TeamLevelUpView>(this)));
  GameTool::PlaySoundEffect(kSound);
}

void TeamLevelUpView::InitData() {
  // Panel height and offsets follow the number of features, so the item list must be set before
  // this runs.
  TeamLevelUpRules::Layout l = TeamLevelUpRules::LayoutFor(item.size());
  bgPanelHeight = l.bgPanelHeight;
  grid->SetLocalPosition({0, float(l.gridY), 0});
  funcPanel->SetLocalPosition({0, float(l.funcPanelY), 0});
  funcPanel->SetActive(!item.empty());
}

Routine TeamLevelUpView::ShowPanel(Ref<TeamLevelUpView> self) {
  Global::loginStrategy().csjUpdateLevel();
  co_await EndOfFrame();
  // The view can be destroyed during the frame's wait; the reference is then empty and its records
  // must not be read.
  if (!self) co_return;
  const Player &old = *self->oldPlayer, &now = *self->curPlayer;
  self->levelFrom->SetText(std::to_string(old.level));
  self->levelTo->SetText(std::to_string(now.level));
  // The earlier energy is worked out from both levels and the present energy, not read from the
  // old record.
  self->energyFrom->SetText(std::to_string(TeamLevelUpRules::EnergyBefore(old.level, now.level, now.energy)));
  self->energyTo->SetText(std::to_string(now.energy));
  self->spBg->SetHeight(float(self->bgPanelHeight));
  self->SetItem();
  self->maskBtn->SetInteractable(true);
  self->LevelUpPanel->SetActive(true);
  GameTool::SetTeamLevel(now.level);
  // Runs once the panel is filled and visible, not when the player closes it.
  if (self->callBack) self->callBack();
}

void TeamLevelUpView::SetItem() {
  for (size_t i = 0; i < item.size() && i < TeamLevelUpRules::kMaxRows; ++i) {
    const OpenLevelDefine& f = *item[i];
    Ref<Node> row = Node::Instantiate(*prefabItem, grid.get());
    auto text = [&row](const char* name, const std::string& value) {
      if (Node* n = row->FindDeep(name))
        if (auto* l = n->GetComponent<Label>()) l->SetText(value);
    };
    text("TitleLabel", f.name);
    text("ContentLabel", f.description);
    // A feature the art has no picture for keeps the row's own star.
    std::string picture = "hall_" + Text::Trim(f.ico);
    if (Node* icon = row->FindDeep("Icon"))
      if (auto* s = icon->GetComponent<Sprite>(); s && UiAtlases::Has(picture)) s->SetSprite(picture);
    // Exactly one of the two marks shows. At team level 10 a feature of level 10 shows as opened,
    // and one of level 12 shows its opening-level text instead.
    bool opened = curPlayer->level >= f.level;
    if (Node* n = row->FindDeep("Opened")) n->SetActive(opened);
    if (Node* n = row->FindDeep("OpenLevelLabel")) n->SetActive(!opened);
    if (!opened) text("OpenLevelLabel", TeamLevelUpRules::OpenLevelText(f));
    row->SetActive(true);
  }
  // The rows stand on the grid's place: the column lays them out downward from its node, so the node is lifted by
  // the rows' height.
  auto* layout = grid->GetComponent<LayoutGroup>();
  if (!layout) return;
  layout->Reposition();
  // Added to the place InitData set: a grid at y 40 with rows 150 high ends at y 190. The rows
  // must be laid out first, as the height is read from the layout.
  grid->SetLocalPosition(grid->localPosition() + Vec3{0, layout->contentSize().y, 0});
}

void TeamLevelUpView::Close() {
  // Stopped first, so that a ShowPanel still waiting for its frame does not go on with a view that
  // is being destroyed.
  StopAllRoutines();
  CloseWindow();
  Destroy(Ref<Node>(&node()));
}
