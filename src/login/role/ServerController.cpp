/*
 * Drives role creation: InitView loads the backdrop, wires the buttons and clones one cell for
 * each head, and Start proposes a first name. A confirm filters and checks the name, locks the
 * screen and sends the request. Either the reply or the failure notice unlocks it again, and a
 * reply is then passed on to AfterLoginAccount.
 */
#include "login/role/ServerController.h"

#include <filesystem>

#include "api/ReqLogin.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Paths.h"
#include "engine/render/gl/Texture.h"
#include "login/rules/StartGameNameFont.h"
#include "model/PlayerRecords.h"
#include "net/ExceptionHandler.h"
#include "net/RemoteContext.h"
#include "net/ServerObjectView.h"
#include "ui/MsgToast.h"

namespace {

ScreenAttrs RoleAttrs() {
  ScreenAttrs a;
  a.path = "ServerSelect/Prefab_Server";
  a.loading = LoadingFrom::LOCAL;
  a.staticTopType = StaticTopType::OLD;
  a.noStaticTop = true;
  return a;
}

constexpr const char* kBackdrop = "UI/login.png";

// A picture that the application carries: below the content's "builtin" folder, or the content folder itself
// when it is that folder already.
std::string BuiltinPicture(const char* file) {
  const std::string nested = Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), file);
  return std::filesystem::exists(nested) ? nested : Paths::Join(Paths::BuiltinFolder(), file);
}

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

ServerController::ServerController() : EasyBaseController(kName, RoleAttrs()) {}

void StartGameHeadItemView::Awake() { button->OnClick({this, &StartGameHeadItemView::ClickItem}); }

void StartGameHeadItemView::InitView(std::function<void(int)> onClick, int headId, bool isSelect) {
  back = std::move(onClick);
  id = headId;
  spImage->SetSprite("picture_" + std::to_string(id));
  spSelect->node().SetActive(isSelect);
}

void StartGameHeadItemView::changeState(bool isSelect) {
  spNotSelect->node().SetActive(!isSelect);
  spSelect->node().SetActive(isSelect);
}

void StartGameHeadItemView::ClickItem() {
  if (back) back(id);
}

void EnterHall::InitView() {
  // The backdrop decodes while the screen builds; the first frame drawn waits for what is left of that.
  if (Ptr<Texture> backdrop = Texture::LoadInBackground(BuiltinPicture(kBackdrop))) bg->SetTexture(backdrop);
  btnRandom->OnClick({this, &EnterHall::RandomName});
  btnConfirm->OnClick({this, &EnterHall::OnClick});
  // The cell in the layout serves only as the pattern for the clones, so it stays hidden and each
  // copy is switched on separately.
  headCell->SetActive(false);
  for (int head : kHeads) {
    Ref<Node> cell = Node::Instantiate(*headCell, heads.get());
    cell->SetActive(true);
    auto* item = cell->GetComponent<StartGameHeadItemView>();
    if (!item) continue;
    item->InitView([this](int id) { ChooseHead(id); }, head, head == headId);
    // InitView sets only the chosen mark; this call also sets the mark of the cells not chosen, so
    // both agree from the start.
    item->changeState(head == headId);
    cells_.push_back(Ref<StartGameHeadItemView>(item));
  }
}

void EnterHall::Start() { RandomName(); }

void EnterHall::RandomName() { inputName->SetValue(StartGameNameFont().getNameByRandom()); }

void EnterHall::ChooseHead(int id) {
  headId = id;
  for (const Ref<StartGameHeadItemView>& c : cells_)
    if (c) c->changeState(c->id == id);
}

const char* EnterHall::NameRefusal(const std::string& name) {
  if (Text::Trim(name).empty()) return kEmptyName;
  constexpr int kChinese = 6;
  const int length = Text::Utf16Length(name);
  if (length <= kChinese) return nullptr;
  int ascii = 0;
  for (char c : name) ascii += IsAsciiLetterOrDigit(c) ? 1 : 0;
  // Every two ASCII letters or digits buy one extra unit over six. Twelve letters pass (12 against
  // 6 + 6) and thirteen fail (13 against 6 + 6); four Chinese characters with four letters pass (8
  // against 6 + 2), while seven Chinese characters fail (7 against 6).
  return length > kChinese + ascii / 2 ? kTooLong : nullptr;
}

void EnterHall::OnClick() {
  if (busy_) return;
  const std::string name = GameTool::getSpecialText(inputName->value());
  // The filtered name goes back into the input, so the player sees exactly what is checked and
  // sent.
  inputName->SetValue(name);
  if (const char* refusal = NameRefusal(name)) {
    MsgToastController::Show(refusal);
    return;
  }
  busy_ = true;
  btnConfirm->SetInteractable(false);
  Ref<EnterHall> self(this);
  ReqLogin req;
  // The failure notice can arrive after the screen is gone, hence the test of self. Without this
  // unlock a failed request would leave busy_ set and the confirm button dead.
  req.SetContext(std::make_shared<FailureNoticeContext>([self] {
    if (self) self->Unlock();
  }));
  const SessionAccount& a = ServerObjectView::account;
  req.CreatePlayer({this, &EnterHall::OnCreated}, a.logicServerId, name, a.userName, headId, a.channel, a.deviceId,
                   a.terminal, "terminalDetail");  // as the fast entry sends it
}

void EnterHall::Unlock() {
  busy_ = false;
  btnConfirm->SetInteractable(true);
}

void EnterHall::OnCreated(int32_t i, int64_t id, Ptr<Player> player) {
  Unlock();
  // The landing goes on with a role, and opens this screen again for a reply without one.
  AfterLoginAccount(i, id, std::move(player));
}
