/*
 * Runs the player's profile window and the panels inside it: summary, renaming, sex, head picture,
 * head frame, beauty titles, beauty breakdown, settings and gift code. The window shows one panel
 * at a time through ShowOnly, and the panels reach it back through a single live reference rather
 * than holding one. A change follows one path: a panel sends a request, the reply callback writes
 * the new value into the shared UserInstance records, and closing the panel redraws the summary
 * from those records. Features that live elsewhere plug in through optional hooks, and a toast
 * stands in while a feature hook behind a button is empty.
 */
#include "heroes/profile/ArmyInformation.h"

#include <algorithm>

#include "api/ReqLogin.h"
#include "api/ReqPlayerDecoration.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/ReleaseSwitches.h"
#include "core/ScreenFit.h"
#include "core/SystemConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/profile/ProfileRules.h"
#include "heroes/rules/FightPower.h"
#include "heroes/rules/RoleLinks.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "login/rules/StartGameNameFont.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// Holds the one open profile window. InitView fills it, OnDestroy empties it, and Instance() gives
// null in between, which is why each panel tests the pointer before calling the window.
Ref<ArmyInformationView>& LiveProfile() {
  static Ref<ArmyInformationView> v;
  return v;
}

constexpr const char* kNotYet = "敬请期待";
// Both ends belong to the range: a decoration counts as a head frame from id 1000 up to and
// including 1999.
constexpr int32_t kFrameFirst = 1000, kFrameLast = 1999;
constexpr int32_t kHeadFrameKind = 0;
constexpr int32_t kPaidOnlyFromActivities = 9000;
// The two base heights are set before the cells are rebuilt, and the computed heights replace them
// afterwards. kFrameLockLift raises the sale background above the sale grid, as worked out in
// InitBgData.
constexpr float kHeadBgBase = 140, kFrameBgBase = 240, kFrameLockLift = 135;

void ShowRemotePicture(Node* n, const std::string& path) {
  if (n) n->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(path);
}

// Returns a reference to the shared pointer itself, which may be null, so callers test it before
// reading. Writes made through it are seen by everything else that reads the same record.
const Ptr<PlayerExtra>& Extra() { return UserInstance::instance().playerExtra; }

// Scans the whole decoration table and returns null for an unknown id. Callers skip such entries.
Ptr<DecorationConf> Decoration(int32_t id) {
  for (const auto& d : XmlSysConfig::DecorationList())
    if (d && d->id == id) return d;
  return nullptr;
}

// Gives null both when the panel is missing and when it lacks the component, so one test at the
// call site covers both cases.
template <class T>
T* PanelPart(Node* panel) {
  return panel ? panel->GetComponent<T>() : nullptr;
}

// A button that is not bound is skipped, so a layout may omit some of them without stopping the
// rest of InitView.
void Tap(Outlet<Button>& b, Callback<> cb) {
  if (b) b->OnClick(std::move(cb));
}

}  // namespace

void ArmyInformationController::DefaultClose() {
  if (ArmyInformationView* v = view.get()) v->ClickBack();
}

// ---- the window -------------------------------------------------------------------------------------------------

ArmyInformationView* ArmyInformationView::Instance() { return LiveProfile().get(); }

// The live reference is set first because panel code finds the window through it. The summary is
// shown and drawn next, and only then may the controller's flags switch to another panel; done
// earlier, ShowOnly for the summary would hide that panel again.
void ArmyInformationView::InitView() {
  LiveProfile() = Ref<ArmyInformationView>(this);
  Tap(closeBtn, BackHandler());
  Tap(btnName, {this, &ArmyInformationView::OnClickModifyNickNameButton});
  Tap(btnSex, {this, &ArmyInformationView::OnClickModifySexButton});
  Tap(btnHead, {this, &ArmyInformationView::OnClickChangeImageButton});
  Tap(btnFrame, {this, &ArmyInformationView::OnClickChangeHeadBgButton});
  Tap(btnBg, {this, &ArmyInformationView::OnClickChangeBgButton});
  Tap(btnTitle, {this, &ArmyInformationView::OnClickDetailTitleButton});
  Tap(btnFace, {this, &ArmyInformationView::OnClickTeamFaceButton});
  Tap(btnPrivacy, {this, &ArmyInformationView::OnClickPrivacyButton});
  Tap(btnLogout, {this, &ArmyInformationView::Logout});
  Tap(btnStrong, {this, &ArmyInformationView::OnClickStrong});
  Tap(btnCancel, {this, &ArmyInformationView::OnClickCancellation});
  Tap(buttonGameSetting, {this, &ArmyInformationView::OnClickSystemConfigButton});
  Tap(buttonActivitionCode, {this, &ArmyInformationView::OnClickConvertCodeButton});
  Tap(btnCloseConfig, {this, &ArmyInformationView::OnClickCloseConfigButton});
  Tap(btnCloseCode, {this, &ArmyInformationView::OnClickCloseConvertButton});
  // The hook is tested at the moment of the tap, so it may be installed after the window has
  // opened.
  Tap(btnRedeem, {this, [this] {
                    if (redeemCode)
                      redeemCode(label_code ? label_code->value() : "");
                    else
                      MsgToastController::Show(kNotYet);
                  }});
  ShowOnly(panel_teamInfo.get());
  Draw();
  ArmyInformationController* c = GetController();
  if (c && c->defalutPanel == GotoFaceListPanel) OnClickDetailTitleButton();
  // Runs after the title check, so when both flags are set the beauty breakdown is the panel left
  // showing.
  if (c && c->IsFromPetPreFightPanel) OnClickTeamFaceButton();
}

