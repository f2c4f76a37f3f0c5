// The journey's commands (tools/README.md describes each).
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DriveHooks.h"
#include "core/LaunchSettings.h"
#include "drive/Drive.h"
#include "drive/Journey.h"
#include "engine/host/Http.h"
#include "engine/host/Input.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiRoot.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/PlayerRecords.h"
#include "net/codec/RecordJson.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// The usual number of moves in a gesture, and the least for a timed drag.
constexpr int kDragSteps = 10;
constexpr float kTwistDegreesPerPixel = 0.5f;  // as the window turns a right-button drag
// Pointer 0 belongs to tap, hold and drag. Finger gestures use 1, and 2 for the second finger.
constexpr int kFirstFinger = 1;
constexpr const char* kUsage = "unknown command";

// Accepts the text only when strtod consumes all of it: "12x" leaves "x" over and fails. Empty
// text needs its own test, since there the end pointer also stands at a terminating zero. `v` is
// written even on failure, so use it only after a true result.
bool Number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == 0;
}

// "2026-12-28 09:30:00" or "2026-12-28T09:30:00", in UTC.
bool ParseDateTime(const std::string& text, int64_t& ms) {
  std::tm tm{};
  std::string t = text;
  std::replace(t.begin(), t.end(), 'T', ' ');
  std::istringstream in(t);
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  // Without a time the text is tried again as a plain date, which means midnight. The stream must
  // be cleared and refilled because a failed read leaves it unusable, and tm is emptied because
  // the first try may have filled some fields.
  if (in.fail()) {
    in.clear();
    in.str(t);
    tm = {};
    in >> std::get_time(&tm, "%Y-%m-%d");
    if (in.fail()) return false;
  }
  // timegm takes the fields as UTC, where mktime would apply the machine's time zone. "1970-01-02"
  // gives 86400 s, so 86400000 ms.
  ms = static_cast<int64_t>(timegm(&tm)) * 1000;
  return true;
}

// Compares parsed values, so spacing and the order of an object's keys don't matter: {"a":1,"b":2}
// equals {"b": 2, "a": 1}. Text that does not parse gives a discarded value instead of an
// exception and equals nothing.
bool SameJson(const std::string& a, const std::string& b) {
  auto ja = nlohmann::json::parse(a, nullptr, false), jb = nlohmann::json::parse(b, nullptr, false);
  return !ja.is_discarded() && ja == jb;
}

}  // namespace

