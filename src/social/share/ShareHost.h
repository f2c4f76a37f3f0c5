// The host platform's side of a share, as a small interface of ours: the share sheet, given a message, and the
// game's return to the foreground afterwards. Outside the host platform a local stand-in takes its place: it logs
// the message and brings the game back to the front a little after 2 s, as a player who sent the share would.
#pragma once
#include <functional>
#include <memory>
#include <string>

// What a share sheet shows: a title, a picture address, the picture's registered id and the query that the
// receiving chat carries back into the game.
struct ShareMessage {
  std::string title, imageUrl, imageUrlId, query;
};

class ShareHost {
 public:
  virtual ~ShareHost() = default;
  virtual void ShareAppMessage(const ShareMessage& message) = 0;
  // The one listener for the game's return to the foreground; replacing it drops the earlier one.
  virtual void OnShow(std::function<void()> listener) = 0;
  virtual void OffShow() = 0;

  // The installed host; a local stand-in until another is installed.
  static ShareHost& Installed();
  static void Install(std::shared_ptr<ShareHost> host);
};

class LocalShareHost : public ShareHost, public std::enable_shared_from_this<LocalShareHost> {
 public:
  // Real seconds between opening the sheet and the game's return.
  static constexpr float kReturnSeconds = 2.5f;
  float returnSeconds = kReturnSeconds;

  void ShareAppMessage(const ShareMessage& message) override;
  void OnShow(std::function<void()> listener) override;
  void OffShow() override;

  // The game comes back to the front: the listener runs, if one is registered.
  void Show();

 private:
  std::function<void()> listener_;
};
