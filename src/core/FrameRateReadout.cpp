/*
 * Counts frames over a window, turns them into a rate when the window closes and writes it to the
 * label through ShowReadout, which does nothing on a node without one. FPS averages per-frame
 * rates, while ShowFPS divides a frame count by elapsed time.
 */
#include "core/FrameRateReadout.h"

#include <cstdio>

#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace {

void ShowReadout(Node& node, const std::string& text, bool red) {
  if (Label* label = node.GetComponent<Label>()) {
    label->SetText(text);
    label->SetColor(red ? Color::Rgb(0xE0303A) : Color::Rgb(0x2E9E4A));
  }
}

}  // namespace

void FPS::Update() {
  const float dt = Time::deltaTime();
  timeleft -= dt;
  // At time scale 2 a real frame of 0.02 s arrives as 0.04, and 2 / 0.04 gives 50. A zero frame
  // time must not reach the division.
  if (dt > 0) accum += Time::timeScale() / dt;
  ++frames;
  if (timeleft > 0) return;
  fps = frames > 0 ? accum / float(frames) : 0;
  _curFPS = "FPS:" + Text::FormatFloat(fps);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
  ShowReadout(node(), _curFPS, fps > float(MaxFPS));
}

void ShowFPS::Start() {
  f_LastInterval = Time::realtimeSinceStartup();
  i_Frames = 0;
}

void ShowFPS::Update() {
  ++i_Frames;
  const double now = Time::realtimeSinceStartup();
  if (now <= f_LastInterval + f_UpdateInterval) return;
  // Divides by the time that really passed, which is longer than the nominal interval.
  f_Fps = float(i_Frames / (now - f_LastInterval));
  i_Frames = 0;
  f_LastInterval = now;
  char text[32];
  std::snprintf(text, sizeof text, "FPS:%.2f", f_Fps);
  ShowReadout(node(), text, false);
}
