// TestServerObject: the base of the offline test-scene components, which play against a test server on this
// machine instead of a game server. When it starts it survives scene loads, points the game route at the test
// server (127.0.0.1:8551), connects, clears the push table and runs its component's TestStart. Nothing in the game
// itself makes one.
//
// Its TestSender writes calls in the test server's form: kind 0x20000, the message id, the remote function name
// without its prefix (the part after the first colon), then a bool true, the test player id and an int64 0 before
// the arguments. A test component installs it as AbsRequest::fullyTestSender or as the sender of the default call
// context. A name without a colon cannot go through it: the call fails to its caller and nothing of it stays.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/RemoteHandler.h"

class Route;

class TestServerObject : public Component {
 public:
  static constexpr const char* kTestServerAddress = "127.0.0.1:8551";

  class TestSender : public InnerSender {
   public:
    static constexpr int32_t kTestRequest = 0x20000;
    static constexpr int64_t kTestPlayerId = 1000002919;

    explicit TestSender(RemoteContext* context) : InnerSender(context) {}

    // The frame of one call in the test server's form, with the length prefix of every frame. Throws
    // std::invalid_argument for a name without a colon.
    static std::vector<uint8_t> TestFrame(int32_t msgId, std::string_view function,
                                          const std::vector<uint8_t>& arguments);

   protected:
    void Add(const std::shared_ptr<OutMessage>& outMsg) override;
  };

  // The scene object of the running test server, if any.
  static inline Ref<TestServerObject> go;

  // Keeps the test server's scene object over the next scene loads (the pre-battle loading does this when the
  // loaded scene is the test scene).
  static void DontDestroyOnLoad();

  std::shared_ptr<Route> route;

 protected:
  void Start() override;
  void OnDestroy() override;
  // The test component's own start; empty here.
  virtual void TestStart() {}

 private:
  void InitServer();
};
