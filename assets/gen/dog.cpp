#include "dog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue.h"
#include "colours.h"
#include "draw.h"

namespace art {
namespace {

// What the dog is made of and wears.
namespace colours {
constexpr Material kFur = mat::kFur;
constexpr Material kFarFur = mat::kShadowedFur;  // the far legs, in shadow
constexpr Material kPatches = mat::kTan;
constexpr Material kNose{ink::kOutline, ink::kOutline};
// A near-black of its own, a shade off the outlines: the eye, whatever its shape.
constexpr Rgb kEye = platform::Mix(mat::kNavy.shade, ink::kOutline, 1, 2);
constexpr Rgb kNoseGlint = ink::kGrey152;
constexpr Rgb kMouth = mat::kRed.shade;
constexpr Rgb kTongue = mat::kPink.base;
constexpr Material kTongueOut = mat::kPink;
constexpr Material kCollar = mat::kRed;
constexpr Material kTag = mat::kOrange;
constexpr Material kStars = mat::kOrange;  // over his head when he is hit
}  // namespace colours

constexpr double kUpper = 9, kLower = 9;

struct Look {
  double line;   // outline width in pixels
  double shade;  // shade depth in pixels
};

// Paints the upper part, the lower part and the paw in that order, each over the end of the last.
// The lower angle is added to the upper one, so the lower part turns along with it.
void LegPart(cairo_t* cr, Vec hip, double upper, double lower, const Material& fur, const Look& k,
             double paws) {
  // 90 degrees points down, and taking `upper` away swings the leg towards +x, where the nose is.
  // With upper 14 and lower -22, the upper part points at 76 degrees, slightly forward, and the
  // lower at 98, slightly back.
  const Vec knee = hip + Polar(Deg(90 - upper), kUpper);
  const Vec foot = knee + Polar(Deg(90 - upper - lower), kLower);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, hip, knee, 4.6, 3.8); }, fur, k.line, k.shade);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, knee, foot, 3.8, 3.4); }, fur, k.line, k.shade);
  Paint(
      cr,
      [&](cairo_t* c) {
        // The paw sits a little ahead of the leg's end and tilts by half the leg's angle: for 14
        // and -22 that is 4 degrees instead of 8.
        EllipsePath(c, foot + Vec{1.6, 0.6}, 4.6 * paws, 3.0, Deg(-upper - lower) * 0.5);
      },
      fur, k.line, k.shade * 0.7);
}

