#include "config/StartPrompts.h"

#include <deque>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "ui/MessageController.h"

namespace {

struct Prompt {
  std::string text;
  std::function<void()> onPressed;
};

struct PromptQueue {
  std::deque<Prompt> waiting;
  bool open = false;
  uint64_t generation = 0;  // a Reset orphans the buttons of dialogs shown before it
};

PromptQueue& Prompts() {
  static PromptQueue q;
  return q;
}

void ShowNext() {
  PromptQueue& q = Prompts();
  if (q.open || q.waiting.empty()) return;
  Prompt p = std::move(q.waiting.front());
  q.waiting.pop_front();
  q.open = true;
  uint64_t generation = q.generation;
  auto once = std::make_shared<bool>(false);
  std::function<void()> pressed = [generation, once, action = std::move(p.onPressed)] {
    if (*once || Prompts().generation != generation) return;
    *once = true;
    Prompts().open = false;
    if (action) action();
    ShowNext();
  };
  if (StartPrompts::showDialog)
    StartPrompts::showDialog(p.text, std::move(pressed));
  else
    MessageController::Get().Show(p.text, Callback<>(std::move(pressed)));
}

}  // namespace

namespace StartPrompts {

void Ask(std::string text, std::function<void()> onPressed) {
  Prompts().waiting.push_back({std::move(text), std::move(onPressed)});
  ShowNext();
}

bool IsOpen() { return Prompts().open; }
size_t Waiting() { return Prompts().waiting.size(); }

void Reset() {
  PromptQueue& q = Prompts();
  q.waiting.clear();
  q.open = false;
  ++q.generation;
}

}  // namespace StartPrompts