// Runs one line of a journey by comparing its first word with each command in turn. True means
// that the command was carried out or its check held; false comes with the reason in `why`, which
// the comma expressions set just before returning. The line must hold at least one word, as w[0]
// is read without a test.
bool Drive::Line(const std::string& line, std::string& why) {
  auto split = Journey::Words(line);
  const auto& w = split.words;
  const std::string& cmd = w[0];
  // A missing word reads as empty text, so the commands test for emptiness instead of counting
  // words. `rest(i)` is what follows word i as written, for JSON and quoted text that must not be
  // split.
  auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
  auto rest = [&](size_t i) { return i < split.rest.size() ? split.rest[i] : std::string(); };
  Input& input = app_.input();
  double seconds = 0;

  if (cmd == "player") {
    if (Accounts::UsernameOf(arg(1)).empty()) return why = "player is new, beginner, starter or veteran", false;
    // Remembered for later lines: `enter` logs in as this player and `server set` edits this
    // player's account.
    kind_ = arg(1);
    sandbox_->accounts().Reset(kind_);
    return true;
  }
  if (cmd == "enter") {
    auto& hook = DriveHooks::Get().enter;
    if (!hook) return why = "enter needs the login screens (DriveHooks::enter is not set)", false;
    hook(Accounts::UsernameOf(kind_), std::string(Accounts::kBuiltinPassword));
    auto& top = DriveHooks::Get().topScreen;
    if (!top) return why = "enter needs the screen stack (DriveHooks::topScreen is not set)", false;
    // Without a hall in this build the walk ends at the landing, and the journey checks what exists there.
    const bool hasHall = DriveHooks::Get().openers.count("MainGameController") > 0;
    // A reference to the hook, tested for being set at each look, because `landed` may be unset
    // where the other two hooks are required.
    auto& landed = DriveHooks::Get().landed;
    if (!WaitUntil([&] { return top() == "MainGameController" || (!hasHall && landed && landed()); }, 30))
      return why = hasHall ? "the hall did not open" : "the landing was not reached", false;
    return true;
  }
  if (cmd == "tap" || cmd == "hold") {
    float x, y;
    if (!PixelOf(arg(1), x, y, why)) return false;
    if (cmd == "hold" && !Number(arg(2), seconds)) return why = "hold TARGET SECONDS [shot FILE]", false;
    const bool shotHeld = cmd == "hold" && arg(3) == "shot";
    // Checked before the finger goes down, so a badly written line leaves no press behind.
    if (shotHeld && arg(4).empty()) return why = "hold TARGET SECONDS shot FILE", false;
    input.Pointer(0, PointerPhase::Down, {x, y});
    Step();
    // `seconds` is still 0 for a tap, which leaves it just the frame stepped above between press
    // and release.
    Frames(seconds);
    // What shows only while the finger stays down (a tip) is pictured before the release.
    const bool pictured = !shotHeld || (CheckShot(why) && Shot(arg(4), why));
    // Sent even when the picture failed, so that no finger stays down for the lines that follow.
    input.Pointer(0, PointerPhase::Up, {x, y});
    Step();
    return pictured;
  }
  if (cmd == "drag") {
    float x0, y0, x1, y1;
    if (!PixelOf(arg(1), x0, y0, why) || !PixelOf(arg(2), x1, y1, why)) return false;
    // A slow drag moves a little each frame for that many seconds.
    int moves = kDragSteps;
    if (!arg(3).empty()) {
      if (!Number(arg(3), seconds) || seconds <= 0) return why = "drag T T [SECONDS]", false;
      // One move per frame: the duration divided by the frame step, rounded to the nearest whole
      // number. A very short duration still gets ten moves.
      moves = std::max(kDragSteps, static_cast<int>(seconds / kStep + 0.5));
    }
    Press({x0, y0}, {x1, y1}, moves);
    return true;
  }
  // The mouse's wheel and its right-button drag, and two fingers pinching or twisting about a point.
  if (cmd == "wheel") {
    float x, y;
    // PixelOf gives its own reason when the target is not found, and that one is kept. An empty
    // `why` means that the number was bad, so the usage is shown.
    if (!PixelOf(arg(1), x, y, why) || !Number(arg(2), seconds))
      return why = why.empty() ? "wheel T STEPS" : why, false;
    // The wheel turns at the hover position, so that is set in the same pending input before the
    // steps. `seconds` holds the number of steps here.
    input.pending().hover = {x, y}, input.pending().hasHover = true;
    input.Wheel(static_cast<float>(seconds));
    Step();
    return true;
  }
  if (cmd == "rdrag") {
    float x0, y0, x1, y1;
    if (!PixelOf(arg(1), x0, y0, why) || !PixelOf(arg(2), x1, y1, why)) return false;
    SecondaryDrag({x0, y0}, {x1, y1}, kDragSteps);
    return true;
  }
  if (cmd == "pinch" || cmd == "twist") {
    float x, y;
    if (!PixelOf(arg(1), x, y, why)) return false;
    if (!Number(arg(2), seconds)) return why = cmd + " T " + (cmd == "pinch" ? "PIXELS" : "DEGREES"), false;
    // Both gestures share one routine, with the motion that was not asked for left at 0.
    TwoFingers({x, y}, cmd == "pinch" ? static_cast<float>(seconds) : 0,
               cmd == "twist" ? static_cast<float>(seconds) : 0, kDragSteps);
    return true;
  }
  if (cmd == "fdrag") {
    float x0, y0, x1, y1;
    if (!PixelOf(arg(1), x0, y0, why) || !PixelOf(arg(2), x1, y1, why)) return false;
    Press({x0, y0}, {x1, y1}, kDragSteps, kFirstFinger);
    return true;
  }
  if (cmd == "type") {
    // Typed text goes to the focused input, so without one the line fails instead of losing the
    // text.
    if (!app_.ui().focus()) return why = "no text input has the focus", false;
    input.Text(Journey::Unquote(arg(1)));
    Step();
    return true;
  }
  if (cmd == "back") {
    input.Back();
    Step();
    return true;
  }
  // `see T within SECONDS` waits no longer than that, for checks with a deadline shorter than the usual patience.
  double patience = kPatience;
  // A third word must be `within` followed by a number no larger than kPatience: the form can
  // shorten the wait but not lengthen it.
  if ((cmd == "see" || cmd == "not-see") && !arg(2).empty()) {
    if (arg(2) != "within" || !Number(arg(3), patience) || patience > kPatience)
      return why = cmd + " T [within SECONDS]", false;
  }
  if ((cmd == "see" || cmd == "not-see") && arg(1).starts_with("#")) {
    bool want = cmd == "see";
    Target t;
    std::string missing;
    // The node may also be a model on a 3D stage.
    auto shown = [&] {
      // The reason that Resolve gives is dropped, because the search through the world below may
      // still find the node.
      if (Resolve(arg(1), t, missing)) return true;
      for (const auto& root : World::Get().roots())
        if (root && root->activeInHierarchy() && FindByPath(*root, arg(1).substr(1))) return true;
      return false;
    };
    // Serves both commands by waiting for `shown` to equal what is wanted. `not-see` therefore
    // succeeds at once when the node is already absent, and otherwise waits for it to go.
    if (WaitUntil([&] { return shown() == want; }, patience)) return true;
    return why = arg(1) + (want ? " is not shown" : " stays shown"), false;
  }
  if (cmd == "see" || cmd == "not-see") {
    // Seen means drawn, on screen and not under anything drawn over it (a dialog, a mask, a loading screen).
    std::string text = Journey::Unquote(arg(1)), reason;
    bool want = cmd == "see";
    // FindTextOnTop also fills `reason` when the text can't be seen, and the last try's reason
    // goes into the message for `see`.
    if (WaitUntil([&] { return (app_.ui().FindTextOnTop(text, &reason) != nullptr) == want; }, patience)) return true;
    return why = want ? "\"" + text + "\" is " + reason : "\"" + text + "\" stays visible", false;
  }
  if (cmd == "screen") {
    auto& top = DriveHooks::Get().topScreen;
    if (!top) return why = "screen needs the screen stack (DriveHooks::topScreen is not set)", false;
    if (WaitUntil([&] { return top() == arg(1); }, kPatience)) return true;
    return why = "the top screen is " + (top().empty() ? std::string("none") : top()), false;
  }
  if (cmd == "open") {
    auto& openers = DriveHooks::Get().openers;
    auto it = openers.find(arg(1));
    if (it == openers.end()) return why = "no screen " + arg(1) + " is registered to open", false;
    it->second();
    Step();
    return true;
  }
  if (cmd == "sent") return Sent(arg(1), rest(1), why);
  if (cmd == "opened") {
    const std::string url = Journey::Unquote(rest(0));
    auto opened = [&] { return std::find(openedLinks_.begin(), openedLinks_.end(), url) != openedLinks_.end(); };
    // Searches the whole list, so a link opened before this line counts too, and one link can
    // satisfy several lines. `sent` differs here: it moves past what it has found.
    if (WaitUntil(opened, kPatience)) return true;
    return why = "no link " + url + " was opened", false;
  }
  if (cmd == "sockets") {
    double n;
    if (!Number(arg(1), n)) return why = "sockets N", false;
    if (WaitUntil([&] { return sandbox_->OpenSockets() == static_cast<int>(n); }, kPatience)) return true;
    return why = "the sandbox holds " + std::to_string(sandbox_->OpenSockets()) + " game sockets", false;
  }
  if (cmd == "wait") {
    if (!Number(arg(1), seconds)) return why = "wait SECONDS", false;
    Frames(seconds);
    return true;
  }
  if (cmd == "clock") {
    int64_t ms = 0;
    if (!ParseDateTime(Journey::Unquote(rest(0)), ms)) return why = "clock YYYY-MM-DD HH:MM:SS (UTC)", false;
    Time::SetWallMs(ms);
    Step();
    return true;
  }
  if (cmd == "server") return Server(w, rest(0), why);
  if (cmd == "setting") {
    double n;
    std::string value = Journey::Unquote(rest(1));
    // A whole number is stored as an integer and everything else as text: 3 becomes the integer 3,
    // while 3.5 stays the string "3.5".
    if (Number(value, n) && n == static_cast<int>(n))
      Settings::SetInt(arg(1), static_cast<int>(n));
    else
      Settings::SetString(arg(1), value);
    Settings::Save();
    return true;
  }
  if (cmd == "launch") {
    // A settings-file value for the next boot (`restart` applies it).
    std::string text = launchText_ + arg(1) + " = " + Journey::Unquote(rest(1)) + "\n";
    // The collected text, with the new line added, is read into a throwaway object first. On an
    // error launchText_ keeps its former value, so one bad line does not spoil the next boot.
    LaunchSettings probe;
    if (auto error = ReadSettingsText(text, "launch", probe)) return why = *error, false;
    launchText_ = std::move(text);
    return true;
  }
  if (cmd == "restart") {
    app_.Shutdown();
    Boot();
    Step();
    return true;
  }
  if (cmd == "template") {
    // A built-in template read from the journey's text for the rest of this boot (a broken screen); without a
    // text the built-in one is back.
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(options_.dataFolder) / "drive-templates";
    const fs::path file = dir / (arg(1) + ".xml");
    const std::string text = Journey::Unquote(rest(1));
    std::error_code ec;
    // Tested before the disk is touched, since an empty path would name a file called just ".xml".
    if (arg(1).empty()) return why = "template PATH [\"TEXT\"]", false;
    if (text.empty()) {
      // The error code keeps this from throwing, and removing a file that is not there is no
      // failure.
      fs::remove(file, ec);
    } else {
      fs::create_directories(file.parent_path(), ec);
      // The stream is a temporary, closed at the end of this statement, so the text is written out
      // before the templates are read again.
      std::ofstream(file) << text;
    }
    const std::string packed = Paths::Join(Paths::BuiltinFolder(), "builtin");
    // The journey's folder goes in ahead of the built-in one so that its file wins for the same
    // path. The cache is emptied last, or a template read earlier would go on being used.
    Templates::ClearFolders();
    Templates::AddFolder(dir.string());
    Templates::AddFolder(fs::exists(packed) ? packed : Paths::BuiltinFolder());
    Templates::ClearCache();
    return true;
  }
  if (cmd == "expect-missing") {
    allowedMissing_.insert(arg(1));
    return true;
  }
  if (cmd == "shot") {
    // Runs a frame first, so the picture shows the effect of the lines before it.
    Step();
    return CheckShot(why) && Shot(arg(1), why);
  }
  if (cmd == "tree") {
    for (const auto& e : app_.ui().Report())
      out() << e.path << " " << e.kind << " \"" << e.text << "\" " << e.rect.x << "," << e.rect.y << " " << e.rect.w
            << "x" << e.rect.h << "\n";
    return true;
  }
  if (cmd == "render") {
    // The form is either a number alone or a number with `until` and a name. `until` without a
    // name is refused, and so is another word in its place.
    if (!Number(arg(1), seconds) || (!arg(2).empty() && (arg(2) != "until" || arg(3).empty())))
      return why = "render SECONDS [until CONTROLLER]", false;
    if (!arg(3).empty() && !DriveHooks::Get().topScreen)
      return why = "render until needs the screen stack (DriveHooks::topScreen is not set)", false;
    return Render(seconds, why, arg(3));
  }
  if (cmd == "stats") {
    out() << Stats() << "\n";
    return true;
  }
  if (cmd == "monkey") {
    double seed, actions;
    if (!Number(arg(1), seed) || !Number(arg(2), actions)) return why = "monkey SEED ACTIONS [START]", false;
    const std::string start = arg(3);
    // An unknown start is refused before the first random action.
    if (!start.empty() && !DriveHooks::Get().openers.count(start))
      return why = "the monkey has no start " + start, false;
    return Monkey(static_cast<uint64_t>(seed), static_cast<int>(actions), start, why);
  }
  return why = std::string(kUsage) + " " + cmd, false;
}