// Clears the reference only if it still points here. If a newer window has already registered
// itself, the older one's destruction must not wipe it.
void ArmyInformationView::OnDestroy() {
  if (LiveProfile().get() == this) LiveProfile() = {};
}

// The window redraws after most panels close.
void ArmyInformationView::Draw() {
  // Without user data the old texts stay as they are, while the button handling below still runs.
  if (const auto user = UserInstance::UserData()) UpdateArmyInfor(*user);
  if (button_userCenter) button_userCenter->node().SetActive(false);
  const auto& extra = Extra();
  if (!extra || !buttonActivitionCode || !buttonGameSetting) return;
  // When the gift code switch is off, its button is hidden and the settings button takes its
  // place. The code button itself is not moved, so repeating this on each redraw gives the same
  // position.
  for (const auto& a : extra->activityList)
    if (a && a->id == kGiftCodeSwitch && !a->isActive) {
      const Vec3 at = buttonActivitionCode->node().localPosition();
      buttonActivitionCode->node().SetActive(false);
      buttonGameSetting->node().SetLocalPosition(at);
    }
}

// Copies the whole summary from the record and keeps nothing of its own, so calling it again after
// a change is enough to refresh the window.
void ArmyInformationView::UpdateArmyInfor(const UserData& player) {
  ShowRemotePicture(sprite_head.get(), GameTool::GetBigHeadIconByItemId(player.head));
  // Frame id 0 is used when the nested player record is absent. SelectHeadBgImage also reads 0 as
  // wearing the default frame.
  ShowRemotePicture(tex_headBg.get(), GameTool::GetPlayerHeadBgSmall(player.player ? player.player->headFrame : 0));
  label_name->SetText(player.name);
  label_id->SetText(std::to_string(player.playerId));
  label_soicety->SetText(player.leagueName.empty() ? UserData::kNoLeague : player.leagueName);
  label_maxLv->SetText(std::to_string(player.level) + "级");
  label_lv->SetText("Lv." + std::to_string(player.level));
  label_process->SetText(std::to_string(player.exp) + "/" + std::to_string(player.levelMaxExp));
  processbar->SetValue(ProfileRules::ExperienceBar(player.exp, player.levelMaxExp));
  ShowRemotePicture(sprite_titleRole.get(), GameTool::GetFaceTitle(player.sex, player.faceLevel));
  const auto& extra = Extra();
  // The fighting strength comes from the default role in the extra data and shows 0 until that
  // data exists.
  label_fightStr->SetText(std::to_string(extra ? PlayerRoleInfo::FindAllFighting(extra->playerDefaultRole) : 0));
  label_vipLevel->SetText("VIP" + std::to_string(player.vipLevel));
  // Only the value 1 is male; every other value is shown as female. ModifySex::Draw follows the
  // same rule.
  label_sex->SetText(player.sex == 1 ? "男" : "女");
}

// Switches panels by comparing pointers: the match is turned on and the others off in one pass. A
// null argument matches none of them, so all panels are hidden.
void ArmyInformationView::ShowOnly(Node* panel) {
  for (Node* p : {panel_teamInfo.get(), panel_detailTitleInfo.get(), panel_teamFace.get(), panel_modifyNickName.get(),
                  panel_modefySex.get(), panel_modifyHeadImg.get(), panel_modifyHeadBgImg.get(), panel_system.get(),
                  panel_convertCode.get()})
    if (p) p->SetActive(p == panel);
  // The settings are a window of their own: while they show, this window's frame, ribbon and close step aside.
  const bool own = !panel || panel != panel_system.get();
  // A null panel counts as the window's own. If the settings panel is not bound, asking for it
  // therefore leaves the frame and the close button on screen.
  if (auto* frame = node().GetComponent<Sprite>()) frame->SetEnabled(own);
  for (const char* part : {"title", "close"})
    if (Node* n = node().Find(part)) n->SetActive(own);
}

// UpdateCurInfo fills the rows after the panel is shown. The scrolling started in
// TitleInfor::OnEnable waits for frames to end, so it finds these rows.
void ArmyInformationView::OnClickDetailTitleButton() {
  ShowOnly(panel_detailTitleInfo.get());
  if (auto* t = PanelPart<TitleInfor>(panel_detailTitleInfo.get())) t->UpdateCurInfo();
}

// An override on the controller replaces the normal close completely: the summary is not shown
// afterwards unless the override does it.
void ArmyInformationView::OnClickCloseDetailTitleButton() {
  ArmyInformationController* c = GetController();
  if (c && c->OverrideClickClose) {
    c->OverrideClickClose();
    return;
  }
  ShowOnly(panel_teamInfo.get());
}

void ArmyInformationView::OnClickTeamFaceButton() {
  ShowOnly(panel_teamFace.get());
  if (auto* f = PanelPart<LookTeamFace>(panel_teamFace.get())) f->Init();
}

// When the window was opened from the pet pre-fight panel, closing the breakdown leaves the whole
// window through ClickBack, as the player did not come from the summary.
void ArmyInformationView::OnClickCloseFaceButton() {
  ArmyInformationController* c = GetController();
  if (c && c->IsFromPetPreFightPanel) {
    ClickBack();
    return;
  }
  ShowOnly(panel_teamInfo.get());
}

// Hides the breakdown without showing another panel or calling ClickBack, whatever the controller
// flags say. LookTeamFace uses it just before opening the background chooser.
void ArmyInformationView::OnClickCloseFaceButtonWithoutFullClose() {
  if (panel_teamFace) panel_teamFace->SetActive(false);
}

