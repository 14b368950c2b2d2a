#include "ui/images/background_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/images/periodic_noise.h"

namespace holdem::ui::images {

namespace {

constexpr QSize kCasinoSize(60, 60);
constexpr QSize kPatternSize(140, 110);

struct Colour {
  double r, g, b;
};

Colour mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(const Colour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }

QRgb toRgb(const Colour& c) {
  const auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
  return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double fraction(double x) { return x - std::floor(x); }

double smoothstep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Calls shade(x, y) at the centre of every device pixel, in logical coordinates of the tile.
template <class Shader>
QImage shadeEachPixel(QSize device, QSize logical, const Shader& shade) {
  QImage image(device, QImage::Format_RGB32);
  if (image.isNull()) return image;  // too large for memory: the caller falls back
  const double sx = static_cast<double>(logical.width()) / device.width();
  const double sy = static_cast<double>(logical.height()) / device.height();
  for (int py = 0; py < device.height(); ++py) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
    const double y = (py + 0.5) * sy;
    for (int px = 0; px < device.width(); ++px) line[px] = toRgb(shade((px + 0.5) * sx, y));
  }
  return image;
}

// --- Casino: green felt with fine fibres over a faint mottling ---------------------------------

QImage casino(QSize device) {
  const Colour felt{20, 108, 52};
  const FractalNoise mottling(0xFE17u, 3, 3, 3);
  const FractalNoise fibres(0xF1B2u, 30, 30, 2);
  const PeriodicNoise grain(0x6A1Eu, 120, 120);
  const double w = kCasinoSize.width();
  const double h = kCasinoSize.height();
  return shadeEachPixel(device, kCasinoSize, [&](double x, double y) {
    const double u = x / w;
    const double v = y / h;
    const double light = 1.0 + 0.10 * (mottling.at(u, v) - 0.5) + 0.26 * (fibres.at(u, v) - 0.5) +
                         0.12 * (grain.at(u, v) - 0.5);
    return scaled(felt, light);
  });
}

// --- Bricks: courses of grey slate shingles, each course overlapping the one below -------------

constexpr int kCourses = 5;
constexpr double kCourseHeight = 110.0 / kCourses;
constexpr int kShinglesPerCourse = 5;
constexpr double kShingleCorner = 3.5;  // radius of a shingle's rounded lower corners

struct Course {
  double offset;                                     // shift of the joints along the course
  std::array<double, kShinglesPerCourse + 1> joint;  // joints, ascending, last = first + 140
  std::array<double, kShinglesPerCourse> tone;       // brightness of each shingle
};

std::array<Course, kCourses> makeCourses() {
  PictureRandom random(0x5B1Au);
  std::array<Course, kCourses> courses{};
  const double width = kPatternSize.width();
  const double pitch = width / kShinglesPerCourse;
  for (int c = 0; c < kCourses; ++c) {
    Course& course = courses[static_cast<std::size_t>(c)];
    // Half a shingle between neighbouring courses, give or take, so joints never line up.
    course.offset = pitch * (0.5 * c + 0.3 * (random.uniform() - 0.5));
    for (int k = 0; k < kShinglesPerCourse; ++k) {
      const double jitter = k == 0 ? 0.0 : 0.35 * pitch * (random.uniform() - 0.5);
      course.joint[static_cast<std::size_t>(k)] = k * pitch + jitter;
      course.tone[static_cast<std::size_t>(k)] = 0.86 + 0.24 * random.uniform();
    }
    course.joint[kShinglesPerCourse] = width;
  }
  return courses;
}

QImage bricks(QSize device) {
  const std::array<Course, kCourses> courses = makeCourses();
  const Colour slate{90, 94, 101};  // dark enough for the white labels to read on it
  const Colour gap{38, 40, 44};
  const FractalNoise surface(0x51A7u, 7, 11, 4);
  const FractalNoise streaks(0x57EAu, 4, 55, 2);
  const double w = kPatternSize.width();
  const double h = kPatternSize.height();
  return shadeEachPixel(device, kPatternSize, [&](double x, double y) {
    // Which course and which shingle the pixel lies on.
    const int c = std::min(static_cast<int>(y / kCourseHeight), kCourses - 1);
    const Course& course = courses[static_cast<std::size_t>(c)];
    const double local = y - c * kCourseHeight;  // 0 at the top of the course
    const double along = x - course.offset - w * std::floor((x - course.offset) / w);
    int k = 0;
    while (k + 1 < kShinglesPerCourse && along >= course.joint[static_cast<std::size_t>(k + 1)]) {
      ++k;
    }
    const double toJoint = std::min(along - course.joint[static_cast<std::size_t>(k)],
                                    course.joint[static_cast<std::size_t>(k + 1)] - along);

    // The slate itself: its own tone, a rough surface and faint streaks.
    const double u = x / w;
    const double v = y / h;
    double light = course.tone[static_cast<std::size_t>(k)] *
                   (1.0 + 0.22 * (surface.at(u, v) - 0.5) + 0.10 * (streaks.at(u, v) - 0.5));
    // Light from above: a bright lower edge, then the shadow it casts on the next course.
    light *= 1.0 + 0.18 * smoothstep(kCourseHeight - 3.0, kCourseHeight - 1.0, local);
    light *= 0.55 + 0.45 * smoothstep(0.0, 4.0, local);
    Colour colour = scaled(slate, light);
    // The dark joints between shingles and under each course; the lower corners of a
    // shingle are rounded off, showing the shadowed course beneath.
    const double toBottom = kCourseHeight - local;
    double edge = std::min(toJoint, toBottom);
    if (toJoint < kShingleCorner && toBottom < kShingleCorner) {
      edge = kShingleCorner - std::hypot(kShingleCorner - toJoint, kShingleCorner - toBottom);
    }
    const double joint = 1.0 - smoothstep(0.25, 0.85, edge);
    return mix(colour, gap, joint);
  });
}

// --- Navy: dark blue cloth in a two-over-two twill ----------------------------------------------

constexpr int kWarpThreads = 56;  // across 140; a multiple of the twill repeat
constexpr int kWeftThreads = 44;  // down 110
constexpr int kTwillRepeat = 4;

QImage navy(QSize device) {
  const Colour warp{30, 44, 92};
  const Colour weft{40, 56, 112};
  const FractalNoise cloth(0xA7E1u, 5, 4, 3);
  const PeriodicNoise warpThickness(0x7A1Fu, kWarpThreads, 1);
  const PeriodicNoise weftThickness(0x3E7Fu, 1, kWeftThreads);
  const PeriodicNoise fuzz(0xF022u, 140, 110);
  const double w = kPatternSize.width();
  const double h = kPatternSize.height();
  // The weave is averaged over 2 x 2 samples per pixel; its threads are only 2.5 pixels wide.
  constexpr int kSamples = 2;
  const double stepX = w / device.width() / kSamples;
  const double stepY = h / device.height() / kSamples;
  return shadeEachPixel(device, kPatternSize, [&](double x, double y) {
    double weave = 0.0;
    bool warpOnTop = false;
    for (int sy = 0; sy < kSamples; ++sy) {
      for (int sx = 0; sx < kSamples; ++sx) {
        const double gx = (x + (sx - 0.5 * (kSamples - 1)) * stepX) / w * kWarpThreads;
        const double gy = (y + (sy - 0.5 * (kSamples - 1)) * stepY) / h * kWeftThreads;
        const int i = static_cast<int>(std::floor(gx));
        const int j = static_cast<int>(std::floor(gy));
        const int phase = (((i + j) % kTwillRepeat) + kTwillRepeat) % kTwillRepeat;
        warpOnTop = phase < kTwillRepeat / 2;
        // A thread is rounded: bright along its middle, dark at its edges (a parabola).
        const double across = warpOnTop ? fraction(gx) : fraction(gy);
        weave += 0.55 + 1.8 * across * (1.0 - across);
      }
    }
    weave /= kSamples * kSamples;
    const double u = x / w;
    const double v = y / h;
    const double thread = warpOnTop ? warpThickness.at(u, v) : weftThickness.at(u, v);
    const double light = weave * (1.0 + 0.16 * (cloth.at(u, v) - 0.5) + 0.14 * (thread - 0.5) +
                                  0.10 * (fuzz.at(u, v) - 0.5));
    return scaled(warpOnTop ? warp : weft, light);
  });
}

// --- Wood: four planks of grained wood with their end joints ------------------------------------

constexpr int kPlanks = 4;
constexpr double kPlankHeight = 110.0 / kPlanks;

QImage wood(QSize device) {
  const Colour light{186, 128, 74};
  const Colour dark{122, 74, 38};
  const Colour seam{52, 30, 16};
  const FractalNoise warp(0x900Du, 2, 5, 3);
  const FractalNoise fibres(0xF1BEu, 4, 110, 2);
  PictureRandom random(0x91A4u);
  struct Plank {
    double joint, rings, phase, tone;
  };
  std::array<Plank, kPlanks> planks{};
  for (Plank& plank : planks) {
    plank = {random.uniform() * kPatternSize.width(), 7.0 + random.below(5), random.uniform(),
             0.90 + 0.16 * random.uniform()};
  }
  const double w = kPatternSize.width();
  const double h = kPatternSize.height();
  return shadeEachPixel(device, kPatternSize, [&](double x, double y) {
    const int k = std::min(static_cast<int>(y / kPlankHeight), kPlanks - 1);
    const Plank& plank = planks[static_cast<std::size_t>(k)];
    const double local = y - k * kPlankHeight;
    // Along the board from its end joint: the grain drifts along it, so the two boards meeting
    // at a joint do not continue each other's lines.
    const double along = x - plank.joint - w * std::floor((x - plank.joint) / w);
    const double u = x / w;
    const double v = y / h;
    const double ring = fraction(plank.rings * local / kPlankHeight + plank.phase +
                                 1.6 * warp.at(u, v) + 0.45 * along / w +
                                 0.25 * std::sin(2.0 * std::numbers::pi * u + plank.phase * 6.0));
    // Late wood is a narrow dark band at the end of each ring.
    const double late = smoothstep(0.6, 0.88, ring) * (1.0 - smoothstep(0.88, 1.0, ring));
    Colour colour = mix(light, dark, 0.25 + 0.65 * late);
    colour = scaled(colour, plank.tone * (1.0 + 0.24 * (fibres.at(u, v) - 0.5)));
    // The seams: a dark gap under each plank and at its end joint, with a soft edge.
    const double toJoint = std::min(along, w - along);
    const double edge = std::max({1.0 - smoothstep(0.2, 0.9, local),
                                  1.0 - smoothstep(0.2, 0.7, kPlankHeight - local),
                                  1.0 - smoothstep(0.3, 0.9, toJoint)});
    return mix(colour, seam, 0.85 * edge);
  });
}

}  // namespace

int tileFor(int backgroundIndex) {
  return (backgroundIndex >= 0 && backgroundIndex < kTileCount) ? backgroundIndex : Casino;
}

QSize tileLogicalSize(int tile) { return tile == Casino ? kCasinoSize : kPatternSize; }

QImage renderTile(int tile, QSize deviceSize) {
  switch (tile) {
    case Bricks:
      return bricks(deviceSize);
    case Navy:
      return navy(deviceSize);
    case Wood:
      return wood(deviceSize);
    default:
      return casino(deviceSize);
  }
}

}  // namespace holdem::ui::images
