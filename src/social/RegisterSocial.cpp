/*
 * Connects the social classes to the hooks, registries and push channels through which the rest of
 * the program reaches them. RegisterSocial mostly stores functions that run later: at a
 * navigation, a server push, a login or a logout. A world or horn message takes one path: its
 * handler puts the line in the ChatMsgMgr store, raises the red-point flag and passes the line to
 * the chat window if one is open. The tear-down hook resets the chat store and the notice queues,
 * so they don't carry over from one login to the next.
 */
#include "social/RegisterSocial.h"

#include "activities/rules/ADPlayHelper.h"
#include "core/FromModule.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "heroes/info/SingleRoleInfo.h"
#include "items/pets/SinglePetInfo.h"
#include "items/rules/ItemLinks.h"
#include "login/LoginSeams.h"
#include "model/SocialRecords.h"
#include "net/SessionPushes.h"
#include "social/OtherPlayerInfo.h"
#include "social/chat/Broadcast.h"
#include "social/chat/ChatMsgMgr.h"
#include "social/chat/ChatView.h"
#include "social/chat/UserSpeak.h"
#include "social/mail/EmailView.h"
#include "social/service/WxCustomerService.h"
#include "social/share/ShareView.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// A window that exists but is hidden or disabled gets nothing here; the line is already in the
// store by then.
void ShowInOpenWindow(const Ptr<ChatInfo>& line) {
  ChatView* view = ChatView::instance.get();
  if (view && view->isActiveAndEnabled()) view->pushAddNewChatMsg(line);
}

// The shield test comes before everything else, so a shielded player's line is neither stored nor
// raises the red point.
void OnWorldChat(Ptr<ChatInfo> line) {
  if (!line) return;
  ChatMsgMgr& store = ChatMsgMgr::chatMsgMgr();
  if (store.CheckeShield(line->playerId)) return;
  store.SychronizedPushChat(line);
  UserInstance::instance().redPoint.hasNewGlobalTalk = true;
  ShowInOpenWindow(line);
}

// A horn message is used twice: its own controller takes the raw message for the horn display, and
// the chat gets a line converted from it.
void OnUserSpeak(Ptr<TalkMessage> tm) {
  if (!tm) return;
  UserSpeakController::Get().InitUserSpeakData(*tm);
  // Horn messages are not tested against the shield list.
  Ptr<ChatInfo> line = ChatHelper::getUserSpeakInfo(*tm);
  ChatMsgMgr::chatMsgMgr().SychronizedPushChat(line);
  UserInstance::instance().redPoint.hasNewGlobalTalk = true;
  ShowInOpenWindow(line);
}

// Does nothing when no card is open, so the hero and pet screens can call it however they were
// reached.
void CloseCard() {
  if (OtherPlayerInfoView* card = OtherPlayerInfoView::Instance.get()) Destroy(card->node());
}

}  // namespace