// The price is refreshed before the panel appears, because an earlier rename may have changed it.
void ArmyInformationView::OnClickModifyNickNameButton() {
  if (auto* n = PanelPart<ModifyNickName>(panel_modifyNickName.get())) n->UpdateDiamond();
  ShowOnly(panel_modifyNickName.get());
}

// The redraw brings a newly saved name into the summary; after a plain cancel it draws the same
// values again.
void ArmyInformationView::OnClickCloseModifyNickNameButton() {
  ShowOnly(panel_teamInfo.get());
  Draw();
}

// Init sets the selection back to the saved sex, so a choice left unconfirmed last time does not
// come back.
void ArmyInformationView::OnClickModifySexButton() {
  if (auto* s = PanelPart<ModifySex>(panel_modefySex.get())) s->Init();
  ShowOnly(panel_modefySex.get());
}

void ArmyInformationView::CloseModifySexUI() {
  ShowOnly(panel_teamInfo.get());
  Draw();
}

void ArmyInformationView::OnClickChangeImageButton() {
  ShowOnly(panel_modifyHeadImg.get());
  if (auto* h = PanelPart<SelectArmyImage>(panel_modifyHeadImg.get())) h->InitHeadData();
}

void ArmyInformationView::OnClickCloseChangeImageButton() {
  ShowOnly(panel_teamInfo.get());
  Draw();
}

// No fill call is needed here: SelectHeadBgImage builds its lists itself in OnEnable.
void ArmyInformationView::OnClickChangeHeadBgButton() { ShowOnly(panel_modifyHeadBgImg.get()); }

// Also runs after a frame has been changed successfully, so in the pet pre-fight case a successful
// change closes the whole window too.
void ArmyInformationView::OnClickCloseChangeHeadBgButton() {
  ArmyInformationController* c = GetController();
  if (c && c->IsFromPetPreFightPanel) {
    ClickBack();
    return;
  }
  ShowOnly(panel_teamInfo.get());
  Draw();
}

void ArmyInformationView::OnClickChangeBgButton() {
  if (openBackgroundChooser)
    openBackgroundChooser();
  else
    MsgToastController::Show(kNotYet);
}

// The background chooser, when its feature shows it in this window, closes back to the profile panel.
void ArmyInformationView::OnClickCloseChangeBgButton() {
  ShowOnly(panel_teamInfo.get());
  Draw();
}

// The settings content is created from its template on first use and kept in settings_, so later
// openings reuse it and only run Init again.
void ArmyInformationView::OnClickSystemConfigButton() {
  ShowOnly(panel_system.get());
  if (!settings_ && panel_system) {
    std::string error;
    settings_ = Templates::Instantiate(SystemConfig::kTemplate, panel_system.get(), &error);
    // If the template cannot be created, the player is told and sent back to the summary. Without
    // the switch back, an empty panel would stay up with the window's frame and close button
    // hidden.
    if (!settings_) {
      MsgToastController::Show(kNotYet);
      ShowOnly(panel_teamInfo.get());
      return;
    }
    // The settings content has its own close control, so it needs a way back to this window. The
    // reference is tested before use because the callback can run much later than this call.
    if (auto* sys = settings_->GetComponent<SystemConfig>())
      sys->OnCloseCallback = [self = Ref<ArmyInformationView>(this)] {
        if (self) self->OnClickCloseConfigButton();
      };
  }
  if (settings_)
    if (auto* sys = settings_->GetComponent<SystemConfig>()) sys->Init();
}

// ShowOnly also brings back the frame, ribbon and close button that were hidden while the settings
// were up.
void ArmyInformationView::OnClickCloseConfigButton() { ShowOnly(panel_teamInfo.get()); }

void ArmyInformationView::OnClickConvertCodeButton() { ShowOnly(panel_convertCode.get()); }

void ArmyInformationView::OnClickCloseConvertButton() { ShowOnly(panel_teamInfo.get()); }

void ArmyInformationView::OnClickPrivacyButton() {
  if (openPrivacy)
    openPrivacy();
  else
    MsgToastController::Show(kNotYet);
}

// Sends no request from here; it only returns the player to the main menu.
void ArmyInformationView::Logout() { UIManager::BackMainMenu(); }

void ArmyInformationView::OnClickStrong() {
  if (openStrong)
    openStrong();
  else
    MsgToastController::Show(kNotYet);
}

// Only informs the player: the text names the customer service contact from Global, and the
// confirm callback is empty, so pressing confirm deletes nothing.
void ArmyInformationView::OnClickCancellation() {
  MessageController::Get().Show(
      "",
      "如需注销账号，请联系客服：" + Global::cancellationContact +
          "。客服核实身份并经您确认后，将为您注销账号；注销后，您的个人信息将被删除或匿名化处理。",
      Callback<>());
}

// ---- renaming ---------------------------------------------------------------------------------------------------

void ModifyNickName::Awake() {
  // The buttons are bound once, here. The close button looks the window up at the moment of the
  // tap, so the panel stores no pointer to it.
  if (confirm) confirm->OnClick({this, &ModifyNickName::OnClickStartModifyNickName});
  if (random) random->OnClick({this, &ModifyNickName::OnClickRandNameButton});
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance())
                        v->OnClickCloseModifyNickNameButton();
                    }});
}

// The price depends on whether the name was changed before. A missing record counts as 0, meaning
// not yet changed.
void ModifyNickName::UpdateDiamond() {
  const auto& extra = Extra();
  const int32_t changed = extra && extra->lastingInfo ? extra->lastingInfo->hasChangeName : 0;
  label_diamond->SetText(std::to_string(ProfileRules::RenamePrice(changed)));
}

