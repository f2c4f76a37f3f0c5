// The receive loop: a routine that takes one received packet per frame out of the connection's queue and
// dispatches it: a reply to its pending call (the pushes that ride on it first), a push to its subscribers.
// Every packet is handled under its own guard, so a bad packet is logged and the loop goes on.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/Routine.h"

class ReceiveMsg;

class ReceiveThread : public std::enable_shared_from_this<ReceiveThread> {
 public:
  // Starts the loop as a routine of the world.
  void Start();
  // Asks the loop to stop; it ends at its next step, idle or not.
  void Stop();
  bool Running() const { return handle_.IsRunning(); }

  bool initSuccess = false;

  // More than 3 minutes since the last handled packet.
  static bool IsLongTimeNoReceived();
  static inline int64_t lastReceivedPackageTime = 0;  // Time::WallMs of the last handled packet

  // Handles one packet (body after the length).
  static void HandleMsg(ReceiveMsg& msg);
  // Delivers one push to its subscribers, from a copy of their list.
  static void HandlePush(std::string_view name, ReceiveMsg& msg, bool combined);

 private:
  static Routine Run(std::shared_ptr<ReceiveThread> self);
  bool interrupt_ = false;
  RoutineHandle handle_;
};
