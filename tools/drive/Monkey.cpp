// The random player: taps, drags, swipes and backs on whatever the screen offers, with walks home between
// stretches, and what it reached.
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <typeinfo>

#include "app/DriveHooks.h"
#include "drive/Drive.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"
#include "sandbox/Accounts.h"
#include "sandbox/handlers/League.h"

namespace {

// The guide's finger, the one part of its overlay that leads on.
constexpr const char* kGuideFinger = "fingerBoxColl";

// What a player taps to leave a screen: the close, back and cancel buttons by their names or words.
bool LeavesTheScreen(Node& button) {
  std::string name = button.name;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* part : {"close", "back", "return", "exit", "cancel", "skip", "quit"})
    if (name.find(part) != std::string::npos && name.find("background") == std::string::npos) return true;
  // A button's caption may be a label of its own beside the button's empty built-in one.
  for (const Label* label : button.GetComponentsInChildren<Label>())
    for (const char* word : {"返回", "关闭", "取消", "确定", "知道了", "跳过", "继续", "离开", "退出战斗"})
      if (label->text() == word) return true;
  return false;
}

// The currency bar's diamond button, on nearly every screen, and the hall's recharge button lead to the recharge
// screen: tapped as often as any other button they would keep the walk there. Each is taken one time in this many
// that it comes up.
bool LeadsToRecharge(const Node& button) { return button.name == "btnDiamond" || button.name == "CHARGE"; }
constexpr unsigned kRechargeOdds = 8;

// The guided line-up's drags, as its rows ask for them: the row's words, the hero's card and the slot it goes to
// (design units). A player does what the hand shows; the monkey does it on half of its actions there.
struct GuidedDragRow {
  const char* words;
  const char* from;
  const char* to;
};
constexpr int kGuidedDragMoves = 10;
constexpr GuidedDragRow kGuidedDrags[] = {
    {"把金穗拖到晨露身边的位置上。", "\"金穗\"", "300,370"},
    {"再把蓝铃拖到另一边。", "\"蓝铃\"", "465,370"},
};

}  // namespace

bool Drive::GuidedDrag() {
  auto& top = DriveHooks::Get().topScreen;
  if (!top || top() != "PreFightController") return false;
  // The guide's words stand in its speech box, which the line-up's stage takes touches over: read, not seen.
  std::string said;
  app_.uiNode().Walk([&](Node& n) {
    if (n.name != "Prefab_NewbieGuide" || !n.activeInHierarchy()) return;
    for (const Label* label : n.GetComponentsInChildren<Label>())
      if (label->node().activeInHierarchy() && !label->text().empty()) said += label->text();
  });
  if (said.empty()) return false;
  std::string why;
  for (const GuidedDragRow& row : kGuidedDrags) {
    if (said.find(row.words) == std::string::npos) continue;
    float x0, y0, x1, y1;
    if (!PixelNow(row.from, x0, y0, why) || !PixelNow(row.to, x1, y1, why)) return false;
    Press({x0, y0}, {x1, y1}, kGuidedDragMoves);
    return true;
  }
  return false;
}

std::vector<Drive::Tappable> Drive::Tappables() {
  std::vector<Tappable> found;
  UiRoot& ui = app_.ui();
  ui.Prepare();
  app_.uiNode().Walk([&](Node& n) {
    Vec2 p;
    if (n.activeInHierarchy() && (n.GetComponent<Button>() || n.GetComponent<Toggle>()) && ui.TapPoint(n, p))
      found.push_back({&n, p});
  });
  return found;
}

bool Drive::AtHome(const std::vector<Tappable>& tappable) {
  auto& top = DriveHooks::Get().topScreen;
  const std::string screen = top ? top() : std::string();
  static const std::set<std::string> kHomes = {"MainGameController",      "OPController",
                                               "LoadingButtonController", "SelectServiceController",
                                               "RegisterController",      "ServerController"};
  // A dialog, mask or loading screen over the screen leaves few buttons to tap, or none; the guide's overlay leaves
  // its finger, which is the player's way on from the hall.
  if (!kHomes.count(screen)) return false;
  if (tappable.size() >= kHomeButtons) return true;
  return screen == "MainGameController" &&
         std::any_of(tappable.begin(), tappable.end(), [](const Tappable& t) { return t.node->name == kGuideFinger; });
}

