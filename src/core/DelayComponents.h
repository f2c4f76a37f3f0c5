// Small components that screen templates and battle code put on scene objects to show, hide or destroy them
// after a delay, or to call back once or repeatedly. Times are game time.
#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class Sprite;

// Hides its object when it starts and shows it again `delayTime` seconds later, once.
class Delay : public TemplateComponent {
 public:
  float delayTime = 1;
  void ReadAttributes(const Attributes& a) override { delayTime = a.Float("delay", delayTime); }
  void DelayFunc();

 protected:
  void Start() override;

 private:
  bool done_ = false;
};

// Hides its object `destroyDelay` seconds after it starts, and keeps it turned to the main camera.
class DelayedDestroyController : public TemplateComponent {
 public:
  float destroyDelay = 2.5f;
  bool lookCamera = false;
  void ReadAttributes(const Attributes& a) override { destroyDelay = a.Float("delay", destroyDelay); }

 protected:
  void Start() override;
  void LateUpdate() override;
};

// Destroys its object on the first frame whose game time is past the start time plus `m_DestroytTime`.
class DestroyObject : public TemplateComponent {
 public:
  float m_DestroytTime = 0;
  float m_Time = 0;
  void ReadAttributes(const Attributes& a) override { m_DestroytTime = a.Float("time", m_DestroytTime); }

 protected:
  void Start() override;
  void Update() override;
};

// Destroys its object `lifetime` seconds after the component was added; a value set right after adding counts.
class Destroy_ : public TemplateComponent {
 public:
  float lifetime = 2;
  void ReadAttributes(const Attributes& a) override { lifetime = a.Float("lifetime", lifetime); }

 protected:
  void Awake() override;

 private:
  Routine Expire();
};

// Counts `second` seconds down on a radial sprite, then calls back and removes itself.
class MyInvoke : public Component {
 public:
  std::function<void()> back;
  // Weak: the count-down picture may be destroyed with its screen before the time is up.
  Ref<Sprite> sp;
  int second = 0;
  float curTime = 0;
  bool isStart = false;
  void InitView(int second_, std::function<void()> back_, Sprite* sp_);

 protected:
  void Update() override;
};

// Calls back every other `space` seconds (the first call after one `space`).
class MyInvokeRepeate : public Component {
 public:
  bool isTimeBegin = false;
  float myTime = 0;
  float space = 1;
  std::function<void()> callback;
  void Begin(std::function<void()> cb, float time, float repeatRate);
  void stop() { isTimeBegin = false; }
  void close();

 protected:
  void Update() override;
};