void Head(cairo_t* cr, const DogPose& p, const Look& k) {
  const bool open = p.face == DogFace::kYap || p.face == DogFace::kYelp;
  // The lower jaw first, dropped when he barks.
  if (open) {
    cairo_save(cr);
    cairo_translate(cr, 8, 3);
    cairo_rotate(cr, Deg(p.face == DogFace::kYelp ? 34 : 26));
    Paint(
        cr,
        [](cairo_t* c) {
          EllipsePath(c, {7, 1}, 8, 3.6);
        },
        colours::kFur, k.line, k.shade * 0.6);
    Fill(
        cr,
        [](cairo_t* c) {
          EllipsePath(c, {8, -0.5}, 5, 1.8);
        },
        colours::kTongue);
    cairo_restore(cr);
    Fill(
        cr,
        [](cairo_t* c) {
          PolygonPath(c, {{7, 2}, {18, 3}, {17, 8}, {8, 7}});
        },
        colours::kMouth);
  }
  // Skull and muzzle as one shape.
  auto skull = [](cairo_t* c) {
    BlobPath(c,
             {{-10, -4},
              {-6, -11},
              {2, -12},
              {8, -8},
              {16, -4},
              {19, 1},
              {16, 5},
              {6, 6},
              {-4, 7},
              {-10, 3}},
             1.0);
  };
  Paint(cr, skull, colours::kFur, k.line, k.shade);
  // A tan patch over the eye.
  cairo_save(cr);
  cairo_new_path(cr);
  skull(cr);
  cairo_clip(cr);
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {2, -7}, 6, 5, 0.3);
      },
      colours::kPatches, 0, k.shade * 0.6);
  cairo_restore(cr);
  StrokeLine(cr, skull, ink::kOutline, k.line);
  // Nose and mouth.
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {17.5, -1.5}, 3.0, 2.4);
      },
      colours::kNose, 0, 0);
  Fill(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {16.8, -2.4}, 0.9);
      },
      colours::kNoseGlint);
  if (p.face == DogFace::kHappy || p.face == DogFace::kEager) {
    StrokeLine(
        cr,
        [](cairo_t* c) {
          CurvePath(c, {{9, 3.5}, {13, 5}, {16, 3}});
        },
        ink::kOutline, k.line * 0.8);
    if (p.face == DogFace::kEager) {
      Paint(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {11.5, 7}, 2.6, 3.6);
          },
          colours::kTongueOut, k.line * 0.7, 0);
    }
  }
  // The floppy ear, flying up and back when he jumps or is hurt, behind the eye.
  cairo_save(cr);
  cairo_translate(cr, -4, -9);
  cairo_rotate(cr, Deg(150 * p.ears));
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{-3, -1}, {3, -1}, {2, 7}, {-3, 11}, {-6, 6}}, 0.9);
      },
      colours::kPatches, k.line, k.shade * 0.6);
  cairo_restore(cr);
  // The eye, over the ear.
  switch (p.face) {
    case DogFace::kYelp:
      StrokeLine(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 0, -8);
            cairo_line_to(c, 4, -5.5);
            cairo_line_to(c, 0, -3);
          },
          colours::kEye, k.line * 0.9);
      break;
    case DogFace::kDead:
      StrokeLine(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, -1, -8);
            cairo_line_to(c, 4, -3);
            cairo_move_to(c, 4, -8);
            cairo_line_to(c, -1, -3);
          },
          colours::kEye, k.line * 0.9);
      break;
    default:
      Fill(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {2.5, -5.5}, 2.3, 2.9);
          },
          colours::kEye);
      Fill(
          cr,
          [](cairo_t* c) {
            CirclePath(c, {2, -6.6}, 0.9);
          },
          ink::kWhite);
      break;
  }
}

// The collar: a band round the neck from `a` to `b`, bowed out towards `bow` as the
// neck is round, its tag hanging at `tag`.
void Collar(cairo_t* cr, const Look& k, Vec a = {12.5, -12.5}, Vec bow = {18.5, -9},
            Vec b = {17, -2.5}, Vec tag = {18, -0.5}) {
  const auto band = [&](cairo_t* c) {
    constexpr int kSteps = 6;
    constexpr double kHalf = 2.0;
    std::vector<Vec> outer, inner;
    for (int i = 0; i <= kSteps; ++i) {
      const double t = double(i) / kSteps;
      const Vec at = a * ((1 - t) * (1 - t)) + bow * (2 * t * (1 - t)) + b * (t * t);
      const Vec along = (bow - a) * (2 * (1 - t)) + (b - bow) * (2 * t);
      const Vec n = Vec{-along.y, along.x} * (1.0 / std::max(1e-6, Length(along)));
      outer.push_back(at + n * kHalf);
      inner.push_back(at - n * kHalf);
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    BlobPath(c, outer, 0.5);
  };
  Paint(cr, band, colours::kCollar, k.line, 0.8);
  Paint(
      cr, [&](cairo_t* c) { CirclePath(c, tag, 2.0); }, colours::kTag, k.line * 0.8, 0.6);
}

}  // namespace

