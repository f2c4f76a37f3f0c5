#include "engine/host/Secrets.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/host/HostInternal.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"

namespace {

constexpr auto kLoadWait = std::chrono::seconds(5);

const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.morningbell.Secret",
                                      SECRET_SCHEMA_NONE,
                                      {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
  return &schema;
}

// The keyring is reached by blocking D-Bus calls, so they run on a thread of their own, in order.
struct Vault {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<std::function<void()>> jobs;
  bool busy = false;

  std::string scope;
  bool started = false;
  bool loaded = false;
  bool keyring = false;
  bool gaveUp = false;  // the keyring did not answer in time: a late answer must not bring back removed entries
  std::map<std::string, std::string> cache;  // the current scope's secrets
  std::set<std::string> removedEarly;  // removed before the keyring answered: its late answer must not revive them
  bool warnedEarly = false;
  std::map<std::pair<std::string, std::string>, std::string> run;  // secrets of this run when no keyring answers
  std::vector<std::function<void()>> waiters;                      // run on the main loop once loaded
  uint64_t generation = 0;                                         // one per start, for the give-up timer
  bool counted = false;  // the keyring's reading counts as a transfer in flight until the entries are known

  Vault() {
    std::thread([this] { Work(); }).detach();
  }

  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return !jobs.empty(); });
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      job();
      {
        std::lock_guard lock(mutex);
        busy = false;
      }
      cv.notify_all();
    }
  }

  // Called with the lock held.
  void Post(std::function<void()> job) {
    jobs.push_back(std::move(job));
    cv.notify_all();
  }
};

Vault& V() {
  static Vault* v = [] {
    auto* vault = new Vault;  // the thread outlives static destruction
    std::atexit([] { Secrets::Flush(); });
    return vault;
  }();
  return *v;
}

std::string CurrentScope() {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(Paths::DataFolder(), ec);
  return ec ? Paths::DataFolder() : p.string();
}

// Called with the lock held: the keyring stopped answering, so this run keeps the secrets in memory.
void FallBack(Vault& v, const std::string& why) {
  if (v.keyring) EngineLog::Warn("secrets: no keyring (" + why + "); secrets last for this run only");
  v.keyring = false;
  std::erase_if(v.run, [&](const auto& entry) { return entry.first.first == v.scope; });
  for (auto& [key, value] : v.cache) v.run[{v.scope, key}] = value;
}

// Called with the lock held, once the current scope's entries are known (or given up on).
void Loaded(Vault& v) {
  v.loaded = true;
  v.removedEarly.clear();
  for (auto& w : v.waiters) HostLoop::Post(std::move(w));
  v.waiters.clear();
  if (v.counted) HostInternal::transfers--;  // after the waiters are queued, so that they are never out of both
  v.counted = false;
  v.cv.notify_all();
}

// Called with the lock held.
void GiveUp(Vault& v) {
  v.keyring = true;
  v.gaveUp = true;
  FallBack(v, "the keyring did not answer");
  Loaded(v);
}

std::string GErrorText(GError* error) {
  std::string m = error ? error->message : "unknown";
  if (error) g_error_free(error);
  return m;
}

void LoadFromKeyring(Vault& v, std::string scope) {
  GError* error = nullptr;
  GList* items = secret_password_search_sync(
      Schema(), static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
      nullptr, &error, "scope", scope.c_str(), nullptr);
  std::map<std::string, std::string> found;
  bool ok = !error;
  std::string why = ok ? "" : GErrorText(error);
  for (GList* i = items; i; i = i->next) {
    auto* item = static_cast<SecretRetrievable*>(i->data);
    GHashTable* attributes = secret_retrievable_get_attributes(item);
    auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
    GError* e = nullptr;
    SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, &e);
    if (key && value) found[key] = secret_value_get_text(value) ? secret_value_get_text(value) : "";
    if (value) secret_value_unref(value);
    if (e) g_error_free(e);
    g_hash_table_unref(attributes);
  }
  g_list_free_full(items, g_object_unref);
  std::lock_guard lock(v.mutex);
  if (scope != v.scope || v.gaveUp || v.loaded) return;
  v.keyring = true;
  if (ok) {
    // What this run changed while the keyring was being read stands over what the keyring held.
    for (auto& [key, value] : found)
      if (!v.removedEarly.count(key)) v.cache.try_emplace(key, value);
  } else
    FallBack(v, why);
  Loaded(v);
}

