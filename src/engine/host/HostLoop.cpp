#include "engine/host/HostLoop.h"

#include <openssl/ssl.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/host/HostInternal.h"
#include "engine/host/Tls.h"

namespace asio = boost::asio;

namespace HostInternal {
std::atomic<int> connects{0};
std::atomic<int> messages{0};
std::atomic<int> transfers{0};

struct Traffic {
  HostLoop::SocketTraffic counts;
};
}  // namespace HostInternal

namespace {

struct Queue {
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<std::function<void()>> work;
  std::function<void(int)> waiter;
  std::function<void()> waker;
  std::vector<std::function<void()>> steps;
  std::vector<std::function<void()>> progress;
};

Queue& TheQueue() {
  static Queue* q = new Queue;  // outlives every static that might post during exit
  return *q;
}

// One thread runs the sockets.
class NetThread {
 public:
  NetThread() : io_(new asio::io_context), guard_(asio::make_work_guard(*io_)), thread_([this] { Run(); }) {}
  void Stop() {
    guard_.reset();
    io_->stop();
    if (thread_.joinable()) thread_.join();
  }
  asio::io_context& Io() { return *io_; }

 private:
  void Run() {
    for (;;) {
      try {
        io_->run();
        return;
      } catch (const std::exception& e) {
        EngineLog::Error(std::string("network thread: ") + e.what());
      }
    }
  }
  asio::io_context* io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_;
  std::thread thread_;
};

// The file thread: background jobs in order. Never destroyed; a job still queued at exit is dropped, and the one
// under way is waited for (a little while) before the libraries it may use clean up.
class FileThread {
 public:
  FileThread() {
    std::thread([this] { Run(); }).detach();
  }
  void Add(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
  }
  // At exit: takes no more jobs and waits for the one under way, at most `limit`.
  void Close(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    closed_ = true;
    idle_.wait_for(lock, limit, [&] { return !busy_; });
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        busy_ = false;
        idle_.notify_all();
        cv_.wait(lock, [&] { return !jobs_.empty() && !closed_; });
        job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
      }
      job();
    }
  }
  std::mutex mutex_;
  std::condition_variable cv_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, closed_ = false;
};

// The sockets' traffic. Ended entries stay for a while: a peer may still be holding its side against them.
struct TrafficBook {
  static constexpr size_t kEndedKept = 64;
  std::mutex mutex;
  std::vector<std::shared_ptr<HostInternal::Traffic>> entries;
};

TrafficBook& Book() {
  static TrafficBook* b = new TrafficBook;
  return *b;
}

FileThread& Files() {
  static FileThread* f = [] {
    // A job may be hashing or reading when the process exits: the crypto library's exit handler, set up first,
    // runs after the wait below.
    OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
    auto* thread = new FileThread;
    std::atexit([] { Files().Close(std::chrono::seconds(2)); });
    return thread;
  }();
  return *f;
}

// Stopped at exit but never destroyed: a socket released later still finds its io_context.
NetThread& Net() {
  static NetThread* net = [] {
    // OpenSSL's own exit handler must run after the thread has ended, so that its per-thread state is freed.
    OPENSSL_init_ssl(0, nullptr);
    auto* n = new NetThread;
    std::atexit([] { Net().Stop(); });
    return n;
  }();
  return *net;
}

std::string InitialCa() {
  const char* env = std::getenv("MB_CA_FILE");
  return env ? env : "";
}

std::string g_extraCa = InitialCa();

}  // namespace

namespace HostInternal {

void RunOnNetThread(std::function<void()> job) { asio::post(Net().Io(), std::move(job)); }
void* NetContext() { return &Net().Io(); }

void WakeLoop() {
  Queue& q = TheQueue();
  std::function<void()> waker;
  {
    std::lock_guard lock(q.mutex);
    waker = q.waker;
  }
  q.cv.notify_all();
  if (waker) waker();
}

void SetWaiter(std::function<void(int)> wait, std::function<void()> wake) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.waiter = std::move(wait);
  q.waker = std::move(wake);
}