void RegisterSocial() {
  Templates::RegisterComponent<ChatView>("ChatView");
  Templates::RegisterComponent<ChatInfoItem>("ChatInfoItem");
  Templates::RegisterComponent<PrivateChatHeadItem>("PrivateChatHeadItem");
  Templates::RegisterComponent<EmotionUserSpeakerView>("EmotionUserSpeakerView");
  Templates::RegisterComponent<OtherPlayerInfoView>("OtherPlayerInfoView");
  Templates::RegisterComponent<UserSpeakView>("UserSpeakView");
  Templates::RegisterComponent<UserSpeakInputView>("UserSpeakInputView");
  // Only the routine's address is stored here; whoever owns the hook starts it.
  UiHooks::rollUserSpeak = &UserSpeakController::RollUserSpeak;
  Templates::RegisterComponent<BroadcastView>("BroadcastView");
  UiHooks::rollNotice = &BroadcastController::RollNotice;
  // Notices received at login go through the same function as pushed ones, so a notice id that
  // comes both ways shares one queue entry.
  LoginSeams::initSystemNoticeData = [](const std::vector<Ptr<Notice>>& list) {
    BroadcastController::InitSystemNoticeData(list, BroadcastController::Now());
  };
  // The bag's loudspeaker: the horn input over the bag, whose send refreshes it.
  Navigator::Register(ItemLinks::kLoudspeaker, {.run = [](GotoHelper&, const std::any& arg) {
                        Ref<Node> go = UIManager::ShowPanel(UserSpeakInputView::kTemplate);
                        UserSpeakInputView* v = go ? go->GetComponent<UserSpeakInputView>() : nullptr;
                        if (!v) {
                          // A panel without the input component is of no use, so it is removed at
                          // once and not left lying over the bag.
                          if (go) DestroyImmediate(go);
                          return;
                        }
                        // The pointer form of any_cast gives null for an absent or different
                        // argument and doesn't throw; the input then gets an empty callback.
                        const auto* back = std::any_cast<std::function<void()>>(&arg);
                        v->InitView(back ? *back : std::function<void()>());
                      }});

  Templates::RegisterComponent<EmailMessage>("EmailMessage");
  Screens::Register<EmailController, EmailView>("EmailController", "EmailView");
  // Each visit gets a new controller, so the ROB click type set for the next key can't carry over
  // to the plain mail entry.
  Navigator::Register(GotoHelper::kMail,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<EmailController>()); }});
  Navigator::Register(std::string(FromModule::MAIL_ROB), {.make = [](const std::any&) {
                        auto c = MakePtr<EmailController>();
                        c->clickType = EmailController::ClickType::ROB;
                        return Ptr<BaseController>(c);
                      }});
  // The argument, when there is one, names the tab: the league mines open the league channel.
  Navigator::Register(
      GotoHelper::kChat, {.run = [](GotoHelper&, const std::any& arg) {
        const int* tab = std::any_cast<int>(&arg);
        // Only the league and private tabs are accepted; a missing argument or any other number
        // opens the world channel.
        ChatController c(tab && (*tab == ChatRules::kLeague || *tab == ChatRules::kPrivate) ? *tab : ChatRules::kWorld);
        // The club button is hidden while the chat is open. The callback that brings it back is
        // set before ShowView, so the controller already has it when the window opens.
        c.AfterCloseHide = WxCustomerService::ShowClubButton;
        c.ShowView();
        WxCustomerService::HideClubButton();
      }});

  Screens::Register<ShareController, ShareView>(ShareController::kName, "ShareView");
  Navigator::Register(ShareController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<ShareController>());
                      }});
  // Lets the advert code claim the invitation reward without knowing the share screen.
  AdDispatch::invitationClaim = &ShareView::ClaimAfterAdvert;

  using P = PushDefault;
  SessionPushes::Of(P::kPushWorldChatMessage).Add(Callback<Ptr<ChatInfo>>(&OnWorldChat));
  SessionPushes::Of(P::kPushUserSpeak).Add(Callback<Ptr<TalkMessage>>(&OnUserSpeak));
  // The time is taken when the push arrives, not at registration, because it decides which notices
  // are still running.
  SessionPushes::Of(P::kPushNotice).Add(Callback<std::vector<Ptr<Notice>>>([](std::vector<Ptr<Notice>> list) {
    BroadcastController::InitSystemNoticeData(list, BroadcastController::Now());
  }));
  SessionPushes::Of(P::kPushUserEvent).Add(Callback<std::string>([](std::string content) {
    BroadcastController::InitEventNoticeData(content);
  }));
  SessionPushes::Of(P::kPushFeedback).Add(Callback<Ptr<PlayerFeedbackInfo>>([](Ptr<PlayerFeedbackInfo> info) {
    GLog::Log("广播 PlayerFeedbackInfo");
    // Feedback replies are passed to an existing chat window only; without one this handler just
    // logs.
    if (ChatView* view = ChatView::instance.get(); view && info) view->AnnouceSupportBack(*info);
  }));
  // Passes the shield list to the store, against which OnWorldChat tests each sender.
  UserInstance::hooks.shieldPlayers = [](const std::vector<Ptr<SuperPlayerInfo>>& list) {
    ChatMsgMgr::chatMsgMgr().SetShieldPlayers(list);
  };
  // Clears what belongs to the login that ends: chat state, stored lines and both banner queues.
  UiHooks::onTearDown.Add(Callback<>([] {
    ChatHelper::instance().Logout();
    ChatMsgMgr::chatMsgMgr().Reset();
    BroadcastQueues::Session().Reset();
    // An open chat window outlives scene loads, but not the login it belongs to.
    if (ChatView* view = ChatView::instance.get()) Destroy(view->node());
  }));

  // Leaving another player's card for his hero or pet screens closes the card.
  SinglePetInfoView::closeOtherPlayerCard = CloseCard;
  SingleRoleInfoView::closeOtherScreens = CloseCard;
}
