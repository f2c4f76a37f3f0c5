/*
 * Enters the friends classes into the template, screen and navigator registries under fixed names,
 * which have to match the names others look them up by; the navigator's maker ignores its argument
 * and builds a new controller on each call.
 */
#include "social/friends/RegisterFriends.h"

#include "engine/scene/Template.h"
#include "social/friends/FriendsView.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterFriends() {
  Templates::RegisterComponent<FriendsItem>("FriendsItem");
  Templates::RegisterComponent<FriendSend>("FriendSend");
  Templates::RegisterComponent<FriendSendItem>("FriendSendItem");
  Templates::RegisterComponent<BuyFriendCeiling>("BuyFriendCeiling");
  // By its name the end screens of a friendly battle return here.
  Screens::Register<FriendsController, FriendsView>("FriendsController", "FriendsView");
  Navigator::Register(GotoHelper::kFriends,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<FriendsController>()); }});
}
