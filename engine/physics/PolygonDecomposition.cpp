/*
 * Cuts an outline into convex counter-clockwise pieces. DecomposePolygon first cleans the outline
 * and makes it counter-clockwise, because the later steps read the sign of Cross as a turn
 * direction. An outline without right turns goes straight to AddConvex; another must pass IsSimple
 * and be clipped to the end by ClipEars, otherwise its convex hull is used.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSamePointDistance = 1e-6f;

// Twice the signed area of the triangle o, p, q, positive when q lies left of the line from o to
// p: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  // j trails i and starts at the last point, so the closing edge is part of the sum.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area * 0.5f;
}

std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& outline) {
  std::vector<Vec2> out;
  for (Vec2 p : outline) {
    // A NaN would make the comparisons in the later steps false, so such points go first.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!out.empty() && (p - out.back()).Length() <= kSamePointDistance) continue;
    out.push_back(p);
  }
  while (out.size() > 1 && (out.front() - out.back()).Length() <= kSamePointDistance) out.pop_back();
  return out;
}

// Counter-clockwise outline: every turn is a left turn (straight runs allowed).
bool IsConvex(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
  return true;
}

// A convex counter-clockwise outline cut into fans of at most maxPoints corners sharing corner 0.
void AddConvex(const std::vector<Vec2>& p, int maxPoints, std::vector<std::vector<Vec2>>& out) {
  const size_t limit = static_cast<size_t>(std::max(3, maxPoints));
  if (p.size() <= limit) {
    out.push_back(p);
    return;
  }
  // Each fan starts at the last corner of the one before, so the two share an edge. Ten corners
  // with a limit of 8 give corners 0 to 7, then 0, 7, 8, 9.
  for (size_t start = 1; start + 1 < p.size(); start += limit - 2) {
    std::vector<Vec2> piece{p[0]};
    for (size_t i = start; i < p.size() && piece.size() < limit; ++i) piece.push_back(p[i]);
    out.push_back(std::move(piece));
  }
}

// No two edges that don't share a corner cross each other.
bool IsSimple(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  auto crosses = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // Strict signs: edges that only touch do not count as crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
  };
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (crosses(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  return true;
}

bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Ear clipping of a counter-clockwise outline; false when no ear is left (a self-crossing outline).
bool ClipEars(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& out) {
  while (p.size() > 3) {
    const size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or straight corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        // InTriangle counts the border as inside, so another corner at the same position as a, b
        // or c would wrongly block the ear.
        if (p[j] == a || p[j] == b || p[j] == c) continue;
        empty = !InTriangle(p[j], a, b, c);
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return false;
  }
  // A flat last triangle adds no piece, yet the clipping still counts as done.
  if (Cross(p[0], p[1], p[2]) > 0) out.push_back(p);
  return true;
}

// Monotone chain over points sorted by x, then y: the first loop builds the lower side, the second
// walks back along the upper. Needs at least one point, since p.size() - 1 would wrap.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
  std::sort(p.begin(), p.end(), [](Vec2 u, Vec2 v) { return u.x != v.x ? u.x < v.x : u.y < v.y; });
  std::vector<Vec2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // lower keeps this loop from popping corners of the finished lower side.
  for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The walk back ends on the starting point, so the repeated last entry is cut off.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

std::vector<std::vector<Vec2>> DecomposePolygon(const std::vector<Vec2>& outline, int maxPoints) {
  std::vector<std::vector<Vec2>> pieces;
  std::vector<Vec2> p = WithoutRepeats(outline);
  if (p.size() < 3) return pieces;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (IsConvex(p)) {
    AddConvex(p, maxPoints, pieces);
    return pieces;
  }
  if (IsSimple(p) && ClipEars(p, pieces)) return pieces;
  // ClipEars may have added triangles before it got stuck; left in, they would overlap the hull.
  pieces.clear();
  const std::vector<Vec2> hull = ConvexHull(p);
  if (hull.size() >= 3) AddConvex(hull, maxPoints, pieces);
  return pieces;
}

}  // namespace engine