// The cleaned text is written back to the input, so the player sees exactly the name that will be
// sent. The checks run on that cleaned text: input that cleaning reduces to nothing is refused as
// empty.
void ModifyNickName::OnClickStartModifyNickName() {
  const std::string name = GameTool::getSpecialText(label_inputNickName->value());
  label_inputNickName->SetValue(name);
  if (name.empty()) {
    MsgToastController::Show("昵称输入不能为空,请输入要修改的昵称!!!");
    return;
  }
  if (!ProfileRules::NameLengthOk(name)) {
    MsgToastController::Show("昵称不能超过6个字或12个英文字符");
    return;
  }
  // Kept in a member because the confirm callback takes no arguments; Rename reads it from here.
  nickName = name;
  const auto& extra = Extra();
  // Read the same way as in UpdateDiamond, so the question and the displayed price rest on the
  // same value.
  const int32_t changed = extra && extra->lastingInfo ? extra->lastingInfo->hasChangeName : 0;
  MessageController::Get().Show("", ProfileRules::RenameQuestion(changed), {this, &ModifyNickName::Rename},
                                Callback<>());
}

// Runs only after the player confirms. On failure the records, the input and the open panel stay
// as they were, so the player can try again.
void ModifyNickName::Rename() {
  ReqLogin().ChangeName({this,
                         [this](bool ok) {
                           if (!ok) {
                             MsgToastController::Show("昵称修改失败");
                             return;
                           }
                           MsgToastController::Show("昵称修改成功");
                           // The name and the price change at once; the server's pushes confirm them.
                           if (const auto user = UserInstance::UserData()) user->name = nickName;
                           if (const auto& extra = Extra()) {
                             // The record may not exist yet for this player. It is created so that
                             // the flag has a place and the next price lookup sees 1 instead of
                             // falling back to 0.
                             if (!extra->lastingInfo) extra->lastingInfo = MakePtr<LastingInfo>();
                             extra->lastingInfo->hasChangeName = 1;
                           }
                           UpdateDiamond();
                           label_inputNickName->SetValue("");
                           // Closed last, because closing redraws the summary and the new name
                           // must already be in the record.
                           if (ArmyInformationView* v = ArmyInformationView::Instance())
                             v->OnClickCloseModifyNickNameButton();
                         }},
                        nickName);
}

// Only fills the input. The random name still passes the same cleaning, checks and confirmation as
// a typed one.
void ModifyNickName::OnClickRandNameButton() { label_inputNickName->SetValue(StartGameNameFont().getNameByRandom()); }

// ---- sex --------------------------------------------------------------------------------------------------------

void ModifySex::Awake() {
  if (male) male->OnClick({this, &ModifySex::OnClickMaleButton});
  if (female) female->OnClick({this, &ModifySex::OnClickFeMaleButton});
  if (confirm) confirm->OnClick({this, &ModifySex::OnClickConfirmButton});
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance()) v->CloseModifySexUI();
                    }});
}

// tmpSex is the choice on screen, separate from the saved value until the server accepts it.
// Without user data it starts at 0, shown as female.
void ModifySex::Init() {
  const auto user = UserInstance::UserData();
  tmpSex = user ? user->sex : 0;
  Draw();
}

// Tapping the side already chosen does nothing, which saves a redraw.
void ModifySex::OnClickMaleButton() {
  if (tmpSex == 1) return;
  tmpSex = 1;
  Draw();
}

void ModifySex::OnClickFeMaleButton() {
  if (tmpSex == 0) return;
  tmpSex = 0;
  Draw();
}

void ModifySex::Draw() {
  sprite_male->SetSprite(tmpSex == 1 ? "selected" : "not selected");
  sprite_female->SetSprite(tmpSex == 1 ? "not selected" : "selected");
}

void ModifySex::OnClickConfirmButton() {
  const auto user = UserInstance::UserData();
  // Nothing has changed, so the panel closes without sending a request.
  if (user && user->sex == tmpSex) {
    if (ArmyInformationView* v = ArmyInformationView::Instance()) v->CloseModifySexUI();
    return;
  }
  // Copied into the callback, so a tap on the other button while the request is under way cannot
  // change what gets recorded.
  const int32_t chosen = tmpSex;
  ReqLogin().ChangeSex({this,
                        [chosen](bool ok) {
                          if (!ok) {
                            MsgToastController::Show("修改失败");
                            return;
                          }
                          MsgToastController::Show("修改成功");
                          if (const auto u = UserInstance::UserData()) {
                            // The sex is stored both on the user and on the nested player record.
                            // Both are written so that readers of either one agree.
                            u->sex = chosen;
                            if (u->player) u->player->sex = chosen;
                          }
                          if (ArmyInformationView* v = ArmyInformationView::Instance()) v->CloseModifySexUI();
                          // Title pictures are looked up by sex as well as by beauty level, so a
                          // title drawn outside this window may need reloading. The hook is
                          // optional.
                          if (ArmyInformationView::reloadHallTitle) ArmyInformationView::reloadHallTitle();
                        }},
                       tmpSex);
}

// ---- head picture -----------------------------------------------------------------------------------------------

void SelectArmyImage::Awake() {
  // Remembers where the locked section was laid out. InitHeadData takes x and z from here and
  // computes only y, so Awake must have run before it.
  if (grid_lock) lockGridRest_ = grid_lock->localPosition();
  if (sprite_lockBg) lockBgRest_ = sprite_lockBg->node().localPosition();
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseChangeImageButton();
                    }});
}

