/*
 * Builds an atlas from its JSON description and pictures. Load reads the file and parses it once
 * for the picture names alone, because the pages must exist before the atlas does; it then hands
 * the same text to Parse, which reads the sprites. Exceptions from the JSON library and from the
 * checks here are caught and become a null result with a message.
 */
#include "engine/render/Atlas.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

Ptr<Atlas> Atlas::Parse(const std::string& name, const std::string& json, Ptr<Texture> texture, std::string* error) {
  std::vector<Ptr<Texture>> pages;
  pages.push_back(std::move(texture));
  return Parse(name, json, std::move(pages), error);
}

Ptr<Atlas> Atlas::Parse(const std::string& name, const std::string& json, std::vector<Ptr<Texture>> pages,
                        std::string* error) {
  try {
    auto doc = nlohmann::json::parse(json);
    // Counted before the move on the next line empties the list; the page check below needs it.
    const size_t count = pages.size();
    auto atlas = MakePtr<Atlas>(name, std::move(pages));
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
      // Nine-slice drawing divides the insets by w and h, so neither may be zero.
      if (f.w <= 0 || f.h <= 0) throw std::runtime_error("sprite " + f.name + " has no size");
      f.page = s.value("page", 0);
      // Pages count from 0: in an atlas of two, page 1 is the last and page 2 is refused.
      if (f.page < 0 || size_t(f.page) >= count)
        throw std::runtime_error("sprite " + f.name + " is on page " + std::to_string(f.page) + " of " +
                                 std::to_string(count));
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
  // An empty file gives empty text, which the parse below refuses with an exception.
  text << in.rdbuf();
  std::vector<std::string> pictureNames;
  try {
    auto doc = nlohmann::json::parse(text.str());
    if (doc.contains("pages"))
      for (const auto& page : doc.at("pages")) pictureNames.push_back(page.get<std::string>());
    else
      pictureNames.push_back(doc.at("texture").get<std::string>());
    // An empty "pages" list would make an atlas whose texture() has no first page to return.
    if (pictureNames.empty()) throw std::runtime_error("no pages");
  } catch (const std::exception& e) {
    if (error) *error = jsonPath + ": " + e.what();
    return nullptr;
  }
  std::vector<Ptr<Texture>> pages;
  for (const std::string& pictureName : pictureNames) {
    auto picture = (std::filesystem::path(jsonPath).parent_path() / pictureName).string();
    // A sheet is large and its size is all the parse needs: the first page, which every screen shows, decodes
    // meanwhile and stays; the others wait until a screen shows one of their sprites, and leave when none does.
    const bool first = pages.empty();
    Ptr<Texture> texture = first ? Texture::LoadInBackground(picture) : Texture::LoadWhenNeeded(picture);
    if (!texture) {
      if (error) *error = "cannot read " + picture;
      return nullptr;
    }
    if (!first) texture->SetLeavesWhenUnused(true);
    pages.push_back(std::move(texture));
  }
  // The atlas is named after the file without folder or extension: "ui/theme.json" becomes
  // "theme", which also opens any error message from Parse.
  return Parse(std::filesystem::path(jsonPath).stem().string(), text.str(), std::move(pages), error);
}

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> out;
  out.reserve(frames_.size());
  for (const auto& [name, frame] : frames_) out.push_back(name);
  return out;
}