// The newbie guide standing over a screen with its tap area free: the player's way on is a tap on it, which is no
// more a lost way than the hall is. A guide whose mask or finger offers no tap is what a stuck guide looks like.
bool Drive::GuideLeadsOn(const std::vector<Tappable>& tappable) {
  auto& top = DriveHooks::Get().topScreen;
  const std::string screen = top ? top() : std::string();
  bool guide = false, blocks = false;
  app_.uiNode().Walk([&](Node& n) {
    if (n.name != "Prefab_NewbieGuide" || !n.activeInHierarchy()) return;
    guide = true;
    if (Node* mask = n.FindDeep("bgBoxColl"))
      if (const Button* b = mask->GetComponent<Button>()) blocks = mask->activeInHierarchy() && b->enabled();
  });
  // A guide that lets touches through leaves its way on to the screen under it (a drag in the line-up, a gesture
  // in the house); over the hall, where only the guide's own tap moves it on, that is a guide left standing.
  if (guide && !blocks && screen != "MainGameController") return true;
  for (const Tappable& t : tappable) {
    if (t.node->name != "bgBoxColl" && t.node->name != "fingerBoxColl") continue;
    // The mask that only blocks (a row whose way on is its finger) is no way on.
    const Button* area = t.node->GetComponent<Button>();
    if (!area || area->onClick.Empty()) continue;
    for (const Node* up = t.node->parent(); up; up = up->parent())
      if (up->name == "Prefab_NewbieGuide") return true;
  }
  return false;
}

bool Drive::WalkHome(std::mt19937_64& random, std::string& why) {
  auto& top = DriveHooks::Get().topScreen;
  int idle = 0;
  const int limit = static_cast<int>(kHomePatience / kHomePause);
  for (int i = 0; i < limit; ++i) {
    auto tappable = Tappables();
    if (AtHome(tappable) || GuideLeadsOn(tappable)) return true;
    std::vector<Tappable> leave;
    for (const Tappable& t : tappable)
      if (LeavesTheScreen(*t.node)) leave.push_back(t);
    auto finger =
        std::find_if(tappable.begin(), tappable.end(), [](const Tappable& t) { return t.node->name == kGuideFinger; });
    if (!leave.empty()) {
      const Tappable& t = leave[random() % leave.size()];
      Press(t.at, t.at, 0);
      idle = 0;
    } else if (finger != tappable.end()) {
      // The guide's overlay takes every tap but its finger's: the way on (out of the guide's battle, say).
      Press(finger->at, finger->at, 0);
      idle = 0;
    } else if (++idle % 4 == 0) {
      // Nothing says close: a tap on the screen's middle goes on past a result or a "tap to continue", and one
      // by the bottom edge lands on the mask behind a panel that closes when a tap misses it.
      Vec2 size{static_cast<float>(app_.ui().pixelWidth()), static_cast<float>(app_.ui().pixelHeight())};
      const Vec2 at{size.x / 2, size.y * (idle % 8 == 0 ? 0.98f : 0.8f)};
      Press(at, at, 0);
    } else if (idle % 4 == 2) {
      // A switch turned off may hide the screen's own buttons (a battle's "界面"): turn one on.
      std::vector<Tappable> off;
      for (const Tappable& t : tappable)
        if (const Toggle* toggle = t.node->GetComponent<Toggle>(); toggle && !toggle->value()) off.push_back(t);
      if (!off.empty()) {
        const Tappable& t = off[random() % off.size()];
        Press(t.at, t.at, 0);
      }
    }
    Frames(kHomePause);
    if (!AfterLine(why)) return false;
  }
  auto tappable = Tappables();
  why = "neither the hall nor a login screen could be reached; the top screen is " +
        (top && !top().empty() ? top() : std::string("none")) + ", and " + std::to_string(tappable.size()) +
        " buttons can be tapped:";
  for (const Tappable& t : tappable) why += " " + t.node->name;
  return false;
}

namespace {

// The class names of the template parts shown under `root` (screens, windows, tabs, panels), for the monkey's
// account of what it reached.
void AddShownParts(Node& root, std::set<std::string>& parts) {
  root.Walk([&](Node& n) {
    if (!n.activeInHierarchy()) return;
    for (const auto& c : n.components())
      if (auto* part = dynamic_cast<TemplateComponent*>(c.get())) {
        int status = 0;
        const char* mangled = typeid(*part).name();
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        parts.insert(status == 0 && name ? name.get() : mangled);
      }
  });
}

// A button's name with its parents' names, which tells apart the like-named buttons of different windows.
std::string ButtonPath(const Node& button) {
  std::string path = button.name;
  const Node* n = button.parent();
  for (int depth = 0; n && depth < 3; ++depth, n = n->parent()) path = n->name + "/" + path;
  return path;
}

}  // namespace

