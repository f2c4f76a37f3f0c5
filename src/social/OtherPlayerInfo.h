// The other-player card: the small pop-up that any screen listing players opens for a player id. It shows his
// public profile, the heroes of his attack line-up (or, on request, of his defence), his pets, and for anyone but
// oneself the social actions: friendship, private chat, chat shield, a visit to his doll house and an invitation to
// one's league. One controller serves the whole process; each opening builds a fresh card.
//
//   OtherPlayerInfoController::Get().ShowOtherPlayerInfo(playerId);
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class OtherPlayer;
class OtherPlayerAndFriend;
class OtherPlayerInfoView;
class PetRoleData;

namespace OtherPlayerRules {
// Friendship states, shared with the friends screen.
inline constexpr int32_t kFriends = 40, kApplied = 41, kRefused = 42, kStrangers = 43, kApplying = 44;
// League positions: 0 none, 5 plain member.
inline constexpr int32_t kNoLeague = 0, kMember = 5;
// An invitation needs a position above plain member, and the other player in no league.
bool CanInvite(int32_t ownTitle, int32_t otherTitle);
// The privilege badge's sprite: its own name, grey when the flag is off.
std::string BadgeSprite(const std::string& name, bool on);
// "[5d411d]总战力：[-][a36e1e]" + the large-number form + "[-]".
std::string PowerText(int32_t fighting);
}  // namespace OtherPlayerRules

class OtherPlayerInfoController : public EasySmallController<OtherPlayerInfoView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_OtherPlayerInfo";
  static OtherPlayerInfoController& Get();

  int64_t mID = 0;

  void ShowOtherPlayerInfo(int64_t id);
  // From a friend-list row: breaking off or applying makes that row remove itself (`removeRow`).
  void ShowOtherPlayerInfo(int64_t id, std::function<void()> removeRow);
  Ref<OtherPlayerInfoView> CreateView() override { return goView; }
};

class OtherPlayerInfoView : public EasySmallView {
 public:
  enum class LineUpType { ATTACK = 0, DEFENT = 2 };
  static constexpr int kHeadSlots = 5, kPetSlots = 4, kBadges = 6;
  static constexpr int32_t kNoFrame = 1001;

  OtherPlayerInfoView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  static inline Ref<OtherPlayerInfoView> Instance;
  // After a card that sent an invitation has closed: the league screen marks that player invited.
  static inline std::function<void(int64_t playerId)> invitedFromCard;

  Ptr<OtherPlayer> other, otherDefend, curOther;
  LineUpType lineUpType = LineUpType::ATTACK;
  bool isGetDefend = false;
  int64_t playerId = 0;
  bool isFriends = false;
  bool isInvited = false;
  int32_t privateChatLimitLevel = 0;
  std::function<void()> friendsItem;

  void Init(int64_t id);
  void Close();
  void RefreshShield();

 protected:
  void InitView() override;
  void AfterWindowClosed() override;

 private:
  void OnInfo(Ptr<OtherPlayer> info);
  void Draw();
  void DrawHeads();
  void OnRelation(Ptr<OtherPlayerAndFriend> relation);
  void OnClickFriend();
  void OnClickChat();
  void OnClickShield();
  void OnClickHouse();
  void OnClickInvite();
  void OnClickHead(int32_t roleId);
  void OnClickPet(const Ptr<PetRoleData>& pet);
  void OnClickSwitch();
  void Switch();
  void SetFriendLabel(const std::string& text);
  void SetShieldState(bool shielded);
  bool Mine() const;

  Outlet<Button> mask{*this, "cardWindow/shade"}, closeBtn{*this, "closeBtn"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"}, leagueLabel{*this, "leagueLabel"},
      rankLabel{*this, "rankLabel"}, powerLabel{*this, "powerLabel"}, headPowerLabel{*this, "headPowerLabel"};
  Outlet<Sprite> vipSprite{*this, "vipSprite"};
  Outlet<Node> titlePicture{*this, "titlePicture"}, headPicture{*this, "headPicture"},
      framePicture{*this, "framePicture"};
  Outlet<Node> badges{*this, "badges"}, heads{*this, "heads"}, pets{*this, "pets"};
  Outlet<Node> friendPanel{*this, "friendPanel"};
  Outlet<LayoutGroup> buttonGrid{*this, "buttonGrid"};
  Outlet<Button> friendBtn{*this, "friendBtn"}, chatBtn{*this, "chatBtn"}, shieldBtn{*this, "shieldBtn"},
      houseBtn{*this, "houseBtn"}, inviteBtn{*this, "inviteBtn"}, switchBtn{*this, "switchBtn"};
  std::array<int32_t, kHeadSlots> headRoles_{};
  std::array<Ptr<PetRoleData>, kPetSlots> petSlots_{};
};
