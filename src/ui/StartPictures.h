// The full-screen pictures that ship with the application for the first screens (splash, login), read from the
// built-in content folder.
#pragma once
#include <string>

#include "engine/base/Ptr.h"

class Node;
class Texture;

namespace StartPictures {
inline constexpr const char* kLogin = "UI/login.png";
inline constexpr const char* kSplash = "UI/splash.png";
// The picture, or null (logged) when the file is missing.
Ptr<Texture> Load(const std::string& path);
// Puts the picture on the node's picture widget, and sets that widget's alpha.
void Show(Node& picture, const std::string& path);
void SetAlpha(Node& picture, float alpha);
// Whether the node's picture is still being decoded: drawn now, the frame would wait for it.
bool Decoding(Node& picture);
}  // namespace StartPictures
