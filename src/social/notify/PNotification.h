// Local notifications: the bridge that asks the Android host activity to post a device notification, at once or
// after a delay, by calling its methods by name with the notification's texts, delay and id. No screen schedules
// one yet; `PushNotification` is the scheduling component offered for that.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class PNotification {
 public:
  static constexpr int32_t kFirstId = 200000, kIdEnd = 8000000;  // drawn ids: [kFirstId, kIdEnd)
  static constexpr const char* kSendMessage = "PNotification_SendMessage";
  static constexpr const char* kSendMessageDelay = "PNotification_SendMessageDelay";
  static constexpr const char* kSendMessageHD = "PNotification_SendMessageHD";

  static PNotification& instance();
  // The game runs inside the Android host activity.
  static bool OnAndroid();
  static int32_t RandomId();

  void sendMessageAndroid(const std::string& tickerText, const std::string& title, const std::string& context,
                          int32_t delay, int32_t ID);
  void sendMessageDelay(const std::string& tickerText, const std::string& title, const std::string& context,
                        int32_t delay, int32_t ID);
  void sendMessage(const std::string& title, const std::string& context, int64_t delay, int32_t ID);
  void sendMessageAndroidHD(const std::string& title, const std::string& context, int64_t delay, int32_t ID);
  void SendMessageImmediately(const std::string& title, const std::string& context);
  void SendMessageDelay(const std::string& title, const std::string& context, int32_t delay);
  void SendMessageDelayDefinedType(const std::string& title, const std::string& context, int32_t delay, int32_t type);
  void sendMessageAfterConnect() {}
};

// The scheduling component: nothing is scheduled by it yet.
class PushNotification : public Component {
 public:
  void CleanNotification() {}
  void NotificationMessage(const std::string& message, int64_t dateMs, bool repeat);
  void NotificationMessage(const std::string& message, int32_t hour, bool repeat);
  Routine RemovePoint();
};