// The list names read the other way round: lockRoleList holds the roles the player owns and fills
// the selectable grid, while unLockRoleList holds the roles not owned and fills the dimmed one.
void SelectArmyImage::InitHeadData() {
  sprite_getBg->SetHeight(kHeadBgBase);
  sprite_lockBg->SetHeight(kHeadBgBase);
  if (!taken) {
    taken = true;
    if (const auto& extra = Extra()) lockRoleList = extra->fighters;
  }
  // Rebuilt on each call from the role table: rows not meant for display are skipped, as are roles
  // already owned. Each remaining row becomes a bare record carrying just its roleId.
  unLockRoleList.clear();
  for (const auto& row : XmlSysConfig::RoleList()) {
    if (!row || !row->display) continue;
    const bool owned =
        std::any_of(lockRoleList.begin(), lockRoleList.end(), [&](const auto& r) { return r && r->roleId == row->id; });
    if (owned) continue;
    auto r = MakePtr<PlayerRole>();
    r->roleId = row->id;
    unLockRoleList.push_back(r);
  }
  // The old cells are removed first; otherwise reopening the panel would add a second set beside
  // the first.
  GameTool::DeleteGridChild(grid_get.get());
  GameTool::DeleteGridChild(grid_lock.get());
  // The item is only a pattern for cloning and stays hidden, so each clone has to be switched on
  // explicitly.
  item->SetActive(false);
  for (const auto& r : lockRoleList) {
    if (!r) continue;
    Ref<Node> cell = Node::Instantiate(*item, grid_get.get());
    cell->name = "head" + std::to_string(r->roleId);
    cell->SetActive(true);
    ShowRemotePicture(cell->FindDeep("icon"), GameTool::GetBigHeadIconByItemId(r->roleId));
    // The id is copied by value for the click handler, which runs long after this loop has ended.
    const int32_t id = r->roleId;
    if (auto* b = cell->GetComponent<Button>()) b->OnClick({this, [this, id] { OnClickHeadIcon(id); }});
  }
  const int32_t n = static_cast<int32_t>(lockRoleList.size());
  sprite_getBg->SetHeight(ProfileRules::HeadGetBgHeight(n));
  const float drop = ProfileRules::HeadLockDrop(n);
  // The locked section hangs below the owned one and moves down as that grows. With the owned grid
  // at y -50 and a drop of 300, the locked grid goes to -350.
  grid_lock->SetLocalPosition({lockGridRest_.x, grid_get->localPosition().y - drop, lockGridRest_.z});
  sprite_lockBg->node().SetLocalPosition({lockBgRest_.x, sprite_getBg->node().localPosition().y - drop, lockBgRest_.z});
  for (const auto& r : unLockRoleList) {
    Ref<Node> cell = Node::Instantiate(*item, grid_lock.get());
    cell->name = "locked" + std::to_string(r->roleId);
    cell->SetActive(true);
    Node* icon = cell->FindDeep("icon");
    ShowRemotePicture(icon, GameTool::GetBigHeadIconByItemId(r->roleId));
    if (auto* p = icon ? icon->GetComponent<Widget>() : nullptr) p->SetColor(kLockedTint);
    if (Node* s = cell->FindDeep("Sprite"))
      if (auto* w = s->GetComponent<Widget>()) w->SetColor(kLockedTint);
    // Roles not owned are there to look at only, so OnClickHeadIcon is not reachable from these
    // cells.
    if (auto* b = cell->GetComponent<Button>()) b->SetInteractable(false);
  }
  sprite_lockBg->SetHeight(ProfileRules::HeadGetBgHeight(static_cast<int32_t>(unLockRoleList.size())));
  // The layouts run last, once both grids hold all their cells.
  if (auto* g = grid_get->GetComponent<LayoutGroup>()) g->Reposition();
  if (auto* g = grid_lock->GetComponent<LayoutGroup>()) g->Reposition();
}

// Picking the current head picture is answered locally with a toast, and no request is sent.
void SelectArmyImage::OnClickHeadIcon(int32_t roleId) {
  const auto user = UserInstance::UserData();
  if (user && user->head == roleId) {
    MsgToastController::Show("现在您已经是这个头像咯，请选择其它头像");
    return;
  }
  ReqLogin().ChangeHead({this, &SelectArmyImage::ChangeHeadIconResult}, roleId);
}

// Receives the role id from the reply, so no pending choice has to be remembered. Both copies of
// the head id are updated before closing, because closing redraws the summary.
void SelectArmyImage::ChangeHeadIconResult(int32_t roleId) {
  if (const auto user = UserInstance::UserData()) {
    user->head = roleId;
    if (user->player) user->player->head = roleId;
  }
  MsgToastController::Show("头像更换成功 !!!!");
  if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseChangeImageButton();
}

// ---- head frame -------------------------------------------------------------------------------------------------

void SelectHeadBgImage::Awake() {
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseChangeHeadBgButton();
                    }});
}

// The lists are built on the first showing only. Later changes come through BuyBgCallBack, which
// edits them and calls InitBgData directly.
void SelectHeadBgImage::OnEnable() {
  if (!built) GetBgData();
}

