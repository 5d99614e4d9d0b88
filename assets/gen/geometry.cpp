#include "geometry.h"

#include <algorithm>

namespace art {

Vec Elbow(Vec root, Vec target, double upper, double lower, int bend) {
  const Vec d = target - root;
  const double reach = upper + lower;
  double dist = Length(d);
  const double toward = dist > 1e-9 ? AngleOf(d) : 0.0;
  dist = std::clamp(dist, std::abs(upper - lower) + 1e-6, reach);
  // Law of cosines for the angle between the limb's line and the upper bone.
  const double c = (upper * upper + dist * dist - lower * lower) / (2 * upper * dist);
  const double a = std::acos(std::clamp(c, -1.0, 1.0));
  return root + Polar(toward + bend * a, upper);
}

Vec Reach(Vec root, Vec target, double upper, double lower) {
  const Vec d = target - root;
  const double dist = Length(d);
  if (dist <= upper + lower || dist < 1e-9) return target;
  return root + d * ((upper + lower) / dist);
}

}  // namespace art