// Waits until the sandbox's log holds a call of this function after the last one matched. Empty
// `json` accepts any arguments, "again" asks for those of the last match, and other text must be
// equal as JSON.
bool Drive::Sent(const std::string& function, const std::string& json, std::string& why) {
  // Kept as a reference because the log grows while WaitUntil runs frames; a copy would never show
  // the awaited call.
  const auto& log = sandbox_->calls().Log();
  // "again": the arguments of the call that the last `sent` of this function found, once more.
  const bool again = json == "again";
  std::string wanted = json;
  if (again) {
    auto it = sentArguments_.find(function);
    if (it == sentArguments_.end()) return why = "no earlier `sent " + function + "` to repeat", false;
    wanted = it->second;
  }
  bool found = WaitUntil(
      [&] {
        // Starts behind the last match, so one call can't satisfy two lines, and calls skipped on
        // the way are passed for good. With the log A, B, A, `sent B` moves the cursor to 2, and
        // `sent A` then finds the third entry, not the first. A failed wait leaves the cursor
        // where it was.
        for (size_t i = sentCursor_; i < log.size(); ++i) {
          if (log[i].function != function || (!wanted.empty() && !SameJson(log[i].arguments, wanted))) continue;
          sentCursor_ = i + 1;
          // Keeps the arguments as logged, not as written in the journey, so "again" also works
          // after a `sent` that named no arguments.
          sentArguments_[function] = log[i].arguments;
          return true;
        }
        return false;
      },
      kPatience);
  if (!found)
    why = "no call " + function +
          (again          ? " with the arguments it had before"
           : json.empty() ? ""
                          : " " + json) +
          " reached the sandbox";
  return found;
}