// Called with the lock held.
void StartVault(Vault& v) {
  if (v.started) return;
  v.started = true;
  v.gaveUp = false;
  v.scope = CurrentScope();
  v.cache.clear();
  v.removedEarly.clear();
  for (auto& [k, value] : v.run)
    if (k.first == v.scope) v.cache[k.second] = value;
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  v.loaded = false;
  if (!bus || !*bus) {
    v.keyring = false;
    EngineLog::Info("secrets: no session bus; secrets last for this run only");
    return Loaded(v);
  }
  if (!v.counted) HostInternal::transfers++;
  v.counted = true;
  v.Post([&v, scope = v.scope] { LoadFromKeyring(v, scope); });
  // A keyring that is still starting may take its time; past the wait this run keeps its secrets in memory.
  std::thread([&v, generation = ++v.generation] {
    std::this_thread::sleep_for(kLoadWait);
    std::lock_guard lock(v.mutex);
    if (v.generation == generation && !v.loaded) GiveUp(v);
  }).detach();
}

// The vault, started, with its lock held; it never waits for the keyring.
std::unique_lock<std::mutex> VaultLocked() {
  Vault& v = V();
  std::unique_lock lock(v.mutex);
  StartVault(v);
  return lock;
}

// Called with the lock held.
void WarnEarly(Vault& v) {
  if (v.loaded || v.warnedEarly) return;
  v.warnedEarly = true;
  EngineLog::Warn("secrets: asked for before the keyring answered; only this run's changes are known yet");
}

void StoreInKeyring(Vault& v, std::string scope, std::string key, std::optional<std::string> value) {
  {
    // Decided when the change reaches the front of the queue, after the scope's entries were read.
    std::lock_guard lock(v.mutex);
    if (scope != v.scope || !v.keyring) return;
  }
  GError* error = nullptr;
  if (value) {
    std::string label = "Morningbell " + key;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value->c_str(), nullptr, &error,
                               "scope", scope.c_str(), "key", key.c_str(), nullptr);
  } else {
    secret_password_clear_sync(Schema(), nullptr, &error, "scope", scope.c_str(), "key", key.c_str(), nullptr);
  }
  if (!error) return;
  std::string why = GErrorText(error);
  std::lock_guard lock(v.mutex);
  if (scope == v.scope) FallBack(v, why);
}

// A change is known at once; it reaches the keyring in order behind the reading of the entries, or stays in
// memory for this run when no keyring answers.
void ChangeSecret(std::string_view key, std::optional<std::string> value) {
  Vault& v = V();
  auto lock = VaultLocked();
  std::string k(key);
  if (value) {
    v.cache[k] = *value;
    v.removedEarly.erase(k);
  } else {
    v.cache.erase(k);
    if (!v.loaded) v.removedEarly.insert(k);
  }
  if (v.loaded && !v.keyring) {
    if (value)
      v.run[{v.scope, k}] = *value;
    else
      v.run.erase({v.scope, k});
    return;
  }
  v.Post([&v, scope = v.scope, k, value] { StoreInKeyring(v, scope, k, value); });
}

}  // namespace

namespace Secrets {

std::optional<std::string> Get(std::string_view key) {
  Vault& v = V();
  auto lock = VaultLocked();
  WarnEarly(v);
  auto it = v.cache.find(std::string(key));
  if (it == v.cache.end()) return std::nullopt;
  return it->second;
}

void Set(std::string_view key, std::string_view value) { ChangeSecret(key, std::string(value)); }
void Remove(std::string_view key) { ChangeSecret(key, std::nullopt); }

bool Protected() {
  auto lock = VaultLocked();
  return V().loaded && V().keyring;
}

void Start() {
  Vault& v = V();
  std::lock_guard lock(v.mutex);
  StartVault(v);
}

bool Ready() {
  Vault& v = V();
  std::lock_guard lock(v.mutex);
  return v.started && v.loaded;
}

void WhenReady(std::function<void()> ready) {
  Vault& v = V();
  std::lock_guard lock(v.mutex);
  StartVault(v);
  if (v.loaded)
    HostLoop::Post(std::move(ready));
  else
    v.waiters.push_back(std::move(ready));
}

void Flush() {
  Vault& v = V();
  std::unique_lock lock(v.mutex);
  v.cv.wait_for(lock, kLoadWait, [&] { return (!v.started || v.loaded) && v.jobs.empty() && !v.busy; });
}

void Reload() {
  Flush();
  Vault& v = V();
  std::lock_guard lock(v.mutex);
  v.started = false;
}

}  // namespace Secrets
