/*
 * Turns progress into eased progress, by formula or by a curve of keys, and reads both from text.
 * EaseAt settles the ends itself and passes only values strictly between 0 and 1 to Shaped, which
 * leaves the power families to Power. KeyCurve keeps its keys sorted through AddKey, and Evaluate
 * depends on that order for its binary search. The enum's order matters twice: in Power's
 * arithmetic and in the name table.
 */
#include "engine/scene/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/base/Text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // overshoot of the back eases (about 10 %)
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 2 * kPi / 3;
constexpr double kElasticInOutPeriod = 2 * kPi / 4.5;

// Four parabolas with the same steepness, each shifted to its own lowest point. They meet at 1, so
// the curve has no jumps: at t = 2 / 2.75 the second gives 0.25 + 0.75. For t = 0.5 the second
// piece applies and gives 0.765625.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The in-out form of a power ease: the in half scaled into [0, 0.5], the out half mirrored.
double InOutPower(double t, int power) {
  // With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

double Power(Ease e, double t) {
  // Needs the enum to list quad to quint in order, each as in, out, in-out. InOutCubic lies 5
  // after InQuad: family 1, so power 3, and kind 2.
  int family = (static_cast<int>(e) - static_cast<int>(Ease::InQuad)) / 3;  // 0 quad .. 3 quint
  int power = family + 2;
  int kind = (static_cast<int>(e) - static_cast<int>(Ease::InQuad)) % 3;  // 0 in, 1 out, 2 in-out
  if (kind == 0) return std::pow(t, power);
  if (kind == 1) return 1 - std::pow(1 - t, power);
  return InOutPower(t, power);
}

// Not exact at the ends: InExpo would give about 0.001 at t = 0, which is why EaseAt handles them.
double Shaped(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
      return std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                     : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
      return -std::pow(2.0, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      return t < 0.5 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod)) / 2
                     : (std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod)) / 2 + 1;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    default:
      return Power(e, t);
  }
}

// Indexed by the enum's value, so a new ease goes at the same position in both.
constexpr std::array<std::string_view, kEaseCount> kEaseNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for most negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

float EaseAt(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN included
  if (t >= 1) return 1;
  return static_cast<float>(Shaped(ease, t));
}

std::string_view EaseName(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kEaseNames[i] : std::string_view("Linear");
}

bool ParseEase(std::string_view name, Ease& out) {
  std::string trimmed = Text::Trim(name);
  for (int i = 0; i < kEaseCount; ++i) {
    if (SameLetters(trimmed, kEaseNames[i])) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

// --- key curves ----------------------------------------------------------------------------------------------------

KeyCurve::KeyCurve(std::initializer_list<CurveKey> keys) : KeyCurve(std::vector<CurveKey>(keys)) {}

KeyCurve::KeyCurve(std::vector<CurveKey> keys) {
  for (const CurveKey& k : keys) AddKey(k);  // a curve has a handful of keys
}

void KeyCurve::AddKey(CurveKey key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const CurveKey& k) { return t < k.time; });
  keys_.insert(at, key);
}

float KeyCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  // Written negated so that NaN takes the first value too. Past both checks t lies strictly inside
  // the curve, so the search below finds a key on either side and the span is above 0.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  // Must come before the spline, where an infinite tangent would yield infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  double span = static_cast<double>(b.time) - a.time;
  double u = (t - a.time) / span;
  double u2 = u * u, u3 = u2 * u;
  double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are slopes per unit of time, so the span scales them to u. Keys (0, 0) and (2, 4)
  // with flat tangents give at t = 0.5: u = 0.25, h01 = 0.15625, value 0.625.
  return static_cast<float>(h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent);
}

bool KeyCurve::Parse(std::string_view text, KeyCurve& out) {
  std::vector<CurveKey> keys;
  for (const std::string& item : Text::Split(text, ';')) {
    std::string part = Text::Trim(item);
    // Allows a trailing ';'. Text without any keys gives the empty curve and true.
    if (part.empty()) continue;
    std::vector<float> numbers;
    for (const std::string& word : Text::Split(part, ' ')) {
      // Repeated spaces leave empty words.
      if (Text::Trim(word).empty()) continue;
      auto v = Text::ParseFloat(word);
      if (!v) return false;
      numbers.push_back(*v);
    }
    if (numbers.size() != 2 && numbers.size() != 4) return false;
    CurveKey k{numbers[0], numbers[1]};
    if (numbers.size() == 4) {
      k.inTangent = numbers[2];
      k.outTangent = numbers[3];
    }
    keys.push_back(k);
  }
  out = KeyCurve(std::move(keys));
  return true;
}
