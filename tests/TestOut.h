// Where tests leave the pictures they draw for the eye: MB_TEST_OUT when set, else a folder of the system's
// temporary one named for the suite.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string TestOutDir(const char* fallback) {
  const char* env = std::getenv("MB_TEST_OUT");
  std::string dir = env && *env ? env : (std::filesystem::temp_directory_path() / fallback).string();
  std::filesystem::create_directories(dir);
  return dir;
}
