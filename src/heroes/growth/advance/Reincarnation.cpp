/*
 * InitView settles which hero the controller holds, writes its level and asks the server for a
 * preview. OnPreview stores the item count and fills one attribute list per row. The button
 * handler then compares that stored count with the required number and shows either a toast or a
 * question.
 */
#include "heroes/growth/advance/Reincarnation.h"

#include "api/ReqRole.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "heroes/growth/advance/TabParts.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

void ReincarnationView::InitView() {
  backBtn->OnClick(BackHandler());
  reincarnationBtn->OnClick({this, &ReincarnationView::OnClickReincarnation});
  ReincarnationController* c = GetController();
  if (!c) return;
  // Nothing hands the screen its hero: the first owned one.
  const auto& extra = UserInstance::instance().playerExtra;
  // A roleId set beforehand is kept together with its level; the first fighter is taken for 0
  // alone.
  if (c->roleId == 0 && extra && !extra->fighters.empty() && extra->fighters.front()) {
    c->roleId = extra->fighters.front()->roleId;
    c->level = extra->fighters.front()->level;
    c->reincarnation = extra->fighters.front()->rebirth;
  }
  lbLevel->SetText("Lv." + std::to_string(c->level));
  costNum->SetText("0");
  reincarnationBtn->SetInteractable(c->level >= ReincarnationRules::kOpenLevel);
  // With no hero found there is no request, and the cost stays at the 0 written above.
  if (c->roleId != 0) ReqRole().RebirthView({this, &ReincarnationView::OnPreview}, c->roleId);
}

void ReincarnationView::OnPreview(int32_t itemCount, std::vector<Ptr<RoleBase>> rows) {
  count = itemCount;
  costNum->SetText(std::to_string(itemCount));
  for (size_t i = 0; i < std::size(ReincarnationRules::kLists); ++i) {
    Node* list = node().FindDeep(ReincarnationRules::kLists[i]);
    if (!list) continue;
    // Rows and lists pair up by index. With two rows, the third list is hidden and the log notes
    // the shortfall; a null row hides its list as well.
    const bool has = i < rows.size() && rows[i];
    list->SetActive(has);
    if (!has) continue;
    const RoleBase& b = *rows[i];
    const int64_t values[] = {b.attack, b.defence, b.speed, b.maxhp};
    for (size_t v = 0; v < std::size(values); ++v)
      TabParts::Say(*list, "v" + std::to_string(v), GameTool::DisplayValue(values[v]));
  }
  if (rows.size() < std::size(ReincarnationRules::kLists))
    Log::w("reincarnation preview: " + std::to_string(rows.size()) + " rows of three");
}

void ReincarnationView::OnClickReincarnation() {
  // Uses the count from the last preview, the same number costNum shows.
  if (count < ReincarnationRules::kNeed) {
    MsgToastController::Show(ReincarnationRules::kShort);
    return;
  }
  MessageController::Get().Show("", ReincarnationRules::kAsk, {this, [] {}}, {});
}
