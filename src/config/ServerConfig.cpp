/*
 * Stores and restores the archive cache; Read must take the fields in exactly the order Write
 * sends them.
 */
#include "config/ServerConfig.h"

void ServerConfig::Fields(FieldWalker& f) { f.Map("dict", dict); }

void ServerConfig::Read(ReceiveMsg& rm) {
  int32_t count = rm.ReceiveInt();
  // Each entry takes at least its two length bytes.
  if (count < 0 || static_cast<size_t>(count) > rm.Remaining() / 2) throw WireError("ServerConfig: bad entry count");
  // Cleared only once the count has passed, so a refused count leaves the old entries in place.
  dict.clear();
  for (int32_t i = 0; i < count; ++i) {
    std::string name = rm.ReceiveString();
    dict.Set(name, rm.ReceiveByteArray());
  }
}

void ServerConfig::Write(Message& msg) {
  msg.Send(static_cast<int32_t>(dict.size()));
  for (const auto& [name, bytes] : dict) {
    msg.Send(name);
    msg.SendByteArray(bytes);
  }
}
