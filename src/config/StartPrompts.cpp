#include "config/StartPrompts.h"

#include <deque>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "ui/MessageController.h"
#include "ui/UIManager.h"

namespace {

struct Prompt {
  std::string text;
  std::function<void()> onPressed;
  Ref<UIManager> scene;  // the UI of the scene that asked, when there was one
  bool sceneBound = false;
};

struct PromptQueue {
  std::deque<Prompt> waiting;
  bool open = false;
  Prompt shown;               // the open prompt, put back first in line if a later dialog takes its place
  Ref<MessagerView> shownIn;  // the game's dialog that shows it
  uint64_t generation = 0;    // a Reset orphans the buttons of dialogs shown before it
  bool listening = false;
};

PromptQueue& Prompts() {
  static PromptQueue q;
  return q;
}

void ShowNext();

void Forget(PromptQueue& q) {
  q.open = false;
  q.shown = {};
  q.shownIn = {};
}

// The game's dialog that showed a prompt closed without its button: a later dialog had taken its place. The
// prompt goes back to the front of the line and shows again now that the dialog is free, so that neither it nor
// the prompts after it wait for good. The prompt after a pressed one shows here too, once that dialog has closed.
void OnDialogClosed(MessagerView& dialog) {
  PromptQueue& q = Prompts();
  if (q.open && &dialog == q.shownIn.get()) {
    EngineLog::Info("start prompt replaced by another dialog, shown again: " + q.shown.text);
    q.waiting.push_front(std::move(q.shown));
    Forget(q);
  }
  ShowNext();
}

void ShowNext() {
  PromptQueue& q = Prompts();
  // A scene change took the dialog away with the screen that asked: that prompt is over, and so are those still
  // waiting from that scene.
  if (q.open && !StartPrompts::showDialog && !q.shownIn) {
    EngineLog::Info("start prompt left with its scene: " + q.shown.text);
    Forget(q);
  }
  while (!q.waiting.empty() && q.waiting.front().sceneBound && !q.waiting.front().scene) {
    EngineLog::Info("start prompt left with its scene: " + q.waiting.front().text);
    q.waiting.pop_front();
  }
  if (q.open || q.waiting.empty()) return;
  uint64_t generation = q.generation;
  auto once = std::make_shared<bool>(false);
  const bool ownDialog = !StartPrompts::showDialog;
  std::function<void()> pressed = [generation, once, ownDialog, action = q.waiting.front().onPressed] {
    if (*once || Prompts().generation != generation) return;
    *once = true;
    Forget(Prompts());
    if (action) action();
    if (!ownDialog) ShowNext();
  };
  if (!ownDialog) {
    q.shown = std::move(q.waiting.front());
    q.waiting.pop_front();
    q.open = true;
    StartPrompts::showDialog(q.shown.text, std::move(pressed));
    return;
  }
  MessageController& dialog = MessageController::Get();
  if (!q.listening) {
    q.listening = true;
    dialog.closed.Add(Callback<MessagerView&>(OnDialogClosed));
  }
  Callback<> ok(std::move(pressed));
  dialog.Show(q.waiting.front().text, ok);
  // Refused (a higher-level dialog is up): it stays first in line and shows once that dialog has closed.
  if (!dialog.Showing(ok)) return;
  q.shown = std::move(q.waiting.front());
  q.waiting.pop_front();
  q.open = true;
  q.shownIn = Ref<MessagerView>(dialog.openView());
}

}  // namespace

namespace StartPrompts {

void Ask(std::string text, std::function<void()> onPressed) {
  UIManager* scene = UIManager::instance();
  Prompts().waiting.push_back({std::move(text), std::move(onPressed), Ref<UIManager>(scene), scene != nullptr});
  ShowNext();
}

bool IsOpen() { return Prompts().open; }
size_t Waiting() { return Prompts().waiting.size(); }

void Reset() {
  PromptQueue& q = Prompts();
  q.waiting.clear();
  Forget(q);
  ++q.generation;
}

}  // namespace StartPrompts
