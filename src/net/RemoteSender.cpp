/*
 * Builds a request frame: header, then encoded arguments, then the final length written over the
 * prefix.
 */
#include "net/RemoteSender.h"

#include "net/codec/Message.h"
#include "net/codec/Packet.h"

std::vector<uint8_t> RequestFrame(int32_t msgId, std::string_view function, const std::vector<uint8_t>& arguments) {
  Message header;
  Packet::BeginRequest(header, msgId, function);
  std::vector<uint8_t> frame = header.Format();
  frame.insert(frame.end(), arguments.begin(), arguments.end());
  auto size = static_cast<uint32_t>(frame.size());  // the prefix counts the whole frame
  // Lowest byte first: 300 bytes gives 2C 01 00 00.
  for (size_t i = 0; i < Packet::kPrefixSize; ++i) frame[i] = static_cast<uint8_t>(size >> (8 * i));
  return frame;
}
