// Eases and key curves: how a tween's progress runs from 0 to 1. An ease is one of the standard families (sine to
// bounce, each in, out and in-out); a key curve is a list of keys with tangents, evaluated piecewise as a cubic
// Hermite spline, for shapes that no ease gives (an overshoot that settles, a pulse).
#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress at `t`: exactly 0 at t <= 0 and exactly 1 at t >= 1. Back and elastic eases leave [0, 1] in
// between.
float EaseAt(Ease ease, float t);

// The name as templates write it ("Linear", "OutQuad", "InOutBounce"), and back. Parsing ignores case.
std::string_view EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);

// One key of a curve. A tangent is the slope (value per unit of time) on that side of the key; an infinite
// tangent makes the segment hold its first value (a step).
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const CurveKey&) const = default;
};

// A curve of keys sorted by time. Before the first key it holds the first value, after the last key the last; a
// curve without keys is the identity, so a tween without one follows its ease alone.
class KeyCurve {
 public:
  KeyCurve() = default;
  KeyCurve(std::initializer_list<CurveKey> keys);
  explicit KeyCurve(std::vector<CurveKey> keys);

  // Adds a key in time order (after any key of the same time).
  void AddKey(CurveKey key);
  float Evaluate(float t) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<CurveKey>& keys() const { return keys_; }
  bool operator==(const KeyCurve&) const = default;

  // From a template: keys separated by ';', each "time value" or "time value inTangent outTangent". False (and
  // `out` untouched) if any key is malformed.
  static bool Parse(std::string_view text, KeyCurve& out);

 private:
  std::vector<CurveKey> keys_;
};