namespace {
// The league entry's key: its opener is the hall's league button, which takes a member to the league's hub.
constexpr const char* kLeagueStart = "LEAGUE";
}  // namespace

void Drive::OpenStart(const std::string& start) {
  // No player of the monkey belongs to a league: an application that the league's officer has had time for, which
  // the membership query of the league entry settles, makes him a member (as a player who applied a while ago).
  if (start == kLeagueStart)
    if (SandboxAccount* a = sandbox_->accounts().Find(Accounts::UsernameOf(kind_)); a && a->player)
      LeagueWorld::ApplyAnswered(sandbox_->kept(), *a->player, sandbox_->Now());
  DriveHooks::Get().openers.at(start)();
  Step();
}

const std::vector<std::string>& Drive::MonkeyStarts() {
  static const std::vector<std::string> starts = {
      "ARENA",
      "BattleEndDataControl",
      "CHAT",
      "ChooseDefence",
      "ChooseLoot",
      "ChooseReplay",
      "EuipmentIntensifyController",
      "GameModelController",
      "GateLootController",
      kLeagueStart,
      "LeagueTrialBattle",
      "MONEYTREE",
      "NewbieGuidePanelController",
      "PVPEndController",
      "ReincarnationController",
      "SpriteRoadController",
      "STARPVE",
      "SUPERARENA",
      "SuperPvpBattle",
      "TRANSCRIPT",
      "WorldDorpPropController",
  };
  return starts;
}