void SelectHeadBgImage::GetBgData() {
  built = true;
  // Holds every frame in the id range, including those not marked visible, so that an owned frame
  // which is no longer on offer still finds its data in InitBgData.
  BgList.clear();
  for (const auto& d : XmlSysConfig::DecorationList())
    if (d && d->id >= kFrameFirst && d->id <= kFrameLast) BgList.push_back(d);
  const auto& extra = Extra();
  if (!extra) return;
  // A reference to the player's shared list, not a copy: the default frame added below is also
  // seen by LookTeamFace::Init when it sums the decorations.
  auto& mine = extra->playerDecorationList;
  // The default frame belongs to everyone. Adding it when absent puts it in the owned grid and
  // keeps it out of the sale list; the check prevents a second entry.
  if (std::none_of(mine.begin(), mine.end(),
                   [](const auto& d) { return d && d->decorationId == DecorationConf::ID_默认头框; })) {
    auto d = MakePtr<PlayerDecoration>();
    d->decorationId = DecorationConf::ID_默认头框;
    d->xtype = DecorationConf::TYPE_头像框;
    d->lv = 0;
    mine.push_back(d);
  }
  lockBgList.clear();
  for (const auto& conf : BgList) {
    const bool owned =
        std::any_of(mine.begin(), mine.end(), [&](const auto& d) { return d && d->decorationId == conf->id; });
    // Only visible frames the player lacks are put on sale. A hidden frame can thus appear as
    // owned but is not offered.
    if (owned || conf->display != DecorationConf::VISIBLE) continue;
    auto d = MakePtr<PlayerDecoration>();
    d->decorationId = conf->id;
    lockBgList.push_back(d);
  }
  InitBgData();
}

// A frame cell: its picture, its name, the beauty it adds, and its price while it is for sale.
Ref<Node> SelectHeadBgImage::Cell(Node& grid, const DecorationConf& conf, bool owned) {
  // Shared by both grids; the owned flag decides the name prefix and whether the price part shows.
  // The caller attaches the click handler, since tapping an owned frame wears it and tapping one
  // on sale buys it.
  Ref<Node> cell = Node::Instantiate(*item, &grid);
  cell->name = (owned ? "frame" : "sale") + std::to_string(conf.id);
  cell->SetActive(true);
  ShowRemotePicture(cell->FindDeep("picture"), "MainBg/" + std::to_string(conf.id));
  SetChildText(*cell, "name", conf.name);
  // A frame that adds no beauty gets an empty text instead of a zero: 5 gives "颜值+5", 0 gives
  // nothing.
  SetChildText(*cell, "face", conf.faceAdd >= 1 ? "颜值+" + std::to_string(conf.faceAdd) : "");
  if (Node* price = cell->FindDeep("price")) price->SetActive(!owned);
  SetChildText(*cell, "priceLabel", std::to_string(conf.diamond));
  return cell;
}

// Rebuilds both grids from the current lists, so it can be called again after a purchase.
void SelectHeadBgImage::InitBgData() {
  sprite_getBg->SetHeight(kFrameBgBase);
  sprite_lockBg->SetHeight(kFrameBgBase);
  GameTool::DeleteGridChild(grid_get.get());
  GameTool::DeleteGridChild(grid_lock.get());
  item->SetActive(false);
  // Counts the cells actually made rather than the list's size, because the player's list can hold
  // decorations outside the frame range, and those must not add height.
  int32_t c = 0;
  if (const auto& extra = Extra())
    for (const auto& d : extra->playerDecorationList) {
      if (!d) continue;
      auto it =
          std::find_if(BgList.begin(), BgList.end(), [&](const auto& conf) { return conf->id == d->decorationId; });
      if (it == BgList.end()) continue;
      Ref<Node> cell = Cell(*grid_get, **it, true);
      // The handler keeps its own pointer to the data, since the iterator ends with this pass of
      // the loop.
      const Ptr<DecorationConf> conf = *it;
      if (auto* b = cell->GetComponent<Button>()) b->OnClick({this, [this, conf] { OnClickChangeBg(conf); }});
      ++c;
    }
  const float h = ProfileRules::FrameBgHeight(c);
  sprite_getBg->SetHeight(h);
  Vec3 bg = sprite_lockBg->node().localPosition();
  // The sale section starts where the owned one ends. For an owned height of 500, the sale
  // background goes to y -(500 - 135) = -365 and the sale grid to -500.
  sprite_lockBg->node().SetLocalPosition({bg.x, -(h - kFrameLockLift), bg.z});
  Vec3 g = grid_lock->localPosition();
  grid_lock->SetLocalPosition({g.x, -h, g.z});
  for (const auto& d : lockBgList) {
    const Ptr<DecorationConf> conf = Decoration(d->decorationId);
    if (!conf) continue;
    Ref<Node> cell = Cell(*grid_lock, *conf, false);
    if (auto* b = cell->GetComponent<Button>()) b->OnClick({this, [this, conf] { OnClickBuyBg(conf); }});
  }
  sprite_lockBg->SetHeight(ProfileRules::FrameBgHeight(static_cast<int32_t>(lockBgList.size())));
  if (auto* l = grid_get->GetComponent<LayoutGroup>()) l->Reposition();
  if (auto* l = grid_lock->GetComponent<LayoutGroup>()) l->Reposition();
}

void SelectHeadBgImage::OnClickChangeBg(const Ptr<DecorationConf>& conf) {
  const auto user = UserInstance::UserData();
  const int32_t worn = user && user->player ? user->player->headFrame : 0;
  // A stored frame of 0 means the default one, so tapping the default frame then counts as already
  // worn even though the ids differ.
  if (conf->id == worn || (worn == 0 && conf->id == DecorationConf::ID_默认头框)) {
    MsgToastController::Show("现在您已经是这个背景咯");
    return;
  }
  DoChangeBg(conf->id);
}

void SelectHeadBgImage::DoChangeBg(int32_t id) {
  // The reply carries only success or failure, so the requested id is kept here for
  // ChangeBgResult. BuyBgCallBack also enters here, to put on a frame just bought.
  curMt = id;
  ReqPlayerDecoration().UpdateHeadFrameOrBackGround({this, &SelectHeadBgImage::ChangeBgResult}, kHeadFrameKind, id);
}