void DrawDog(cairo_t* cr, const DogPose& p) {
  const Look k{1.7, 2.0 * p.scale};
  cairo_save(cr);
  cairo_translate(cr, p.body.x, p.body.y);
  cairo_scale(cr, p.facing * p.scale, p.scale);
  if (p.lying) {
    // On his back, belly and paws up.
    cairo_scale(cr, 1, -1);
  }
  cairo_rotate(cr, Deg(-p.pitch));
  cairo_scale(cr, 1.0 / p.squash, p.squash);

  const Vec frontHip{12, 5}, backHip{-12, 4};
  const double spread = p.farSpread;
  // Far legs, then the tail.
  LegPart(cr, backHip + Vec{2, -1}, p.backUpper - spread, p.backLower, colours::kFarFur, k, 1.0);
  LegPart(cr, frontHip + Vec{-2, -1}, p.frontUpper + spread, p.frontLower, colours::kFarFur, k,
          1.0);
  cairo_save(cr);
  cairo_translate(cr, -18, -4);
  cairo_rotate(cr, Deg(180 + p.tail));
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {0, 0}, {14, 0}, 3.6, 2.0);
      },
      colours::kFur, k.line, k.shade * 0.5);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {10, 0}, {14, 0}, 2.6, 2.0);
      },
      colours::kPatches, k.line, 0);
  cairo_restore(cr);
  // The body with its big tan patch.
  auto body = [](cairo_t* c) {
    BlobPath(c,
             {{-21, -4},
              {-12, -11},
              {6, -11},
              {18, -8},
              {22, 1},
              {14, 10},
              {-4, 10},
              {-16, 9},
              {-22, 4}},
             1.0);
  };
  Paint(cr, body, colours::kFur, k.line, k.shade * 1.5);
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{-16, -12}, {-2, -14}, {4, -6}, {-4, 1}, {-14, 0}}, 1.0);
      },
      colours::kPatches, 0, k.shade);
  cairo_restore(cr);
  StrokeLine(cr, body, ink::kOutline, k.line);
  // Near legs.
  LegPart(cr, backHip, p.backUpper, p.backLower, colours::kFur, k, 1.0);
  LegPart(cr, frontHip, p.frontUpper, p.frontLower, colours::kFur, k, 1.0);
  // Head on its neck, the collar between.
  cairo_save(cr);
  if (p.lying) {
    // The head stays the right way up, flopped on the ground in front.
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, 20, -4);
    cairo_rotate(cr, Deg(-18));
  } else {
    cairo_translate(cr, 17, -9);
    cairo_rotate(cr, Deg(-p.head));
    cairo_translate(cr, 2, -6);
  }
  // Lying, the collar is round the neck behind his head, under it.
  if (p.lying) Collar(cr, k, {-10.5, -7}, {-12, -1}, {-9.5, 5}, {-8, 7.5});
  Head(cr, p, k);
  cairo_restore(cr);
  if (!p.lying) Collar(cr, k);
  cairo_restore(cr);
}

namespace {

// The pose and `extra` are captured by copy, because the job runs after the caller's variables are
// gone. `extra` draws over the dog in picture coordinates, since DrawDog restores the context.
PictureJob DogJob(const std::string& name, int w, int h, DogPose pose,
                  std::function<void(cairo_t*)> extra = {}) {
  return {name, w, h, true, [pose, extra](cairo_t* cr) {
            DrawDog(cr, pose);
            if (extra) extra(cr);
          }};
}

// Little strokes by his mouth: the bark, or stars over his head when he is hit.
void BarkLines(cairo_t* cr) {
  // Three strokes fan out at the picture's left edge, the side he faces.
  StrokeLine(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 6.5, 13);
        cairo_line_to(c, 3.5, 10);
        cairo_move_to(c, 6, 19);
        cairo_line_to(c, 3, 19);
        cairo_move_to(c, 6.5, 25);
        cairo_line_to(c, 3.5, 28);
      },
      ink::kOutline, 1.8);
}

void Star(cairo_t* cr, Vec at, double r) {
  Paint(
      cr,
      [&](cairo_t* c) {
        std::vector<Vec> pts;
        // Ten corners 36 degrees apart, the first straight up, alternate between tips and notches:
        // a radius of 5 puts the notches at 2.25.
        for (int i = 0; i < 10; ++i)
          pts.push_back(at + Polar(Deg(-90 + 36 * i), i % 2 == 0 ? r : r * 0.45));
        PolygonPath(c, pts);
      },
      colours::kStars, 1.4, 0);
}

}  // namespace

