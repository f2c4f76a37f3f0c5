// Web pictures through the download cache, against a loopback server.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/ContentServer.h"
#include "config/WebPictures.h"
#include "config/XmlUtils.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/Paths.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace {

// Makes a real PNG by saving an image to a temporary file and reading it back. The process id in
// the name keeps test programs running side by side from overwriting each other's file.
std::string PngBytes(int w, int h) {
  std::string path = fs::temp_directory_path() / ("mb-pic-" + std::to_string(getpid()) + ".png");
  EXPECT_TRUE(Image(w, h, 0xFF0000FF).SavePng(path));
  std::string bytes;
  Paths::ReadFile(path, bytes);
  fs::remove(path);
  return bytes;
}

TEST(WebPictures, FetchedOnceThenReadFromTheCacheAndFetchedAgainWhenTheCopyIsBroken) {
  World::Reset();
  std::string data = FreshDataFolder();
  ContentServer server;
  server.Serve("/head/7.png", PngBytes(3, 2));
  std::string url = server.Url("/head/7.png");
  std::vector<Ptr<Texture>> got;
  auto load = [&] {
    // Taken before the call, so a callback that runs at once is counted as well.
    size_t before = got.size();
    Ptr<Texture> now = DbUtil::LoadWebTexture(url, [&](Ptr<Texture> t) { got.push_back(t); });
    // The gray texture is returned on every load, even when the picture is in the cache; the real
    // one comes only through the callback.
    EXPECT_EQ(now, DbUtil::GrayTexture());
    EXPECT_TRUE(RunFramesUntil([&] { return got.size() > before; }));
  };

  load();
  ASSERT_NE(got.back(), nullptr);
  EXPECT_EQ(got.back()->width(), 3);
  // The cache names a file by the MD5 of the whole address, so the same path on another port is
  // another entry.
  std::string cached = XmlUtils::DownloadPath() + Crypto::Md5Hex(url);
  EXPECT_TRUE(fs::exists(cached));
  load();
  EXPECT_EQ(got.back()->height(), 2);
  EXPECT_EQ(server.Requests(), 1) << "the second load came from the cache";

  // Bytes that don't decode count as no copy at all: the picture is fetched again, taking the
  // request count from 1 to 2.
  Paths::WriteFileAtomically(cached, "not a picture");
  load();
  EXPECT_EQ(got.back()->width(), 3);
  EXPECT_EQ(server.Requests(), 2);

  std::string missing = server.Url("/head/none.png");
  size_t before = got.size();
  DbUtil::LoadWebTexture(missing, [&](Ptr<Texture> t) { got.push_back(t); });
  ASSERT_TRUE(RunFramesUntil([&] { return got.size() > before; }));
  // A failed download still calls back, with null, so a caller isn't left waiting. Nothing is
  // written, so the failure isn't cached.
  EXPECT_EQ(got.back(), nullptr);
  EXPECT_FALSE(fs::exists(XmlUtils::DownloadPath() + Crypto::Md5Hex(missing)));

  bool called = false;
  EXPECT_EQ(DbUtil::LoadResourceTexture("Icos/1", [&](Ptr<Texture>) { called = true; }), DbUtil::GrayTexture());
  RunFramesUntil([] { return false; }, 0.1);
  EXPECT_FALSE(called) << "a path outside the bundles never calls back";
}

// A picture that a screen cannot show, or in another format, is refused with a log line before it is decoded:
// the loader answers nothing, keeps no copy, and the next picture loads as before.
TEST(WebPictures, OnlyPngAndJpegOfAScreensSizeAreKept) {
  World::Reset();
  FreshDataFolder();
  ContentServer server;
  // One pixel over the limit in width and a single pixel high, so the side length alone is the
  // reason for refusal.
  std::string huge = PngBytes(Image::kMaxOutsideSide + 1, 1);
  std::string bmp = "BM" + std::string(60, '\0');
  server.Serve("/head/huge.png", huge);
  server.Serve("/head/old.bmp", bmp);
  server.Serve("/head/fine.png", PngBytes(4, 4));
  std::vector<std::string> warnings;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    if (level >= EngineLog::Level::Warning) warnings.emplace_back(text);
  });
  for (const char* path : {"/head/huge.png", "/head/old.bmp", "/head/fine.png"}) {
    std::string url = server.Url(path);
    // Kept apart from got, because null is a valid answer here and can't show whether the callback
    // ran.
    bool called = false;
    Ptr<Texture> got;
    DbUtil::LoadWebTexture(url, [&](Ptr<Texture> t) {
      called = true;
      got = t;
    });
    ASSERT_TRUE(RunFramesUntil([&] { return called; })) << path;
    const bool fine = std::string(path) == "/head/fine.png";
    EXPECT_EQ(got != nullptr, fine) << path;
    EXPECT_EQ(fs::exists(XmlUtils::DownloadPath() + Crypto::Md5Hex(url)), fine) << path;
    if (!fine) {
      ASSERT_FALSE(warnings.empty()) << path;
      // The address is part of the expected text, so a warning left from the previous picture
      // can't satisfy the check.
      EXPECT_NE(warnings.back().find("picture refused, " + url), std::string::npos) << warnings.back();
    }
  }
  // The hook writes to the local warnings list and has to be gone before that list is destroyed.
  EngineLog::SetHook(nullptr);
}

}  // namespace
