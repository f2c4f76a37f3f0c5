/*
 * Answers HTTP requests from a table of bodies on a thread of its own, and holds the helpers that
 * tests use to run frames and get a data folder. The constructor binds the port and starts Run,
 * which takes one connection at a time, looks the target up under the mutex and closes after one
 * answer. Serve may be called while the thread runs, since both sides take that mutex. The
 * destructor must stop and join the thread before the socket state goes away.
 */
#include "config/ContentServer.h"

#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"
#include "engine/scene/World.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct ContentServer::Impl {
  asio::io_context io;
  // Port 0 lets the system choose a free port, so servers in parallel test runs don't collide. The
  // acceptor is built from io and must stay declared after it.
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
};

ContentServer::ContentServer() : impl_(new Impl) {
  port_ = impl_->acceptor.local_endpoint().port();
  thread_ = std::thread([this] { Run(); });
}

ContentServer::~ContentServer() {
  // Set before the wake-up connection, so the loop sees it once accept returns.
  stop_ = true;
  {
    // Wake the blocking accept with a connection of our own.
    boost::system::error_code ec;
    tcp::socket poke(impl_->io);
    poke.connect(impl_->acceptor.local_endpoint(), ec);
    thread_.join();
  }
  // Only now is the acceptor out of use: Run has ended, and the block above has already destroyed
  // poke, which belongs to the same io_context.
  delete impl_;
}

std::string ContentServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void ContentServer::Serve(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  bodies_[path] = std::move(body);
}

void ContentServer::Run() {
  while (!stop_) {
    tcp::socket socket(impl_->io);
    boost::system::error_code ec;
    impl_->acceptor.accept(socket, ec);
    if (ec || stop_) continue;
    beast::flat_buffer buffer;
    http::request<http::string_body> req;
    http::read(socket, buffer, req, ec);
    if (ec) continue;
    // Counted before the lookup and the reply, so a 404 counts too and a client holding its answer
    // finds the request already counted.
    ++requests_;
    http::response<http::string_body> res;
    res.version(req.version());
    res.keep_alive(false);
    {
      std::lock_guard lock(mutex_);
      auto it = bodies_.find(std::string(req.target()));
      res.result(it == bodies_.end() ? http::status::not_found : http::status::ok);
      if (it != bodies_.end()) res.body() = it->second;
    }
    res.prepare_payload();
    http::write(socket, res, ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
  }
}

std::string SampleArchive() {
  namespace fs = std::filesystem;
  std::vector<fs::path> roots;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // With the executable at /b/bin/tests this gives /b/content.
  if (!ec) roots.push_back(exe.parent_path().parent_path() / "content");
  if (const char* src = std::getenv("MB_SOURCE_DIR")) roots.push_back(fs::path(src) / "build/dev/content");
  for (const fs::path& root : roots) {
    fs::path config = root / "ServerData/config";
    std::ifstream latest(config / "latest.json");
    if (!latest) continue;
    auto name = nlohmann::json::parse(latest).value("file", "");
    std::string bytes;
    if (Paths::ReadFile((config / name).string(), bytes)) return bytes;
  }
  return {};
}

bool RunFramesUntil(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    HostLoop::Pump();
    // Each pass advances the world by a sixtieth of a second, however little real time has gone
    // by.
    World::Get().Tick(1.0 / 60);
    if (done()) return true;
    HostLoop::WaitForWork(0.002);
  }
  // One last look, for a condition met during the final wait or a limit of zero seconds.
  return done();
}

std::string FreshDataFolder() {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("mb-config-" + std::to_string(getpid()) + "-" + std::to_string(n++)) / "data";
  // A process with the same id may have left this folder behind.
  std::filesystem::remove_all(dir.parent_path());
  std::filesystem::create_directories(dir);
  Paths::SetDataFolder(dir.string());
  return dir.string();
}
