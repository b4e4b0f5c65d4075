/*
 * Turns pictures written as functions of position into palette indices. The renderers call a
 * drawing once for each pixel; the drawing tests its shapes from front to back and the first hit
 * decides the index, so the order of the tests is the layering. Drawings keep no state between
 * calls, so one can be rendered at several sizes.
 */
#include "sample_art.h"

#include <cmath>

#include "sample_palette.h"

namespace samples {
namespace {

double Square(double x) {
  return x * x;
}

// Inside the ellipse of centre (cx, cy) and radii (rx, ry): a value below 1.
double Ellipse(double u, double v, double cx, double cy, double rx, double ry) {
  return Square((u - cx) / rx) + Square((v - cy) / ry);
}

// A lit ball: brighter toward the upper left.
int Lit(double u, double v, double cx, double cy, double r) {
  double d = std::sqrt(Square(u - (cx - r * 0.35)) + Square(v - (cy - r * 0.35))) / (r * 1.4);
  // Shade 14 at the highlight, which lies 0.35 r left of and above the centre; the centre itself
  // gets 9 and the lower-right rim 1. Farther out the value can go negative, which Shade clamps.
  return static_cast<int>(14 - 12 * d);
}

uint8_t FaceFeatures(double u, double v, Ramp eyes, uint8_t otherwise) {
  if (Ellipse(u, v, 0.35, 0.42, 0.09, 0.07) < 1 || Ellipse(u, v, 0.65, 0.42, 0.09, 0.07) < 1) {
    bool pupil =
        Ellipse(u, v, 0.35, 0.43, 0.04, 0.04) < 1 || Ellipse(u, v, 0.65, 0.43, 0.04, 0.04) < 1;
    return pupil ? Shade(kGrey, 1) : Shade(eyes, 13);
  }
  double mouth = Ellipse(u, v, 0.5, 0.66, 0.2, 0.1);
  // Only the lower half of the ellipse is drawn, which gives the mouth a flat top.
  if (mouth < 1 && v > 0.66) return Shade(kBlood, 8);
  return otherwise;
}

}  // namespace

std::vector<uint8_t> RenderRows(const Drawing& drawing, int width, int height) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Four pixels sample u at 0.125, 0.375, 0.625 and 0.875: never 0 or 1, so the tile numbers in
    // FloorTiles stay in 0 to 3.
    for (int x = 0; x < width; ++x) out.push_back(drawing((x + 0.5) / width, (y + 0.5) / height));
  }
  return out;
}

std::vector<uint8_t> RenderColumns(const Drawing& drawing, int width, int height) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(width) * height);
  for (int x = 0; x < width; ++x) {
    // Here y runs fastest: pixel (x, y) lands at x * height + y.
    for (int y = 0; y < height; ++y) out.push_back(drawing((x + 0.5) / width, (y + 0.5) / height));
  }
  return out;
}

Drawing TitleScreen() {
  return [](double u, double v) -> uint8_t {
    if (u < 0.03 || u > 0.97 || v < 0.04 || v > 0.96) return 0;  // black frame
    double hill = 0.68 + 0.07 * std::sin(u * 11) + 0.04 * std::sin(u * 29);
    if (v > hill) return Shade(kBrown, static_cast<int>(12 - (v - hill) * 40));
    if (Ellipse(u, v, 0.72, 0.3, 0.11, 0.16) < 1) return Shade(kGold, Lit(u, v, 0.72, 0.3, 0.12));
    return Shade(kSky, static_cast<int>(4 + v * 12));
  };
}

Drawing StatusFace() {
  return [](double u, double v) -> uint8_t {
    if (Ellipse(u, v, 0.5, 0.52, 0.42, 0.46) >= 1) return 0;
    if (v < 0.22) return Shade(kBrown, 5);  // hair
    return FaceFeatures(u, v, kGrey, Shade(kSkin, Lit(u, v, 0.5, 0.52, 0.45)));
  };
}

