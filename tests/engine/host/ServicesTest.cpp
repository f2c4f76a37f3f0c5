/*
 * Checks the host's helpers for digests and AES, background jobs, zip archives, PNG images and
 * device state. Most cases send data through a round trip or compare it with a known vector, then
 * feed in damaged or badly sized input and expect an empty result. The zip file case works on real
 * files in the test folder, and the exit case runs its body in a child process. The device case
 * changes state for the whole process: quit stays requested and reachability stays None after it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/host/Crypto.h"
#include "engine/host/Device.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Image.h"
#include "engine/host/Zip.h"

namespace {

// Each pair of digits makes one byte, so "2b7e" gives the two bytes 0x2b and 0x7e. An odd digit at
// the end is dropped.
std::string Unhex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

}  // namespace

TEST(Crypto, KnownDigestsAndCipherVectors) {
  EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Ties the hex form to the raw digest, with input outside ASCII.
  EXPECT_EQ(Crypto::Md5Hex("晨铃"), Crypto::Hex(Crypto::Md5("晨铃")));
  EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  // The first block of the standard CBC-AES128 example; PKCS#7 then adds one whole block of padding.
  std::string key = Unhex("2b7e151628aed2a6abf7158809cf4f3c");
  std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
  std::string plain = Unhex("6bc1bee22e409f96e93d7e117393172a");
  auto cipher = Crypto::Aes128CbcEncrypt(plain, key, iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 32u);
  EXPECT_EQ(Crypto::Hex(cipher->substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(Crypto::Aes128CbcDecrypt(*cipher, key, iv), plain);

  // Lengths around the 16-byte block: with padding, 0, 1 and 15 bytes each become 16, and 33
  // become 48.
  for (std::string text : {std::string(), std::string("a"), std::string(15, 'x'), std::string(33, 'y')}) {
    auto c = Crypto::Aes128CbcEncrypt(text, key, iv);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->size() % 16, 0u);
    EXPECT_EQ(Crypto::Aes128CbcDecrypt(*c, key, iv), text);
  }
  // The key must be 16 bytes; this one has 5.
  EXPECT_FALSE(Crypto::Aes128CbcEncrypt("x", "short", iv));
  EXPECT_FALSE(Crypto::Aes128CbcDecrypt(cipher->substr(0, 20), key, iv));  // not whole blocks
  std::string otherKey = Unhex("000102030405060708090a0b0c0d0e0f");
  // CBC does not authenticate its data, so a wrong key is noticed only when the padding comes out
  // invalid, and by chance it may not. The check therefore accepts either no result or other
  // bytes, as long as the plain text does not come back.
  auto wrong = Crypto::Aes128CbcDecrypt(*cipher, otherKey, iv);
  EXPECT_NE(wrong, plain);
}

// A file job under way when the process exits (a bundle being hashed, say) ends before the libraries it uses clean
// up, instead of the process tearing them down under it.
TEST(HostLoop, AFileJobUnderWayAtExitEndsFirst) {
  // The threadsafe style starts the test program afresh for the child, instead of carrying on in a
  // bare fork that lacks the parent's other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string marker = testing::TempDir() + "file-job-at-exit";
  // A marker left by an earlier run would let the test pass without the job finishing.
  std::remove(marker.c_str());
  EXPECT_EXIT(
      {
        static std::atomic<bool> started{false};
        HostLoop::RunInBackground("test job", [marker] {
          // The child exits only after this is set, so the job is certainly running by then; the
          // sleep that follows keeps it running while exit begins.
          started = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          std::ofstream(marker) << Crypto::Sha256Hex("abc");
        });
        Crypto::Sha256Hex("x");
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  // If the job was cut off the file is missing or empty, the string stays empty and the comparison
  // fails.
  std::string written;
  std::ifstream(marker) >> written;
  EXPECT_EQ(written, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Zip, EntriesComeBackInStoredOrderAndDamageIsRefused) {
  std::vector<ZipEntry> entries = {
      {"PlayerPet.xml", std::string(5000, 'p')}, {"Audio.xml", "index"}, {"a/empty.bin", ""}, {"中文.txt", "晨铃"}};
  auto archive = Zip::Write(entries);
  ASSERT_TRUE(archive);
  EXPECT_LT(archive->size(), 1000u);  // deflated
  auto read = Zip::Read(*archive);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), entries.size());
  for (size_t i = 0; i < entries.size(); i++) {
    EXPECT_EQ(read->at(i).name, entries[i].name);
    EXPECT_EQ(read->at(i).bytes, entries[i].bytes);
  }

  // A zip's directory is at its end, so the first half has lost it.
  EXPECT_FALSE(Zip::Read(archive->substr(0, archive->size() / 2)));
  EXPECT_FALSE(Zip::Read("not a zip"));
  // The length and the directory stay intact, so the damage shows only when the entry itself is
  // unpacked and checked.
  std::string altered = *archive;
  altered[30 + 13 + 5] ^= 0x55;  // local header, name, then into the first entry's deflated data
  EXPECT_FALSE(Zip::Read(altered));
  EXPECT_FALSE(Zip::Read(*archive, 4000));                                    // unpacks to more than the limit
  EXPECT_FALSE(Zip::Read(*archive, Zip::kDefaultLimit, entries.size() - 1));  // an entry more than allowed
  // Both limits are inclusive: 5000 + 5 + 6 + 0 = 5011 bytes in 4 entries is just allowed. The two
  // Chinese characters take 6 bytes in UTF-8.
  EXPECT_TRUE(Zip::Read(*archive, 5000 + 5 + 6 + 0, entries.size()));
  auto size = Zip::Measure(*archive);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->entries, entries.size());
  EXPECT_EQ(size->bytes, 5000u + 5 + 0 + 6);
  EXPECT_FALSE(Zip::Measure("not a zip"));
}

// An archive file's entries are those of the file as it is at the read, though the last archives read stay open:
// one replaced by another, rewritten in place at another size, or removed is read as it now is, however many
// other archives were read in between.
TEST(Zip, AnArchiveFileIsReadAsItIsNow) {
  const std::string folder = testing::TempDir() + "zip-reads/";
  std::filesystem::create_directories(folder);
  // Truncates and rewrites the file at that path, so an existing file stays the same file with new
  // content.
  auto put = [](const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *Zip::Write({{"a", text}, {"b", "B"}});
  };
  auto entryA = [](const std::string& path) {
    auto got = Zip::ReadFileEntries(path, {"a", "none"});
    return got && got->size() == 1 ? got->front().bytes : std::string("<none>");
  };
  const std::string path = folder + "one.zip";
  put(path, "first");
  EXPECT_EQ(entryA(path), "first");
  EXPECT_EQ(entryA(path), "first");
  // Written under another name and renamed over the first, so the path now leads to a different
  // file, unlike the rewrite in place further down.
  put(folder + "next.zip", "second, and longer");
  std::filesystem::rename(folder + "next.zip", path);
  EXPECT_EQ(entryA(path), "second, and longer") << "replaced by another file";
  put(path, "third");
  EXPECT_EQ(entryA(path), "third") << "rewritten in place";
  // Reads a dozen other archives, so that whatever is kept open for the first path has to compete
  // with them.
  for (int i = 0; i < 12; i++) {
    put(folder + std::to_string(i) + ".zip", "other " + std::to_string(i));
    EXPECT_EQ(entryA(folder + std::to_string(i) + ".zip"), "other " + std::to_string(i));
  }
  EXPECT_EQ(entryA(path), "third");
  EXPECT_EQ(entryA(folder + "11.zip"), "other 11");
  std::filesystem::remove(path);
  EXPECT_FALSE(Zip::ReadFileEntries(path, {"a"})) << "gone";
  std::ofstream(path, std::ios::binary) << "no archive";
  EXPECT_FALSE(Zip::ReadFileEntries(path, {"a"}));
  put(path, "back");
  EXPECT_EQ(entryA(path), "back");
  std::filesystem::remove_all(folder);
}

TEST(Images, PngRoundTrip) {
  DecodedImage image{3, 2, {}};
  // Alpha runs from 0 to 250 in steps of 50. The first pixel is fully transparent yet has colour
  // (0, 255, 7), so the round trip also shows that colour under zero alpha is kept.
  for (int i = 0; i < 6; i++)
    image.rgba.insert(image.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(i * 50)});
  auto png = Images::EncodePng(image);
  ASSERT_TRUE(png);
  // A PNG file starts with the byte 0x89, and the letters follow it.
  EXPECT_EQ(png->substr(1, 3), "PNG");
  auto back = Images::Decode(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, image.rgba);
  EXPECT_FALSE(Images::Decode(png->substr(0, 20)));
  // A 2 by 2 image needs 16 bytes of RGBA; this one has 3.
  EXPECT_FALSE(Images::EncodePng(DecodedImage{2, 2, {1, 2, 3}}));
}

TEST(Device, LinksQuitAndReachability) {
  std::vector<std::string> opened;
  Device::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
  EXPECT_TRUE(Device::OpenLink("https://127.0.0.1/notice"));
  EXPECT_TRUE(Device::OpenLink("http://127.0.0.1/"));
  // Only http and https links are let through. The list compared below shows that the refused ones
  // never reached the opener.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", ""})
    EXPECT_FALSE(Device::OpenLink(bad));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://127.0.0.1/notice", "http://127.0.0.1/"}));

  EXPECT_FALSE(Device::QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());

  EXPECT_EQ(Device::GetReachability(), Device::Reachability::Local);
  Device::SetReachability(Device::Reachability::None);
  EXPECT_EQ(Device::GetReachability(), Device::Reachability::None);
}