std::shared_ptr<Traffic> TrackSocket(int localPort) {
  TrafficBook& b = Book();
  std::lock_guard lock(b.mutex);
  // A port in use again names the new socket only; of the ended ones, the oldest go first.
  std::erase_if(b.entries, [&](const auto& e) { return e->counts.localPort == localPort; });
  size_t ended = 0;
  for (const auto& e : b.entries) ended += e->counts.ended ? 1 : 0;
  for (auto it = b.entries.begin(); ended > TrafficBook::kEndedKept && it != b.entries.end();) {
    if ((*it)->counts.ended) {
      it = b.entries.erase(it);
      --ended;
    } else {
      ++it;
    }
  }
  auto t = std::make_shared<Traffic>();
  t->counts.localPort = localPort;
  b.entries.push_back(t);
  return t;
}

void CountWritten(Traffic& t) {
  std::lock_guard lock(Book().mutex);
  ++t.counts.written;
}

void CountRead(Traffic& t) {
  std::lock_guard lock(Book().mutex);
  ++t.counts.read;
}

void EndTraffic(Traffic& t) {
  std::lock_guard lock(Book().mutex);
  t.counts.ended = true;
}

void ConfigureTls(SSL_CTX* ctx) {
  SSL_CTX_set_default_verify_paths(ctx);
  if (!g_extraCa.empty() && SSL_CTX_load_verify_locations(ctx, g_extraCa.c_str(), nullptr) != 1)
    EngineLog::Warn("TLS: cannot read the extra CA file " + g_extraCa);
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
}

}  // namespace HostInternal

namespace Tls {
void SetExtraCaFile(std::string path) { g_extraCa = std::move(path); }
const std::string& ExtraCaFile() { return g_extraCa; }
}  // namespace Tls

namespace HostLoop {

void Pump() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> work;
  std::vector<std::function<void()>> steps;
  {
    std::lock_guard lock(q.mutex);
    work.swap(q.work);
    steps = q.steps;
  }
  for (auto& w : work) Guarded("network", w);
  for (auto& s : steps) Guarded("network", s);
}

InFlight Counts() {
  return {HostInternal::connects.load(), HostInternal::messages.load(), HostInternal::transfers.load()};
}

std::vector<SocketTraffic> Sockets() {
  TrafficBook& b = Book();
  std::lock_guard lock(b.mutex);
  std::vector<SocketTraffic> all;
  all.reserve(b.entries.size());
  for (const auto& e : b.entries) all.push_back(e->counts);
  return all;
}

size_t Waiting() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.work.size();
}

void WaitForWork(double seconds) {
  Queue& q = TheQueue();
  const int ms = seconds <= 0 ? 0 : static_cast<int>(seconds * 1000 + 0.5);
  std::unique_lock lock(q.mutex);
  if (!q.work.empty()) return;
  if (q.waiter) {
    auto waiter = q.waiter;
    lock.unlock();
    waiter(ms);
    return;
  }
  q.cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !q.work.empty(); });
}

void Post(std::function<void()> work) {
  Queue& q = TheQueue();
  {
    std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
  }
  HostInternal::WakeLoop();
}

void RunInBackground(std::string_view name, std::function<void()> work, std::function<void()> done) {
  HostInternal::transfers++;
  using Clock = std::chrono::steady_clock;
  const bool timed = EngineLog::Minimum() == EngineLog::Level::Debug;
  Files().Add([name = std::string(name), timed, queued = timed ? Clock::now() : Clock::time_point(),
               work = std::move(work), done = std::move(done)]() mutable {
    const Clock::time_point started = timed ? Clock::now() : Clock::time_point();
    try {
      work();
    } catch (const std::exception& e) {
      EngineLog::Error("background job " + name + ": " + e.what());
    }
    // Logged on the main loop, where the log's hook lives.
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const double waited = timed ? ms(started - queued) : 0, ran = timed ? ms(Clock::now() - started) : 0;
    Post([name = std::move(name), done = std::move(done), timed, waited, ran] {
      if (timed) {
        char line[64];
        std::snprintf(line, sizeof line, " waited %.2f ms, ran %.2f ms", waited, ran);
        EngineLog::Debug("file thread: " + name + line);
      }
      if (done) Guarded("background job " + name, done);
      HostInternal::transfers--;
    });
  });
}

void AddPumpStep(std::function<void()> step) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.steps.push_back(std::move(step));
}

void AddProgressStep(std::function<void()> step) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.progress.push_back(std::move(step));
}

void Progress() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> steps;
  {
    std::lock_guard lock(q.mutex);
    steps = q.progress;
  }
  for (auto& s : steps) Guarded("network", s);
}

}  // namespace HostLoop