bool Drive::Monkey(uint64_t seed, int actions, const std::string& start, std::string& why) {
  std::mt19937_64 random(seed);
  std::set<std::string> screens, parts;
  std::map<std::string, int> actionsOn;  // actions taken on each top screen
  std::set<std::string> tapped;          // the buttons tapped so far, by their paths
  int onLogin = 0, logins = 0;           // actions in a row on the login screens; logins made again
  std::map<std::string, int> started;    // stretches started by an opener, by its name
  bool startTried = false;               // the last action opened the start
  const size_t firstCall = sandbox_->calls().Log().size();
  auto& top = DriveHooks::Get().topScreen;
  Input& input = app_.input();
  const int stalls = watchdogStalls_;
  auto stalled = [&] {
    if (watchdogStalls_ == stalls) return false;
    why = "a frame waited " + std::to_string(static_cast<int>(kWatchdogSeconds)) +
          " s for work that never arrived (a hang)";
    return true;
  };
  // The first stretch by the start asked for, from the hall with nothing over it.
  if (!start.empty()) {
    if (!WalkHome(random, why) || stalled()) return why = "before opening " + start + ": " + why, false;
    if (top && top() == "MainGameController") {
      OpenStart(start);
      ++started[start];
      if (!AfterLine(why) || stalled()) return why = "opening " + start + ": " + why, false;
    }
  }
  for (int i = 0; i < actions; ++i) {
    if (top) screens.insert(top());
    const std::string screen = top ? top() : std::string();
    ++actionsOn[screen];
    AddShownParts(app_.uiNode(), parts);
    // A player who has logged out looks round the login screens for a while, then logs in again.
    static const std::set<std::string> kLoginScreens = {"LoadingButtonController", "SelectServiceController",
                                                        "RegisterController", "ServerController", "OPController"};
    onLogin = kLoginScreens.count(screen) ? onLogin + 1 : 0;
    if (onLogin >= kLoginPatience && screen == "LoadingButtonController" && DriveHooks::Get().enter) {
      DriveHooks::Get().enter(Accounts::UsernameOf(kind_), std::string(Accounts::kBuiltinPassword));
      WaitUntil([&] { return top() == "MainGameController"; }, kLoginSeconds);
      onLogin = 0;
      ++logins;
      if (!AfterLine(why) || stalled()) return why = "after " + std::to_string(i + 1) + " actions: " + why, false;
      continue;
    }
    auto points = Tappables();
    // A monkey given a start keeps to it: back in the hall with nothing over it, it goes there again. A start that
    // left the hall as it was (a feature the player has not opened yet) is not tried again at once: the random
    // actions go on between the tries.
    const bool tryStart = !start.empty() && screen == "MainGameController" && AtHome(points) && !startTried;
    startTried = false;
    if (tryStart) {
      OpenStart(start);
      ++started[start];
      startTried = true;
      if (!AfterLine(why) || stalled())
        return why = "after " + std::to_string(i + 1) + " actions, opening " + start + ": " + why, false;
      continue;
    }
    const Vec2 size{static_cast<float>(app_.ui().pixelWidth()), static_cast<float>(app_.ui().pixelHeight())};
    auto anywhere = [&] {
      return Vec2{static_cast<float>(random() % 1000) / 1000 * size.x,
                  static_cast<float>(random() % 1000) / 1000 * size.y};
    };
    const int roll = static_cast<int>(random() % 20);
    if (roll % 2 == 1 && GuidedDrag()) {
      // done as the guide asked
    } else if (roll == 0 || (points.empty() && roll < 10)) {
      input.Back();
      Step();
    } else if (roll <= 2 && points.size() > 1) {  // a drag from one button to another
      Press(points[random() % points.size()].at, points[random() % points.size()].at, 4);
    } else if (roll <= 4 || points.empty()) {  // a swipe or a tap anywhere: lists, masks and empty space
      Vec2 from = anywhere();
      Press(from, roll == 3 ? anywhere() : from, roll == 3 ? 6 : 0);
    } else {
      // Half of the taps go to a button not yet tapped, when the screen has one: a player tries what is new,
      // and so the monkey gets past screens with many buttons to the ones behind them.
      // The recharge buttons mostly give way to the others.
      const bool skipRecharge = random() % kRechargeOdds != 0;
      std::vector<const Tappable*> fresh, any;
      for (const Tappable& t : points)
        if (!skipRecharge || !LeadsToRecharge(*t.node)) any.push_back(&t);
      if (any.empty()) any.push_back(&points[random() % points.size()]);
      if (roll >= 12)
        for (const Tappable* t : any)
          if (!tapped.count(ButtonPath(*t->node))) fresh.push_back(t);
      const Tappable& t = fresh.empty() ? *any[random() % any.size()] : *fresh[random() % fresh.size()];
      tapped.insert(ButtonPath(*t.node));
      Press(t.at, t.at, 0);
    }
    Frames(static_cast<double>(random() % 4 + 1) * 0.1);
    if (!AfterLine(why) || stalled()) return why = "after " + std::to_string(i + 1) + " actions: " + why, false;
    if ((i + 1) % kHomeEvery == 0 || i + 1 == actions) {
      if (!WalkHome(random, why) || stalled())
        return why = "after " + std::to_string(i + 1) + " actions: " + why, false;
      if (top) screens.insert(top());
      const auto& openers = DriveHooks::Get().openers;
      const std::string& next = MonkeyStarts()[random() % MonkeyStarts().size()];
      // Not over a login screen: a player is in. A guide row may wait in the hall: it steps aside for the screen
      // opened, as it does for any screen that comes over the hall (a hero bought elsewhere, say).
      const bool inHall = top && top() == "MainGameController" && AtHome(Tappables());
      if (random() % 2 == 0 && i + 1 < actions && inHall && openers.count(next)) {
        OpenStart(next);
        ++started[next];
        if (!AfterLine(why) || stalled())
          return why = "after " + std::to_string(i + 1) + " actions, opening " + next + ": " + why, false;
      }
    }
  }
  out() << "monkey visited:";
  for (const auto& s : screens) out() << " " << s;
  out() << "\nmonkey logged in again: " << logins;
  out() << "\nmonkey started on:";
  for (const auto& [s, n] : started) out() << " " << s << "=" << n;
  out() << "\nmonkey actions by screen:";
  for (const auto& [s, n] : actionsOn) out() << " " << (s.empty() ? std::string("none") : s) << "=" << n;
  out() << "\nmonkey parts shown:";
  for (const auto& p : parts) out() << " " << p;
  std::map<std::string, int> calls;
  const auto& log = sandbox_->calls().Log();
  for (size_t i = firstCall; i < log.size(); ++i) ++calls[log[i].function];
  out() << "\nmonkey calls:";
  for (const auto& [f, n] : calls) out() << " " << f << "=" << n;
  out() << "\n";
  return true;
}