// Carries out the `server` commands, which script or disturb the sandbox. `w` holds the words of
// the whole line, with "server" at 0, while `rest` starts after that word. Most branches end in
// the common Step; `set` and `content newer` return their own result at once.
bool Drive::Server(const std::vector<std::string>& w, const std::string& rest, std::string& why) {
  auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
  auto after = [&](size_t i) {  // the text after word i, as written
    auto split = Journey::Words(rest);
    // `rest` lacks the word "server", so its words count one lower than the line's. In `server
    // reply Login {"a": 1}`, after(2) reads entry 1 of the split and gives {"a": 1}.
    return i - 1 < split.rest.size() ? split.rest[i - 1] : std::string();
  };
  const std::string& what = arg(1);
  auto& calls = sandbox_->calls();
  // std::stoi and std::stoull throw on words that are not numbers. The handler below turns that
  // into a failed line with its reason instead of ending the run.
  try {
    if (what == "reply") {
      calls.ScriptReply(arg(2), after(2));
    } else if (what == "fail") {
      calls.ScriptFail(arg(2), std::stoi(arg(3)), Journey::Unquote(after(3)));
    } else if (what == "ignore") {
      calls.ScriptIgnore(arg(2));
    } else if (what == "lose" && (arg(3).empty() || arg(3) == "drop")) {
      calls.ScriptLose(arg(2), arg(3) == "drop");
    } else if (what == "flaky") {
      // Without a third argument the seed is 1, so leaving it out still gives a fixed seed.
      calls.SetFlaky(std::stoi(arg(2)), static_cast<uint64_t>(std::stoull(arg(3).empty() ? "1" : arg(3))));
    } else if (what == "push") {
      sandbox_->SendPush(arg(2), after(2));
    } else if (what == "raw") {
      std::vector<uint8_t> bytes;
      std::string hex = arg(2);
      // Takes two hex digits per byte and drops a single digit left at the end: "0aff1" sends 0a
      // and ff.
      for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      sandbox_->SendRaw(bytes);
    } else if (what == "drop") {
      sandbox_->DropSockets();
    } else if (what == "down" || what == "up") {
      sandbox_->SetDown(what == "down");
    } else if (what == "set") {
      return SetState(after(1), why);
    } else if (what == "http") {
      // "cut" sends an empty body along with the cut flag. Other text after the path is the body
      // as written.
      bool cut = arg(3) == "cut";
      // "huge": a reply longer than any that the client takes.
      std::string body = arg(3) == "huge" ? std::string(Http::kReplyLimit + 1, ' ') : cut ? std::string() : after(2);
      sandbox_->ScriptHttp(arg(2), std::move(body), cut);
    } else if (what == "content" && arg(2) == "newer") {
      return sandbox_->ServeNewerContent(why);
    } else if (what == "content" && arg(2) == "missing" && !arg(3).empty()) {
      WithholdBundles(arg(3));
    } else if (what == "content" && arg(2) == "altered" && !arg(3).empty()) {
      sandbox_->AlterNext(arg(3));
    } else {
      return why =
                 "server reply|fail|ignore|lose|flaky|push|raw|drop|down|up|set|http|content newer|"
                 "content missing GROUP|content altered GROUP",
             false;
    }
  } catch (const std::exception& e) {
    return why = std::string("server ") + what + ": " + e.what(), false;
  }
  // One frame after the change, so the app has run with it before the next line.
  Step();
  return true;
}