// The starting point of the other poses in play, so a change here carries over to any field they
// don't set themselves. Fields left out keep DogPose's defaults, such as facing left.
DogPose IdleDog() {
  DogPose idle;
  idle.body = {38, 37};
  idle.scale = 0.94;
  idle.tail = 30;
  idle.backUpper = 14;
  idle.backLower = -22;
  idle.frontUpper = -4;
  return idle;
}

DogPose DeadDog() {
  DogPose dead = IdleDog();
  dead.face = DogFace::kDead;
  dead.lying = true;
  dead.ears = 0.5;  // flopped back on the ground, off his eye
  dead.body = {39, 44};
  dead.tail = -20;
  dead.frontUpper = 12;
  dead.frontLower = 0;
  dead.backUpper = -12;
  dead.backLower = 0;
  return dead;
}

void AddDogPictures(std::vector<PictureJob>& jobs) {
  const DogPose idle = IdleDog();
  DogPose wag = idle;
  wag.tail = 70;
  wag.head = 4;
  wag.face = DogFace::kEager;
  jobs.push_back(DogJob("dog1.bmp", 72, 64, idle));
  jobs.push_back(DogJob("dog2.bmp", 72, 64, wag));
  DogPose yap = idle;
  yap.head = 16;
  yap.body = {41, 37};
  yap.face = DogFace::kYap;
  yap.tail = 55;
  yap.frontUpper = 10;
  yap.backUpper = -6;
  jobs.push_back(DogJob("dogyap.bmp", 72, 64, yap, BarkLines));
  DogPose hit = idle;
  hit.face = DogFace::kYelp;
  hit.head = 22;
  hit.ears = 0.8;
  hit.tail = -10;
  hit.squash = 0.95;
  hit.body = {39, 38};
  hit.scale = 0.88;
  jobs.push_back(DogJob("doghit.bmp", 72, 64, hit, [](cairo_t* cr) {
    Star(cr, {17, 9}, 5);
    Star(cr, {30, 7}, 3.6);
  }));
  jobs.push_back(DogJob("dogdead.bmp", 72, 64, DeadDog()));

  // The title screen's jump: crouch, spring, up, top, coming down. Its top stays under
  // the full-size title's lettering, which is drawn over him.
  struct Jump {
    double y, pitch, squash, fu, fl, bu, bl, ears, tail;
  };
  // y grows downward, so he is highest at 126.
  const Jump jumps[] = {
      {206, 0, 0.93, -30, 50, 30, -56, 0.1, 40},   // crouched to spring
      {170, 24, 1.1, 60, 10, -40, 0, 0.4, 10},     // springing up
      {147, 10, 1.04, 50, 40, -20, -30, 0.8, 30},  // rising
      {126, -4, 1.0, 30, 60, -10, -50, 1.0, 50},   // top of the jump, legs tucked
      {140, -14, 1.04, -10, 0, 30, 10, 0.6, 60},   // coming down, paws out for the landing
  };
  for (int n = 0; n < 5; ++n) {
    // Starts from the plain defaults and not from IdleDog, so a field not set below, such as
    // `head`, has DogPose's own value.
    DogPose d;
    d.scale = 1.8;
    // x stays at 82 in each frame, so the pictures carry only the up and down of the jump.
    d.body = {82, jumps[n].y};
    d.pitch = jumps[n].pitch;
    d.squash = jumps[n].squash;
    d.frontUpper = jumps[n].fu;
    d.frontLower = jumps[n].fl;
    d.backUpper = jumps[n].bu;
    d.backLower = jumps[n].bl;
    d.ears = jumps[n].ears;
    d.tail = jumps[n].tail;
    d.face = n == 0 ? DogFace::kEager : DogFace::kHappy;
    jobs.push_back(DogJob("dogjump" + std::to_string(n + 1) + ".bmp", 150, 250, d));
  }
}

}  // namespace art
