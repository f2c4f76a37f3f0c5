// ReqSetting: the server calls of player settings: gift code, head and name, another player's info (handler
// "SettingHandler").
#pragma once
#include <cstdint>
#include <string>

#include "api/AbsRequest.h"

class MyInfo;

class ReqSetting : public AbsRequest {
 public:
  static constexpr Remote<"G:SettingHandler.giftCode", Args<std::string>, Reply<bool>> kGiftCode{};
  static constexpr Remote<"G:SettingHandler.queryPlayerInfo", Args<int64_t>, Reply<MyInfo>> kQueryPlayerInfo{};
  static constexpr Remote<"G:SettingHandler.updateUserHead", Args<int32_t, int32_t>, Reply<bool>> kUpdateUserHead{};
  static constexpr Remote<"G:SettingHandler.updateUserName", Args<std::string>, Reply<bool>> kUpdateUserName{};

  void GiftCode(Callback<bool> callback, const std::string& code);
  void QueryPlayerInfo(Callback<Ptr<MyInfo>> callback, int64_t playerId);
  void UpdateUserHead(Callback<bool> callback, int32_t type, int32_t head);
  void UpdateUserName(Callback<bool> callback, const std::string& name);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
