// GlobalManager: the owner, for the life of the process, of the objects that many screens share. This layer adds
// the push-event hub; the dialog, toast, reward pop-up and the other shared pop-up controllers are added beside it
// by the features that build them. The shortcuts below lead to other features through `Openers`, which those
// features fill at start; one left empty does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Award;
class EventController;
class Node;
class DollHouse;
class PlayerRoleGarment;
class PlayerFriendInfo;

namespace GlobalManager {

// Made on first use and kept until the process ends; logout does not reset it.
EventController& eventController();

// What entering a doll house hands to the house's home screen.
struct DollHouseVisit {
  bool isMyself = false;
  std::vector<Ptr<DollHouse>> dollhouseList;
  std::vector<Ptr<PlayerRoleGarment>> playerRoleGarment;
  Ptr<PlayerFriendInfo> friend_;
  int64_t playerId = 0;
};

struct Openers {
  // Opens the charge-and-VIP screen on a panel (0 charge, 1 VIP).
  std::function<void(int panel)> openCharge;
  // The charge prompt: a dialog whose confirm opens that panel while recharge is shown, else a toast.
  std::function<void(const std::string& text, int panel, const std::string& okLabel, const std::string& fallback)>
      showChargeDialog;
  std::function<void(const std::string& text)> toast;
  // The shared tips of a hero, item or pet; the parameter is "id,kind" (kind 0 hero, 1 item, 2 pet).
  std::function<void(const std::string& parameter)> showTips;
  // The picture or tips id of an award, from the stage campaigns' rule.
  std::function<std::string(const Award& award)> awardToImage;
  // The shared dialog with its built-in prompt that a function is not available yet.
  std::function<void()> showNotAvailable;
  // The shared dialog with a text and no title, whose confirm only closes it.
  std::function<void(const std::string& text)> showMessage;
  // The loading screen across scenes, then the house's home screen.
  std::function<void(const std::string& scene, float subMid, DollHouseVisit visit)> enterDollHouse;
};
inline Openers openers;

inline constexpr int kChargePanel = 0;
void GoToCharget();
void GoToBuyDiamond();
// Enters the first house of the list; an empty list enters nothing.
void GoToDollHouse(std::vector<Ptr<DollHouse>> list, std::vector<Ptr<PlayerRoleGarment>> playerRoleGarment,
                   Ptr<PlayerFriendInfo> friend_, bool isMyself);

// Makes the widget show the shared tips of the award while it is pressed.
void AddOnPressEvent(const Award& award, Node* evObj);

}  // namespace GlobalManager
