// The channel codes that the build settings and the account server use for `Global::publishChannel`. After a
// channel-SDK login the publish channel becomes the SDK's channel type in decimal, so at run time it may be any
// such number.
#pragma once

namespace PublishChannel {
inline constexpr const char* KESSA = "8888";  // the build default
inline constexpr const char* IOS = "apple";
inline constexpr const char* GOOGLE = "google";
inline constexpr const char* LOCAL = "android";
inline constexpr const char* TARVEL = "0000";
inline constexpr const char* WXH5 = "0001";
inline constexpr const char* IP = "6666";
}  // namespace PublishChannel
