// A small HTTP server on 127.0.0.1 for the configuration tests: answers GET requests from a table of paths to
// bodies, counts the requests, and finds the sample content of the build.
#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class ContentServer {
 public:
  ContentServer();
  ~ContentServer();
  std::string Url(const std::string& path) const;
  // What GET `path` answers; a path without a body answers 404.
  void Serve(const std::string& path, std::string body);
  int Requests() const { return requests_; }

 private:
  void Run();
  struct Impl;
  Impl* impl_;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::thread thread_;
};

// The sample configuration archive that the content build made, or empty when none was built.
std::string SampleArchive();
// Pumps the host loop and ticks the world until `done` holds or `seconds` of real time pass.
bool RunFramesUntil(const std::function<bool()>& done, double seconds = 10);
// A fresh data folder for this test.
std::string FreshDataFolder();