// Makes a group of bundles unavailable at the server and on the device. The sandbox must be told
// first, because Withheld is asked about each cached entry; those entries are then removed so that
// the client can't go on using its own copy.
void Drive::WithholdBundles(const std::string& group) {
  sandbox_->WithholdBundles(group);
  std::error_code ec;
  const std::filesystem::path cache = std::filesystem::path(Paths::DataFolder()) / "assets" / "bundles";
  // With the error code, a cache folder that does not exist gives an empty walk instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(cache, ec))
    if (sandbox_->Withheld(entry.path().filename().string())) std::filesystem::remove_all(entry.path(), ec);
}

// Changes the sandbox's state from a JSON object in which each key is optional and an absent key
// leaves its part alone. Without an account for the current player, the account's keys are skipped
// without an error, while `version` and `update` still take effect.
bool Drive::SetState(const std::string& json, std::string& why) {
  auto j = nlohmann::json::parse(json, nullptr, false);
  // Text that does not parse gives a discarded value, which is no object either, so this one test
  // covers bad JSON and wrong types.
  if (!j.is_object()) return why = "server set wants a JSON object", false;
  SandboxAccount* a = sandbox_->accounts().Find(Accounts::UsernameOf(kind_));
  try {
    if (j.contains("version")) sandbox_->options().version = j["version"].get<int32_t>();
    if (j.contains("player") && a && a->player) RecordFromJson(*a->player, j["player"].dump(), 2510);
    if (j.contains("extra") && a && a->extra) {
      RecordFromJson(*a->extra, j["extra"].dump(), 2510);
      // The heroes' attributes follow from their levels, grades and pieces, as the server keeps them.
      RecomputeHeroes(*a->extra);
    }
    if (j.contains("redPoint") && a && a->redPoint) RecordFromJson(*a->redPoint, j["redPoint"].dump(), 2510);
    if (j.contains("update")) sandbox_->OfferUpdate(j["update"].value("url", ""), j["update"].value("content", ""));
    if (j.contains("identity") && a) {
      const auto& id = j["identity"];
      // The present value is the default, so {"age": 20} changes the age and keeps the other
      // three.
      a->openVerity = id.value("openVerity", a->openVerity);
      a->bind = id.value("bind", a->bind);
      a->age = id.value("age", a->age);
      a->birthday = id.value("birthday", a->birthday);
    }
  } catch (const std::exception& e) {
    // The keys handled before the failing one stay applied in memory, but the save below is not
    // reached.
    return why = std::string("server set: ") + e.what(), false;
  }
  sandbox_->accounts().Save();
  return true;
}

