/*
 * Gives certain failure codes a reaction of their own in place of the plain table message.
 * HandleMoreException picks the reaction by code, and the helpers build the toast or two-button
 * dialog and show it through NetScreens. Codes that concern an item or a gate take its id from the
 * failure's text. A result of false passes the failure back to the caller, which happens for
 * unlisted codes and also when a listed one lacks a usable id or the right screen.
 */
#include "net/ExceptionHandler.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "net/ServerListenerView.h"
#include "net/codec/Packet.h"

namespace {

// The first comma-separated field of the text as an id, or nothing when it is not a number.
std::optional<int32_t> FirstId(const std::string& info) {
  std::string_view field(info);
  // Without a comma, find returns npos and substr keeps the whole text.
  field = field.substr(0, field.find(','));
  int32_t id = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), id);
  // The whole field must be a number: "12,5" gives 12, while "12x", " 12", an empty field or a
  // value beyond 32 bits gives nothing.
  if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return id;
}

NetDialog TwoButtons(std::string title, std::string text, std::string ok, std::function<void()> onOk) {
  NetDialog d;
  d.title = std::move(title);
  d.text = std::move(text);
  d.okLabel = std::move(ok);
  d.cancelLabel = "取消";
  d.onOk = std::move(onOk);
  return d;
}

// "*" marks an id that could not be read, and false then leads to the table message. An empty
// name, for an unknown item, still shows the rest of the text.
bool ToastNamed(const std::string& name, const std::string& before, const std::string& after) {
  if (name == "*") return false;
  NetScreens::Get().Toast(before + name + after);
  return true;
}

bool VipDialog(const BizException& be) {
  auto& screens = NetScreens::Get();
  NetDialog d =
      TwoButtons("提示", "VIP等级达到" + be.info + "级开放", "查看VIP", [] { NetScreens::Get().Open("ChargeVip"); });
  d.adSweep = screens.SweepScreenOpen();
  screens.Dialog(d);
  return true;
}

// The reset is offered only while the gate screen is current and the text starts with a gate id.
bool EliteReset(const BizException& be) {
  auto& screens = NetScreens::Get();
  if (!screens.GateScreenIsCurrent()) return false;
  auto gate = FirstId(be.info);
  if (!gate) return false;
  // A plain copy, because the button may be pressed after the failure object is gone.
  int32_t id = *gate;
  screens.Dialog(TwoButtons("次数不足", "挑战次数已达今日上限，\n花费10爱心重置", "重置",
                            [id] { NetScreens::Get().ResetEliteTime(id); }));
  return true;
}

}  // namespace

std::string ExceptionHandler::FindItemNameByFirstPos(const BizException& be) {
  auto id = FirstId(be.info);
  return id ? NetScreens::Get().ItemName(*id) : std::string("*");
}

std::string ExceptionHandler::FindHouseItemNameByFirstPos(const BizException& be) {
  auto id = FirstId(be.info);
  return id ? NetScreens::Get().HouseItemName(*id) : std::string("*");
}

void ExceptionHandler::ReconnectIfNotLogin() {
  // Calling an empty std::function throws, so nothing happens until the session has installed its
  // hook.
  if (reconnectIfNotLogin) reconnectIfNotLogin();
}

bool ExceptionHandler::HandleMoreException(const BizException& be) {
  auto& screens = NetScreens::Get();
  switch (be.code) {
    case 103:
    case 99888:
      screens.Toast(be.info);
      return true;
    case 10019:
      screens.StopAutoClick();
      screens.Dialog(
          TwoButtons("提示", "体力不足，是否前往购买体力？", "前往", [] { NetScreens::Get().Open("BuyEnergy"); }));
      return true;
    case 10035:
      return VipDialog(be);
    case 31007:
      return EliteReset(be);
    // The button hands the reconnect to the World with zero delay instead of calling it directly.
    case 10500: {
      NetDialog d = TwoButtons("提示", "与服务器网络已断开，点击确定重新连接", "确定",
                               [] { World::Get().Delay(Callback<>(&ExceptionHandler::ReconnectIfNotLogin), 0); });
      screens.Dialog(d);
      return true;
    }
    // With the text "301,2", item 301 is looked up and its name is put before the message.
    case 20003:
      return ToastNamed(FindItemNameByFirstPos(be), "", "数量不足");
    case 120005:
      return ToastNamed(FindHouseItemNameByFirstPos(be), "", "位置冲突，请放入仓库后从新放入试试");
    case 120009:
      return ToastNamed(FindHouseItemNameByFirstPos(be), "悬挂物", "位置错误，请放入仓库后从新放入试试");
    default:
      EngineLog::Debug("failure " + std::to_string(be.code) + " takes its table message");
      return false;
  }
}
