// Points, angles and the two-bone reach that places elbows and knees.
#pragma once

#include <cmath>

namespace art {

constexpr double kPi = 3.14159265358979323846;

constexpr double Deg(double degrees) {
  return degrees * kPi / 180.0;
}

struct Vec {
  double x = 0;
  double y = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vec operator*(Vec a, double k) {
  return {a.x * k, a.y * k};
}
inline double Length(Vec a) {
  return std::hypot(a.x, a.y);
}
inline Vec Lerp(Vec a, Vec b, double t) {
  return a + (b - a) * t;
}
// The unit vector at `angle` radians, y downward: 0 points right, kPi / 2 down.
inline Vec Polar(double angle, double length = 1.0) {
  return {std::cos(angle) * length, std::sin(angle) * length};
}
inline double AngleOf(Vec a) {
  return std::atan2(a.y, a.x);
}
inline Vec Rotate(Vec a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// The middle joint of a two-bone limb from `root` towards `target`, the bones being
// `upper` and `lower` long. `bend` +1 or -1 picks the side the joint bends to (seen
// with the limb pointing right, +1 bends it downward). A target out of reach gives a
// straight limb pointing at it; one too close, the joint folded as far as it goes.
Vec Elbow(Vec root, Vec target, double upper, double lower, int bend);

// Where a straight two-bone limb from `root` ends when it reaches for `target`: the
// target itself if in reach, else the nearest point the limb can touch.
Vec Reach(Vec root, Vec target, double upper, double lower);

}  // namespace art

namespace art {

// A body part's own frame: its `origin` in the picture, turned by `angle` radians and,
// for a figure facing left, mirrored (`facing` -1). Shapes are designed facing right.
struct Frame {
  Vec origin;
  double angle = 0;
  double facing = 1;

  Vec operator()(Vec local) const {
    const Vec r = Rotate(local, angle);
    return origin + Vec{r.x * facing, r.y};
  }
};

}  // namespace art