Drawing Imp(bool edited) {
  Ramp eyes = edited ? kGreen : kRed;
  // The ramp is captured by value, since the returned drawing outlives this call.
  return [eyes](double u, double v) -> uint8_t {
    // The last test slants the inner side: at v = 0.03 only u below 0.30 passes, while from v =
    // 0.09 down the full width does, so the horn tapers outward to its tip.
    bool hornLeft =
        u > 0.25 && u < 0.35 && v > 0.02 && v < 0.14 && (0.35 - u) * 1.2 > 0.14 - v - 0.05;
    bool hornRight =
        u > 0.65 && u < 0.75 && v > 0.02 && v < 0.14 && (u - 0.65) * 1.2 > 0.14 - v - 0.05;
    if (hornLeft || hornRight) return Shade(kGrey, 10);
    double head = Ellipse(u, v, 0.5, 0.2, 0.22, 0.14);
    if (head < 1) {
      // Stretches the head's box, 0.28 to 0.72 across and 0.06 to 0.34 down, to 0..1, the range in
      // which FaceFeatures places eyes and mouth.
      double fu = (u - 0.28) / 0.44, fv = (v - 0.06) / 0.28;
      return FaceFeatures(fu, fv, eyes, Shade(kBrown, Lit(u, v, 0.5, 0.2, 0.2)));
    }
    // The body starts at v = 0.28, above the chin at 0.34, so the head has to be tested first; in
    // turn the body hides the tops of the legs.
    if (Ellipse(u, v, 0.5, 0.56, 0.36, 0.28) < 1)
      return Shade(kBrown, Lit(u, v, 0.5, 0.56, 0.34) - 2);
    bool leg = v > 0.78 && ((u > 0.3 && u < 0.42) || (u > 0.58 && u < 0.7));
    if (leg) return Shade(kBrown, 4);
    return 0;
  };
}

Drawing ImpSide() {
  return [](double u, double v) -> uint8_t {
    if (Ellipse(u, v, 0.32, 0.2, 0.18, 0.14) < 1) {
      if (Ellipse(u, v, 0.22, 0.18, 0.04, 0.04) < 1) return Shade(kRed, 13);  // eye, facing left
      return Shade(kBrown, Lit(u, v, 0.32, 0.2, 0.18));
    }
    if (Ellipse(u, v, 0.55, 0.55, 0.3, 0.28) < 1)
      return Shade(kBrown, Lit(u, v, 0.55, 0.55, 0.3) - 2);
    if (v > 0.35 && v < 0.45 && u > 0.05 && u < 0.4) return Shade(kBrown, 7);  // arm reaching left
    if (v > 0.78 && u > 0.45 && u < 0.65) return Shade(kBrown, 4);
    return 0;
  };
}

Drawing SoulSphere() {
  return [](double u, double v) -> uint8_t {
    double r = std::sqrt(Square(u - 0.5) + Square(v - 0.5));
    if (r > 0.48) return 0;
    // The ring dims outward, from 15 at its inner edge to 5 at radius 0.48.
    if (r > 0.36) return Shade(kBlue, static_cast<int>(15 - (r - 0.36) * 80));
    double fu = (u - 0.18) / 0.64, fv = (v - 0.18) / 0.64;
    return FaceFeatures(fu, fv, kCyan, Shade(kCyan, static_cast<int>(4 + (0.36 - r) * 25)));
  };
}

Drawing Medikit() {
  return [](double u, double v) -> uint8_t {
    if (u < 0.04 || u > 0.96 || v < 0.06 || v > 0.94) return 0;
    bool cross = (std::abs(u - 0.5) < 0.1 && std::abs(v - 0.5) < 0.3) ||
                 (std::abs(u - 0.5) < 0.25 && std::abs(v - 0.5) < 0.12);
    if (cross) return Shade(kRed, 11);
    bool edge = u < 0.1 || u > 0.9 || v < 0.16 || v > 0.84;
    return Shade(kGrey, edge ? 9 : 14);
  };
}

Drawing TechWall(bool edited) {
  Ramp light = edited ? kBlue : kGreen;
  return [light](double u, double v) -> uint8_t {
    // Four panels down the wall: v = 0.6 gives 2.4, which is 0.4 of the way down the third.
    double panel = std::fmod(v * 4, 1.0);
    if (panel < 0.04) return Shade(kGrey, 3);  // seam between panels
    if (std::abs(u - 0.5) < 0.06 && panel > 0.3 && panel < 0.7) {
      return Shade(light, static_cast<int>(15 - std::abs(u - 0.5) * 120));
    }
    if (u < 0.05 || u > 0.95) return Shade(kGrey, 5);
    return Shade(kGrey, static_cast<int>(11 - panel * 5));  // lit from above
  };
}

Drawing FloorTiles(bool edited) {
  Ramp dark = edited ? kPurple : kBrown, light = edited ? kPink : kOlive;
  return [dark, light](double u, double v) -> uint8_t {
    int tx = static_cast<int>(u * 4), ty = static_cast<int>(v * 4);
    double fu = u * 4 - tx, fv = v * 4 - ty;
    Ramp ramp = (tx + ty) % 2 ? dark : light;
    // Tested before the dark edge, so the lit one takes the top-right and bottom-left corners.
    if (fu < 0.08 || fv < 0.08) return Shade(ramp, 13);  // bevel, lit edge
    if (fu > 0.92 || fv > 0.92) return Shade(ramp, 3);
    return Shade(ramp, static_cast<int>(9 - (fu + fv) * 2));
  };
}

}  // namespace samples