// On failure the record, the panel and the hall stay unchanged. On success the record is written
// before the panel closes, so the redraw picks up the new frame.
void SelectHeadBgImage::ChangeBgResult(bool state) {
  if (!state) return;
  if (const auto user = UserInstance::UserData())
    if (user->player) user->player->headFrame = curMt;
  if (ArmyInformationView::reloadHallHeadFrame) ArmyInformationView::reloadHallHeadFrame(curMt);
  MsgToastController::Show("头像背景更换成功!!!");
  if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseChangeHeadBgButton();
}

void SelectHeadBgImage::OnClickBuyBg(const Ptr<DecorationConf>& conf) {
  // A frame with an rmb value does not go on to the diamond purchase. The toast about activities
  // appears only above the limit: 9001 shows it, 9000 does not.
  if (conf->rmb > 0) {
    if (conf->rmb > kPaidOnlyFromActivities) MsgToastController::Show("请通过活动获得");
    return;
  }
  if (!Global::ShowCharge()) {
    MsgToastController::Show(kNotYet);
    return;
  }
  BuyByDiamond(conf);
}

void SelectHeadBgImage::BuyByDiamond(const Ptr<DecorationConf>& conf) {
  std::string text = "花费{0}钻石购买头像背景";
  // Replaces the three characters of the placeholder with the price: 200 gives "花费200钻石购买头像背景".
  text.replace(text.find("{0}"), 3, std::to_string(conf->diamond));
  MessageController::Get().Show("提示", text,
                                {this,
                                 [this, conf] {
                                   // Set only once the player confirms, and before the request,
                                   // because the reply does not say which frame was bought.
                                   curBuy = conf;
                                   ReqPlayerDecoration().BuyHeadFrameOrBackGround(
                                       {this, &SelectHeadBgImage::BuyBgCallBack}, conf->id, conf->sortRank);
                                 }},
                                Callback<>());
}

// Only a purchase the server confirms is listed as owned and put on; a refusal says so and changes nothing.
void SelectHeadBgImage::BuyBgCallBack(bool state) {
  if (!state || !curBuy) {
    MsgToastController::Show("头像背景购买失败");
    return;
  }
  const auto& extra = Extra();
  auto it =
      std::find_if(lockBgList.begin(), lockBgList.end(), [&](const auto& d) { return d->decorationId == curBuy->id; });
  if (it != lockBgList.end()) {
    // The pointer is taken before the erase, which invalidates the iterator and removes the list's
    // own hold on the record.
    Ptr<PlayerDecoration> bought = *it;
    lockBgList.erase(it);
    // Sale records were created with an id only, so the type is filled in now that the record
    // joins the player's own list.
    bought->xtype = curBuy->xtype;
    // The frame may already be in the player's list by the time the reply is handled; the check
    // keeps it from being listed twice.
    if (extra && std::none_of(extra->playerDecorationList.begin(), extra->playerDecorationList.end(),
                              [&](const auto& d) { return d && d->decorationId == bought->decorationId; }))
      extra->playerDecorationList.push_back(bought);
  }
  // The grids are rebuilt after both lists have changed, so the frame moves from sale to owned.
  // Wearing it is a second request, and the panel closes only if that one succeeds.
  InitBgData();
  DoChangeBg(curBuy->id);
}

// ---- beauty titles ----------------------------------------------------------------------------------------------

void TitleInfor::Awake() {
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseDetailTitleButton();
                    }});
}

// Starts on each showing, so the list is centred on the player's row again at every opening.
void TitleInfor::OnEnable() { StartRoutine(ScrollToLevel(Ref<TitleInfor>(this))); }

// Builds one cell for each title level and marks the player's own with the selection and a
// different text colour. Without user data no row is marked.
void TitleInfor::UpdateCurInfo() {
  const auto& table = XmlSysConfig::faceConst();
  const auto user = UserInstance::UserData();
  GameTool::DeleteGridChild(grid_face.get());
  item_face->SetActive(false);
  const Color colorDefault = RoleNameRebirthColor::Bytes(255, 255, 255),
              colorTarget = RoleNameRebirthColor::Bytes(47, 33, 27);
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& row = table[i];
    if (!row) continue;
    Ref<Node> cell = Node::Instantiate(*item_face, grid_face.get());
    cell->name = "facelv" + std::to_string(row->lv);
    cell->SetActive(true);
    const bool mine = user && row->lv == user->faceLevel;
    const std::string bonus = ProfileRules::BonusText(row->missionBonusMulti);
    SetChildText(*cell, "label_addProperty", bonus);
    SetChildText(*cell, "label_avoid", bonus);
    SetChildText(*cell, "label_faceLv", std::to_string(row->lv));
    // The player's own row shows the actual beauty value, the others the table's value for that
    // level. RowValue takes the position in the table, which is why the loop runs by index and
    // still counts the empty rows it skips.
    SetChildText(*cell, "label_faceV", std::to_string(mine ? user->face : ProfileRules::RowValue(table, i)));
    ShowRemotePicture(cell->FindDeep("sprite_title"), GameTool::GetFaceTitle(user ? user->sex : 0, row->lv));
    if (Node* sel = cell->FindDeep("selectItem")) sel->SetActive(mine);
    for (const char* name : {"label_addProperty", "label_avoid", "label_faceLv", "label_faceV"})
      if (Node* n = cell->FindDeep(name))
        if (auto* l = n->GetComponent<Label>()) l->SetColor(mine ? colorTarget : colorDefault);
  }
  if (auto* g = grid_face->GetComponent<LayoutGroup>()) g->Reposition();
}

