#include "engine/render/Atlas.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

Ptr<Atlas> Atlas::Parse(const std::string& name, const std::string& json, Ptr<Texture> texture, std::string* error) {
  try {
    auto doc = nlohmann::json::parse(json);
    auto atlas = MakePtr<Atlas>(name, std::move(texture));
    atlas->unitScale = doc.value("scale", 1.f);
    for (const auto& s : doc.at("sprites")) {
      SpriteFrame f;
      f.name = s.at("name").get<std::string>();
      f.x = s.at("x").get<int>(), f.y = s.at("y").get<int>(), f.w = s.at("w").get<int>(), f.h = s.at("h").get<int>();
      if (s.contains("border")) {
        const auto& b = s.at("border");
        f.left = b.at(0).get<int>(), f.bottom = b.at(1).get<int>(), f.right = b.at(2).get<int>(),
        f.top = b.at(3).get<int>();
      }
      if (f.w <= 0 || f.h <= 0) throw std::runtime_error("sprite " + f.name + " has no size");
      atlas->Add(std::move(f));
    }
    return atlas;
  } catch (const std::exception& e) {
    if (error) *error = name + ": " + e.what();
    return nullptr;
  }
}

Ptr<Atlas> Atlas::Load(const std::string& jsonPath, std::string* error) {
  std::ifstream in(jsonPath);
  if (!in) {
    if (error) *error = "cannot read " + jsonPath;
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string pictureName;
  try {
    pictureName = nlohmann::json::parse(text.str()).at("texture").get<std::string>();
  } catch (const std::exception& e) {
    if (error) *error = jsonPath + ": " + e.what();
    return nullptr;
  }
  auto picture = std::filesystem::path(jsonPath).parent_path() / pictureName;
  // A sheet is large and its size is all the parse needs: the pixels decode meanwhile.
  Ptr<Texture> texture = Texture::LoadInBackground(picture.string());
  if (!texture) {
    if (error) *error = "cannot read " + picture.string();
    return nullptr;
  }
  return Parse(std::filesystem::path(jsonPath).stem().string(), text.str(), std::move(texture), error);
}

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> out;
  out.reserve(frames_.size());
  for (const auto& [name, frame] : frames_) out.push_back(name);
  return out;
}
