/*
 * Turns a notification's texts, delay and id into strings and hands them to the Android host
 * activity, calling one of its methods by name. The calls that take no ticker text of their own
 * reuse the title for it and end in sendMessageAndroid, except sendMessage, which has no ticker
 * and ends in sendMessageAndroidHD. No id is kept here, so a caller that needs one later must
 * choose and remember it.
 */
#include "social/notify/PNotification.h"

#include <ctime>

#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "engine/scene/Clock.h"

PNotification& PNotification::instance() {
  static PNotification bridge;
  return bridge;
}

bool PNotification::OnAndroid() { return Global::terminal == "android"; }

// Drawn ids are not recorded, so two draws can coincide; SendMessageDelayDefinedType takes a fixed
// id instead.
int32_t PNotification::RandomId() { return Random::Range(kFirstId, kIdEnd); }

void PNotification::sendMessageAndroid(const std::string& tickerText, const std::string& title,
                                       const std::string& context, int32_t delay, int32_t ID) {
  HostPlatforms::Activity().Call(kSendMessage, {tickerText, title, context, std::to_string(delay), std::to_string(ID)});
}

void PNotification::sendMessageDelay(const std::string& tickerText, const std::string& title,
                                     const std::string& context, int32_t delay, int32_t ID) {
  // Off Android the request is dropped silently, and the caller gets no sign of it.
  if (!OnAndroid()) return;
  HostPlatforms::Activity().Call(kSendMessageDelay,
                                 {tickerText, title, context, std::to_string(delay), std::to_string(ID)});
}

void PNotification::sendMessage(const std::string& title, const std::string& context, int64_t delay, int32_t ID) {
  if (OnAndroid()) sendMessageAndroidHD(title, context, delay, ID);
}

void PNotification::sendMessageAndroidHD(const std::string& title, const std::string& context, int64_t delay,
                                         int32_t ID) {
  // This host method takes id and delay first and the texts last, while the other two take the
  // texts first. All arguments are strings, so a swapped pair would still compile.
  HostPlatforms::Activity().Call(kSendMessageHD, {std::to_string(ID), std::to_string(delay), title, context});
}

void PNotification::SendMessageImmediately(const std::string& title, const std::string& context) {
  sendMessageAndroid(title, title, context, 0, RandomId());
}

void PNotification::SendMessageDelay(const std::string& title, const std::string& context, int32_t delay) {
  sendMessageAndroid(title, title, context, delay, RandomId());
}

void PNotification::SendMessageDelayDefinedType(const std::string& title, const std::string& context, int32_t delay,
                                                int32_t type) {
  sendMessageAndroid(title, title, context, delay, type);
}

void PushNotification::NotificationMessage(const std::string&, int64_t, bool) {}

void PushNotification::NotificationMessage(const std::string&, int32_t hour, bool) {
  // Today at that hour, which nothing posts yet.
  const std::time_t now = static_cast<std::time_t>(Time::WallMs() / 1000);
  std::tm at{};
  localtime_r(&now, &at);
  at.tm_hour = hour;
  at.tm_min = at.tm_sec = 0;
  (void)std::mktime(&at);
}

Routine PushNotification::RemovePoint() { co_await NextFrame(); }