// The panel becomes active before its rows are built: the rows are counted once they stand.
Routine TitleInfor::ScrollToLevel(Ref<TitleInfor> self) {
  // The routine takes its reference by value, so it keeps its own copy across these waits.
  co_await EndOfFrame();
  co_await EndOfFrame();
  const auto user = UserInstance::UserData();
  // Checked after the waits, because the panel or the user data may have gone in the meantime.
  if (!self || !user || !self->grid_face) co_return;
  const int rows = static_cast<int>(self->grid_face->children().size());
  const int k = ProfileRules::ScrollRow(user->faceLevel, rows);
  // Covers an empty grid as well: with 0 rows, any k from 0 up is already out of range, so the
  // child list is not indexed.
  if (k < 0 || k >= rows) co_return;
  Node* row = self->grid_face->children()[size_t(k)].get();
  if (auto* scroll = self->grid_face->GetComponentInParent<ScrollView>()) scroll->CenterOn(*row);
}

// ---- beauty breakdown -------------------------------------------------------------------------------------------

void LookTeamFace::Awake() {
  if (lookDollHouse) lookDollHouse->OnClick({this, &LookTeamFace::OnClickLookDollHouse});
  if (lookFurniture) lookFurniture->OnClick({this, &LookTeamFace::OnClickLookFurniture});
  if (lookFashion) lookFashion->OnClick({this, &LookTeamFace::OnClickLookFashion});
  if (lookDecoration) lookDecoration->OnClick({this, &LookTeamFace::OnClickLookDecoration});
  if (close)
    close->OnClick({this, [] {
                      if (ArmyInformationView* v = ArmyInformationView::Instance()) v->OnClickCloseFaceButton();
                    }});
}

// Recomputes each share of the beauty value from the player's records on every opening; nothing is
// kept between openings. Missing extra data leaves the counted shares at 0.
void LookTeamFace::Init() {
  const auto user = UserInstance::UserData();
  const auto& extra = Extra();
  int32_t furniture = 0, garments = 0, top = 0, decorations = 0;
  if (extra) {
    // Items with an id below the first furniture id add nothing here.
    for (const auto& h : extra->houseItemList)
      if (h && h->itemId >= ProfileRules::kFirstFurnitureFaceId)
        furniture += GameTool::GetFurnitureFace(h->itemId, h->level);
    for (const auto& g : extra->roleGarmentList) {
      if (!g) continue;
      // A garment is matched by both garment and role, so the same garment on two roles can add
      // different values. The search stops at the first match, so each owned garment counts once.
      for (const auto& row : XmlSysConfig::roleGarment())
        if (row && row->garmentId == g->garmentId && row->roleId == g->roleId) {
          garments += row->face;
          break;
        }
    }
    // Counts fighters rather than beauty points: three fighters above the threshold pass 3 to
    // Split.
    for (const auto& r : extra->fighters)
      if (r && r->rebirth > ProfileRules::kTopGradeAbove) ++top;
    // Sums all owned decorations, not just head frames. One whose id is missing from the table is
    // skipped.
    for (const auto& d : extra->playerDecorationList)
      if (d)
        if (const auto conf = Decoration(d->decorationId)) decorations += conf->faceAdd;
  }
  // Split receives the player's total together with the counted shares; the house and placement
  // figures shown below come only from its result.
  const ProfileRules::Breakdown b = ProfileRules::Split(user ? user->face : 0, garments, furniture, top, decorations);
  label_faceValue->SetText(std::to_string(user ? user->face : 0));
  label_addProperty->SetText(GetCurAddProperty());
  ShowRemotePicture(sprite_title.get(), GameTool::GetFaceTitle(user ? user->sex : 0, user ? user->faceLevel : 0));
  label_clothFaceValue->SetText(std::to_string(b.garments));
  label_furintureFaceValue->SetText(std::to_string(b.furniture));
  label_colorFiveFaceValue->SetText(std::to_string(b.topGrade));
  label_headFrameFaceValue->SetText(std::to_string(b.decorations));
  label_houseFaceValue->SetText(std::to_string(b.houses));
  label_houseFacePutValue->SetText(std::to_string(b.placement));
}

// Without user data, level 0 is looked up in the table.
std::string LookTeamFace::GetCurAddProperty() const {
  const auto user = UserInstance::UserData();
  return ProfileRules::CurAddProperty(XmlSysConfig::faceConst(), user ? user->faceLevel : 0);
}

void LookTeamFace::OnClickLookDollHouse() {
  if (ArmyInformationView* v = ArmyInformationView::Instance()) v->Goto().OnClickDollHouse();
}

void LookTeamFace::OnClickLookFurniture() {
  if (ArmyInformationView* v = ArmyInformationView::Instance()) v->Goto().OnClickHouseItem();
}

// Opens the role screen with a role already selected and goes straight to its fashion section.
void LookTeamFace::OnClickLookFashion() {
  if (ArmyInformationView* v = ArmyInformationView::Instance())
    v->Goto().Go(GotoHelper::kRole, RoleOpen{.isAutoSelectRole = true, .gotoType = RoleGotoType::FASHION});
}

// With the window open, the breakdown is hidden and the window's background chooser takes over, or
// its toast if no chooser is installed. Without a window there is nothing to host that, so the
// house item screen is opened directly.
void LookTeamFace::OnClickLookDecoration() {
  ArmyInformationView* v = ArmyInformationView::Instance();
  if (!v) {
    GotoHelper::OpenAtOnce(GotoHelper::kHouseItem);
    return;
  }
  v->OnClickCloseFaceButtonWithoutFullClose();
  v->OnClickChangeBgButton();
}
