/*
 * Runs timed actions on scene objects through a delayed Invoke, waiting routines and per-frame
 * counters fed by Time. The two callback components stay idle until InitView or Begin sets their
 * flag.
 */
#include "core/DelayComponents.h"

#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

void Delay::Start() {
  if (done_) return;
  done_ = true;
  node().SetActive(false);
  Invoke({this, &Delay::DelayFunc}, delayTime);
}

void Delay::DelayFunc() { node().SetActive(true); }

namespace {
Routine HideAfter(Ref<Node> node, float seconds) {
  co_await Seconds(seconds);
  // The node may be destroyed during the wait, so the Ref is tested after it.
  if (node) node->SetActive(false);
}
}  // namespace

void DelayedDestroyController::Start() { StartRoutine(HideAfter(GetNode(), destroyDelay)); }

void DelayedDestroyController::LateUpdate() {
  if (Camera* cam = Camera::main(); cam && cam->nodePtr()) node().LookAt(cam->node().position());
}

void DestroyObject::Start() { m_Time = Time::time(); }

void DestroyObject::Update() {
  if (Time::time() > m_Time + m_DestroytTime) ::Destroy(nodePtr());
}

void Destroy_::Awake() { StartRoutine(Expire()); }

// Waits a frame first, so that a lifetime set right after adding the component is the one used.
Routine Destroy_::Expire() {
  const float added = Time::time();
  co_await NextFrame();
  // The frame already waited is taken off: with lifetime 2 and a 0.1 s frame, 1.9 s remain.
  co_await Seconds(lifetime - (Time::time() - added));
  ::Destroy(nodePtr());
}

void MyInvoke::InitView(int second_, std::function<void()> back_, Sprite* sp_) {
  second = second_;
  back = std::move(back_);
  sp = sp_;
  isStart = true;
  if (sp) sp->node().SetActive(true);
}

void MyInvoke::Update() {
  if (!isStart) return;
  curTime += Time::deltaTime();
  // With second 10 and curTime 2.5 the fill is 0.75; a second of 0 is kept out of the division.
  if (sp && second > 0) sp->SetFillAmount(1 - curTime / float(second));
  if (curTime <= float(second)) return;
  isStart = false;
  if (sp) sp->node().SetActive(false);
  // Copied to a local, because the component that owns the callback is handed to Destroy before
  // the call.
  auto done = back;
  ::Destroy(this);
  if (done) done();
}

void MyInvokeRepeate::Begin(std::function<void()> cb, float, float repeatRate) {
  callback = std::move(cb);
  space = repeatRate;
  myTime = 0;
  isTimeBegin = true;
}

void MyInvokeRepeate::close() { ::Destroy(this); }

void MyInvokeRepeate::Update() {
  if (!isTimeBegin) return;
  myTime += Time::deltaTime();
  if (myTime > space) {
    // Starting again at -space makes later gaps two spaces long: with space 1 the first call comes
    // just past 1 s, the next about 2 s after it.
    myTime = -space;
    if (callback) callback();
  }
}
