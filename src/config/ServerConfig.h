// ServerConfig: the device's cache of one configuration archive, every entry name with its bytes. Its stored form
// is an int32 count, then each entry's name and bytes; reading keeps the last bytes of a repeated name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "net/codec/Complex.h"

class ServerConfig : public Complex {
 public:
  MB_RECORD(ServerConfig)
  void Read(ReceiveMsg& rm) override;
  void Write(Message& msg) override;

  OrderedMap<std::string, std::vector<uint8_t>> dict;
};
