// The request frame that a call goes out as: length, kind, message id, name, then the argument bytes.
#include <gtest/gtest.h>

#include "net/RemoteSender.h"

namespace {

TEST(RequestFrame, HeaderThenTheArgumentBytes) {
  // No arguments: kind, message id and name and nothing after them.
  const std::vector<uint8_t> bare{18, 0, 0, 0, 0x00, 0x00, 0x03, 0x00, 1, 0, 0, 0, 5, 'G', ':', 'A', '.', 'b'};
  EXPECT_EQ(RequestFrame(1, "G:A.b", {}), bare);
  // Arguments follow the name as they were written; the length counts the whole frame.
  const std::vector<uint8_t> withArgs{19, 0, 0, 0, 0x00, 0x00, 0x03, 0x00, 4, 3, 2, 1, 1, 'x', 7, 0, 0, 0, 1};
  EXPECT_EQ(RequestFrame(0x01020304, "x", {7, 0, 0, 0, 1}), withArgs);
}

}  // namespace