// Plays one finger from press to release with a frame after each event, so the UI sees each
// position in a frame of its own. With no moves the finger goes straight from the press to a
// release at `to`.
void Drive::Press(Vec2 from, Vec2 to, int moves, int pointer) {
  Input& input = app_.input();
  input.Pointer(pointer, PointerPhase::Down, from);
  Step();
  for (int i = 1; i <= moves; ++i) {
    // `i` runs from 1 to `moves`, so the last move lands on `to` itself: from 0 to 100 in ten
    // moves gives 10, 20 and so on up to 100.
    float f = static_cast<float>(i) / static_cast<float>(moves);
    input.Pointer(pointer, PointerPhase::Move, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    Step();
  }
  input.Pointer(pointer, PointerPhase::Up, to);
  Step();
}

// As the window turns a right-button drag: held while it moves, half a degree of twist per pixel sideways, and
// the movement kept for the cameras that orbit on that button.
void Drive::SecondaryDrag(Vec2 from, Vec2 to, int moves) {
  Input& input = app_.input();
  input.RightButton(true);
  // The pointer is put at the start before the first frame, so the button goes down there and not
  // where the mouse was last.
  input.pending().hover = from, input.pending().hasHover = true;
  Step();
  Vec2 last = from;
  for (int i = 1; i <= moves; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(moves);
    Vec2 p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    input.pending().hover = p, input.pending().hasHover = true;
    // The twist is the change since the last step, not the whole angle: 100 pixels to the right in
    // ten moves turn 5 degrees each time, 50 in all. Vertical movement adds no twist.
    input.Twist((p.x - last.x) * kTwistDegreesPerPixel);
    input.RightButton(true, p - last);
    // Moved on only after both the twist and the button's movement have used the old position.
    last = p;
    Step();
  }
  input.RightButton(false);
  Step();
}

// Two fingers 120 pixels apart about `center`, spreading by `spread` pixels and turning by `degrees` in all.
void Drive::TwoFingers(Vec2 center, float spread, float degrees, int moves) {
  Input& input = app_.input();
  constexpr float kGap = 120;
  auto place = [&](float f, PointerPhase phase) {
    // Half the gap at progress f, so a spread of 60 takes it from 60 to 90 pixels, which is 120 to
    // 180 between the fingers. A negative spread brings them together. The angle starts at 0, with
    // the fingers side by side.
    const float half = (kGap + spread * f) / 2, a = degrees * f * Mathf::kDeg2Rad;
    const Vec2 d{std::cos(a) * half, std::sin(a) * half};
    // The two fingers take opposite offsets, so their midpoint stays on `center` throughout and
    // the gesture neither drags nor drifts.
    input.Pointer(kFirstFinger, phase, {center.x - d.x, center.y - d.y});
    input.Pointer(kFirstFinger + 1, phase, {center.x + d.x, center.y + d.y});
    // The frame runs after both fingers are set. A step between them would show the UI one finger
    // moved and the other not, a false change of gap and angle.
    Step();
  };
  place(0, PointerPhase::Down);
  for (int i = 1; i <= moves; ++i) place(static_cast<float>(i) / static_cast<float>(moves), PointerPhase::Move);
  // Lifts both fingers at the place of the last move, so the release adds no motion of its own.
  place(1, PointerPhase::Up);
}
