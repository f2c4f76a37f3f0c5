/*
 * Packs four small files into a zip in memory, opens it as a bundle, and checks names, types,
 * objects and bytes, then what unloading and a cut archive do.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/host/Image.h"
#include "engine/host/Zip.h"

TEST(AssetBundle, OpensFromBytesAndMakesTypedObjects) {
  DecodedImage pixel{1, 1, {255, 0, 0, 255}};
  // The upper-case extensions check that a type is found whatever the case of its name.
  std::string bundle = *Zip::Write(
      {{"icon.PNG", *Images::EncodePng(pixel)}, {"a.txt", "text"}, {"raw.bin", "\x01"}, {"hero.GLB", "glTF"}});
  auto b = AssetBundle::FromBytes(bundle);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->AssetNames(), (std::vector<std::string>{"icon.PNG", "a.txt", "raw.bin", "hero.GLB"}));
  auto icon = b->LoadAsset("icon.PNG");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->type, "Texture2D");
  ASSERT_TRUE(icon->As<DecodedImage>());
  EXPECT_EQ(icon->As<DecodedImage>()->rgba, pixel.rgba);
  EXPECT_EQ(*b->LoadAsset("a.txt")->As<std::string>(), "text");
  EXPECT_EQ(b->LoadAsset("raw.bin")->object, nullptr);
  EXPECT_EQ(b->LoadAsset("raw.bin")->bytes, "\x01");
  // A bundle names its types as the catalogs do, models included.
  EXPECT_EQ(b->LoadAsset("hero.GLB")->type, "Model");
  EXPECT_EQ(b->LoadAsset("raw.bin")->type, "");
  EXPECT_EQ(b->LoadAsset("none"), nullptr);
  b->Unload();
  EXPECT_EQ(b->LoadAsset("a.txt"), nullptr);
  // A zip ends in a record of at least 22 bytes, so cutting 10 breaks it.
  EXPECT_FALSE(AssetBundle::FromBytes(bundle.substr(0, bundle.size() - 10)));
}
