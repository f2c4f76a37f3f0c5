#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The libraries a program names for the loader to map before its main runs (its DT_NEEDED entries).
std::vector<std::string> NeededLibraries(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> names;
  Elf64_Ehdr eh;
  if (file.size() < sizeof eh || file.compare(0, SELFMAG, ELFMAG) != 0) return names;
  std::memcpy(&eh, file.data(), sizeof eh);
  std::vector<Elf64_Phdr> ph(eh.e_phnum);
  if (eh.e_phoff + ph.size() * sizeof(Elf64_Phdr) > file.size()) return names;
  std::memcpy(ph.data(), file.data() + eh.e_phoff, ph.size() * sizeof(Elf64_Phdr));
  // An address of the loaded program, as an offset in the file.
  auto offsetOf = [&](uint64_t address) -> uint64_t {
    for (const auto& p : ph)
      if (p.p_type == PT_LOAD && address >= p.p_vaddr && address < p.p_vaddr + p.p_filesz)
        return address - p.p_vaddr + p.p_offset;
    return file.size();
  };
  for (const auto& p : ph) {
    if (p.p_type != PT_DYNAMIC || p.p_offset + p.p_filesz > file.size()) continue;
    std::vector<Elf64_Dyn> dyn(p.p_filesz / sizeof(Elf64_Dyn));
    std::memcpy(dyn.data(), file.data() + p.p_offset, dyn.size() * sizeof(Elf64_Dyn));
    uint64_t strtab = file.size();
    for (const auto& d : dyn)
      if (d.d_tag == DT_STRTAB) strtab = offsetOf(d.d_un.d_ptr);
    for (const auto& d : dyn)
      if (d.d_tag == DT_NEEDED && strtab + d.d_un.d_val < file.size())
        names.emplace_back(file.c_str() + strtab + d.d_un.d_val);
  }
  return names;
}

}  // namespace

// The game and the scripted player start without FFmpeg and the codecs it links, most of the libraries a start
// would read on a cold file cache: they load the video module when a movie or a compressed sound first needs it.
TEST(Programs, StartWithoutTheVideoDecoders) {
  std::stringstream list(MB_PROGRAMS);
  std::string program;
  int checked = 0;
  while (std::getline(list, program, ':')) {
    SCOPED_TRACE(program);
    const std::vector<std::string> needed = NeededLibraries(program);
    ASSERT_FALSE(needed.empty());  // a program read whole: it needs the C library at least
    for (const auto& name : needed) {
      for (const char* decoder : {"libavcodec", "libavformat", "libavutil", "libswscale", "libswresample"})
        EXPECT_EQ(name.find(decoder), std::string::npos) << name;
      EXPECT_NE(name.rfind("libmb_video.", 0), 0u) << name;  // the video layer linked as a shared library
    }
    ++checked;
  }
  EXPECT_GE(checked, 1);
}
