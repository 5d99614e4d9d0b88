/*
 * Builds the boy's pictures in two stages: pose builders fill in a BoyPose, and DrawBoy turns it
 * into cairo calls. AddBoyPictures queues each pose inside a drawing function, so nothing is
 * painted until that job's draw runs. DrawBoy places the torso from the hip, hangs the shoulders,
 * hip joints and head on it, and bends the limbs towards hands and feet given in picture
 * coordinates. The parts share only the cairo context, so depth is purely the order of the calls,
 * and each part that moves the origin restores it before the next one.
 */
#include "boy.h"

#include <algorithm>
#include <string>

#include "catalogue.h"
#include "colours.h"
#include "draw.h"
#include "props.h"

namespace art {
namespace {

// What the boy is made of and wears.
namespace colours {
constexpr Material kSkin = mat::kSkin;
constexpr Material kHair = mat::kGinger;  // and freckles
constexpr Material kCap = mat::kRed;
constexpr Material kShirt = mat::kYellow;
constexpr Material kStripe = mat::kBlue;  // across his shirt
constexpr Material kShorts = mat::kTeal;
constexpr Material kShoes = mat::kWhite;
constexpr Material kShoeStripe = mat::kRed;
constexpr Rgb kLaces = mat::kBlue.base;
constexpr Material kEyes = mat::kWhite;  // and teeth
constexpr Material kCheeks = mat::kPink;
// Base and shade are the same colour, so the inside of the mouth stays flat however it is painted.
constexpr Material kMouth{mat::kRed.shade, mat::kRed.shade};
constexpr Rgb kTongue = mat::kPink.base;
constexpr Material kTear = mat::kBlue;
}  // namespace colours

constexpr double kLine = 2.2;
// Used both as the horizontal mirror and, cast to int, as the side on which knees and elbows bend,
// so it must be 1 or -1. In the mirrored parts local +x is his front. The hands, feet and forks in
// the poses are absolute picture positions, so changing this alone would not turn him round.
constexpr double kFacing = -1;  // he faces left
// Limb lengths in pixels. They also cap the reach: 27 + 26 = 53 from hip joint to ankle, 30 + 29 =
// 59 from shoulder to wrist. In the default pose the front hip joint is at (109, 140) and the
// ankle at (94, 187), about 49 apart, so the knee stays slightly bent.
constexpr double kThigh = 27, kShin = 26;
constexpr double kUpperArm = 30, kForearm = 29;

// Draws the shoe around the ankle as origin, with the toes towards local +x. The angle is negated
// because cairo's positive turn runs clockwise with y down, which would push the toes into the
// ground instead of lifting them.
void Sneaker(cairo_t* cr, Vec ankle, double toe) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_scale(cr, kFacing, 1);
  cairo_rotate(cr, -Deg(toe));
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{-8, -6}, {5, -6}, {14, -1}, {19, 5}, {17, 9}, {-9, 9}, {-10, 2}}, 0.8);
      },
      colours::kShoes, kLine, 2.5);
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, -10, 7, 29, 4.5, 2); }, colours::kShoeStripe, kLine, 0);
  StrokeLine(
      cr,
      [](cairo_t* c) {
        CurvePath(c, {{-3, -4}, {4, 0}, {10, 4}});
      },
      colours::kLaces, 2.2);
  cairo_restore(cr);
}

// Solves the knee and the foot from the same two lengths, so that thigh, shin and shoe meet even
// when the ankle asked for is out of reach. Painted from the shoe upwards: the shin covers the top
// of the shoe, and the shorts cover the top four fifths of the thigh and its joint.
void Leg(cairo_t* cr, Vec hipJoint, Vec ankle, double toe) {
  const Vec knee = Elbow(hipJoint, ankle, kThigh, kShin, static_cast<int>(-kFacing));
  const Vec foot = Reach(hipJoint, ankle, kThigh, kShin);
  Sneaker(cr, foot, toe);
  // Shin with its white sock, then the thigh in the shorts' leg.
  Paint(
      cr,
      [&](cairo_t* c) {
        CapsulePath(c, knee, foot + Vec{0, -3}, 6.5, 5.5);
      },
      colours::kSkin, kLine, 2);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, hipJoint, Lerp(hipJoint, knee, 0.8), 10, 9); },
      colours::kShorts, kLine, 3);
}

// Bends the opposite way to the leg, hence the other sign. The fist is left out on purpose of
// layering: DrawBoy paints it separately, so that the slingshot can lie over the arm and under the
// fingers. The sleeve comes last to cover the shoulder end and half of the upper arm.
void Arm(cairo_t* cr, Vec shoulder, Vec hand) {
  const Vec elbow = Elbow(shoulder, hand, kUpperArm, kForearm, static_cast<int>(kFacing));
  const Vec wrist = Reach(shoulder, hand, kUpperArm, kForearm);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, shoulder, elbow, 6.2, 5.4); }, colours::kSkin, kLine, 2);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, elbow, wrist, 5.4, 4.8); }, colours::kSkin, kLine, 2);
  // The short sleeve.
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, shoulder, Lerp(shoulder, elbow, 0.5), 8.5, 7.5); },
      colours::kShirt, kLine, 2.5);
}

void Fist(cairo_t* cr, Vec at) {
  Paint(
      cr, [&](cairo_t* c) { CirclePath(c, at, 6.5); }, colours::kSkin, kLine, 2);
}

// Applies the frame in the order move, mirror, turn. Mirroring before the turn is what makes a
// positive angle lean him to the left, the way he faces.
void Torso(cairo_t* cr, const Frame& f) {
  cairo_save(cr);
  cairo_translate(cr, f.origin.x, f.origin.y);
  cairo_scale(cr, f.facing, 1);
  cairo_rotate(cr, f.angle);
  // One outline serves three times: filled, as the clip, and stroked again at the end. Editing its
  // points therefore keeps the stripe and the waistband fitted to the shirt.
  auto shirt = [](cairo_t* c) {
    BlobPath(c, {{-17, 2},
                 {0, 5},
                 {17, 2},
                 {20, -20},
                 {17, -40},
                 {8, -48},
                 {-8, -48},
                 {-18, -40},
                 {-20, -18}});
  };
  Paint(cr, shirt, colours::kShirt, kLine, 4);
  cairo_save(cr);
  // cairo_save does not cover the current path, so anything left in it would join the clip. The
  // two bands below run from -30 to 30, well past the shirt's 20 on either side, and rely on this
  // clip to be trimmed.
  cairo_new_path(cr);
  shirt(cr);
  cairo_clip(cr);
  // A blue stripe across the shirt, and the shorts' waistband.
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c, {{-30, -30}, {30, -30}, {30, -22}, {-30, -22}});
      },
      colours::kStripe, kLine * 0.7, 1.5);
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c, {{-30, -8}, {30, -8}, {30, 20}, {-30, 20}});
      },
      colours::kShorts, kLine, 3);
  cairo_restore(cr);
  // The bands were painted over the inner half of the shirt's outline, so it is stroked again once
  // the clip is gone.
  StrokeLine(cr, shirt, ink::kOutline, kLine);
  cairo_restore(cr);
}

// Joy and crying replace the eye with a single arc and return early. With y down, 200 to 340
// degrees is the upper part of the circle, an arch, and 20 to 160 the lower part, a lid shut
// downwards. The other faces get a white, a pupil and a glint, in that order.
void Eye(cairo_t* cr, Vec at, BoyFace face) {
  switch (face) {
    case BoyFace::kJoy:
      StrokeLine(
          cr, [&](cairo_t* c) { cairo_arc(c, at.x, at.y + 2, 4.5, Deg(200), Deg(340)); },
          ink::kOutline, 2.4);
      return;
    case BoyFace::kCry:
      StrokeLine(
          cr, [&](cairo_t* c) { cairo_arc(c, at.x, at.y - 1, 4.5, Deg(20), Deg(160)); },
          ink::kOutline, 2.4);
      return;
    default:
      break;
  }
  const double ry = face == BoyFace::kShock ? 7 : 6;
  Paint(
      cr, [&](cairo_t* c) { EllipsePath(c, at, 5, ry); }, colours::kEyes, 1.8, 0);
  // An offset in the head's mirrored frame, so positive x looks ahead of him; the sad look is
  // mostly downwards.
  const Vec look = face == BoyFace::kSad ? Vec{1.2, 2.5} : Vec{1.8, 0.5};
  Fill(
      cr, [&](cairo_t* c) { CirclePath(c, at + look, 2.6); }, ink::kOutline);
  Fill(
      cr,
      [&](cairo_t* c) {
        CirclePath(c, at + look + Vec{-0.8, -1.2}, 0.9);
      },
      ink::kWhite);
  if (face == BoyFace::kFocus) {
    // Narrowed for aiming: the lid comes half down.
    cairo_save(cr);
    cairo_new_path(cr);
    // Slightly larger than the eye, 5.5 by 7 against 5 by 6, so the skin-coloured lid also covers
    // the upper outline. The rectangle ends 1 pixel above the eye's centre and leaves the lower
    // part of the pupil showing.
    EllipsePath(cr, at, 5.5, ry + 1);
    cairo_clip(cr);
    Fill(
        cr, [&](cairo_t* c) { cairo_rectangle(c, at.x - 8, at.y - 10, 16, 9); },
        colours::kSkin.base);
    cairo_restore(cr);
    StrokeLine(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, at.x - 5.5, at.y - 0.5);
          cairo_line_to(c, at.x + 5.5, at.y - 1.5);
        },
        ink::kOutline, 2.2);
  }
}

// Paints neck, face, hair, ear, features and finally the cap, which hides the top of the hair and
// skull. The origin is the base of the neck, so the head turns about that point and everything on
// it, the eye included, is placed in the same mirrored frame.
void Head(cairo_t* cr, const Frame& f, BoyFace face) {
  cairo_save(cr);
  cairo_translate(cr, f.origin.x, f.origin.y);
  cairo_scale(cr, f.facing, 1);
  cairo_rotate(cr, f.angle);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {0, 2}, {1, -8}, 6.5, 6.5);
      },
      colours::kSkin, kLine, 2);
  auto head = [](cairo_t* c) {
    BlobPath(c, {{-20, -40},
                 {0, -52},
                 {20, -44},
                 {27, -26},
                 {24, -10},
                 {12, -1},
                 {-6, -2},
                 {-20, -12},
                 {-25, -28}});
  };
  Paint(cr, head, colours::kSkin, kLine, 3.5);
  // Ginger hair sticking out under the cap at the back and over the ear.
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(
            c, {{-24, -36}, {-14, -34}, {-10, -26}, {-18, -18}, {-27, -14}, {-24, -22}, {-29, -26}},
            0.9);
      },
      colours::kHair, kLine, 2);
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {-7, -21}, 4, 5.5);
      },
      colours::kSkin, kLine, 1.5);
  Eye(cr, {15, -27}, face);
  // Brows.
  const bool worried = face == BoyFace::kSad || face == BoyFace::kCry || face == BoyFace::kShock;
  StrokeLine(
      cr,
      [&](cairo_t* c) {
        if (worried) {
          cairo_move_to(c, 5, -38);
          cairo_line_to(c, 14, -40);
          cairo_move_to(c, 18, -40);
          cairo_line_to(c, 24, -37);
        } else if (face == BoyFace::kFocus) {
          cairo_move_to(c, 4, -38);
          cairo_line_to(c, 14, -35);
          cairo_move_to(c, 18, -35);
          cairo_line_to(c, 25, -37);
        } else {
          cairo_move_to(c, 5, -38);
          cairo_curve_to(c, 8, -41, 12, -41, 15, -39);
          cairo_move_to(c, 18, -39);
          cairo_line_to(c, 24, -39);
        }
      },
      colours::kHair.shade, 2.6);
  // Freckles and a round nose.
  for (Vec d : {Vec{6, -19}, Vec{10, -17}, Vec{13, -20}, Vec{22, -18}}) {
    Fill(
        cr, [&](cairo_t* c) { CirclePath(c, d, 1.0); }, colours::kHair.base);
  }
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {27, -20}, 4, 3.6);
      },
      colours::kSkin, kLine, 1.5);
  // The mouth.
  switch (face) {
    case BoyFace::kFocus:
      StrokeLine(
          cr,
          [](cairo_t* c) {
            CurvePath(c, {{13, -10}, {18, -9}, {22, -11}});
          },
          ink::kOutline, 2);
      Paint(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {21, -8}, 3, 2.4, 0.4);
          },
          colours::kCheeks, 1.5, 0);
      break;
    case BoyFace::kGrin:
      Paint(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 11, -12);
            cairo_curve_to(c, 14, -4, 22, -4, 24, -11);
            cairo_close_path(c);
          },
          colours::kEyes, 1.8, 0);
      break;
    case BoyFace::kJoy:
      Paint(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 9, -13);
            cairo_curve_to(c, 12, 0, 24, 0, 25, -12);
            cairo_close_path(c);
          },
          colours::kMouth, 1.8, 0);
      Fill(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {17, -5.5}, 4.5, 2.2);
          },
          colours::kTongue);
      break;
    case BoyFace::kShock:
      Paint(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {18, -9}, 3.5, 4.5);
          },
          colours::kMouth, 1.8, 0);
      break;
    default:  // sad or crying: a wobbly frown
      StrokeLine(
          cr,
          [](cairo_t* c) {
            CurvePath(c, {{12, -7}, {17, -11}, {23, -8}});
          },
          ink::kOutline, 2.2);
      break;
  }
  if (face == BoyFace::kCry) {
    Paint(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 10, -24);
          cairo_curve_to(c, 6, -16, 6, -12, 9, -11);
          cairo_curve_to(c, 13, -12, 13, -17, 10, -24);
          cairo_close_path(c);
        },
        colours::kTear, 1.4, 0);
  }
  // The cap, worn backwards: the crown over his head, the peak sticking out behind.
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {-12, -38}, {-34, -33}, 3.6, 3.2);
      },
      colours::kCap, kLine, 1.5);
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{-22, -36}, {-18, -48}, {0, -56}, {18, -50}, {24, -38}, {0, -40}});
      },
      colours::kCap, kLine, 3);
  Fill(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {0, -55.5}, 2.2);
      },
      colours::kCap.shade);
  cairo_restore(cr);
}

// The slingshot in the fist, from where the arm really reaches (at the top aim the
// hand is asked for further than the arm goes) to the fork where the rock leaves.
SlingshotShape SlingshotAt(const BoyPose& p, Vec fist) {
  const Vec up = p.fork - fist;
  // The floor on the length avoids dividing by zero when fist and fork coincide; the direction is
  // then zero and the first point is simply the fist.
  const Vec u = up * (1.0 / std::max(1e-6, Length(up)));
  return {fist + u * 1.0, p.fork};
}

}  // namespace

// Works out all joints before painting, because the slingshot needs the front fist's real
// position. The jump shifts the whole context, so hands and feet rise with the body and a pose
// need not adjust them for it.
void DrawBoy(cairo_t* cr, const BoyPose& p) {
  cairo_save(cr);
  cairo_translate(cr, 0, -p.jump);
  const Frame torso{p.hip, Deg(p.lean), kFacing};
  const Vec shoulderFront = torso({6, -40});
  const Vec shoulderBack = torso({-7, -41});
  // The nod is added to the lean, so it is relative to the body. Aiming high, a lean of -6 and a
  // nod of 9 leave the head only 3 degrees forward.
  const Frame head{torso({0, -47}), Deg(p.lean + p.nod), kFacing};
  const Vec fistFront = Reach(shoulderFront, p.handFront, kUpperArm, kForearm);
  const SlingshotShape sling = SlingshotAt(p, fistFront);
  Vec pouch = p.handBack;
  // With the bands slack the pouch ignores the back hand and hangs 8 pixels left of and below the
  // midpoint between the prong tips.
  if (!p.pulled) {
    Vec a, b;
    ProngTips(sling, a, b);
    pouch = Lerp(a, b, 0.5) + Vec{-8, 8};
  }

  // Far side first: the back leg and arm.
  Leg(cr, torso({-7, -2}), p.footBack, p.toeBack);
  Arm(cr, shoulderBack, p.handBack);
  Leg(cr, torso({7, -2}), p.footFront, p.toeFront);
  Torso(cr, torso);
  Head(cr, head, p.face);
  // The bands go over the face but under the back fist, which then closes on the pouch. Below, the
  // frame goes over the front arm and under the front fist in the same way. A rock shows only when
  // the pose is both loaded and pulled.
  if (p.slingshot && !p.dropped) DrawSlingshotBands(cr, sling, pouch, p.pulled && p.loaded, kLine);
  Fist(cr, Reach(shoulderBack, p.handBack, kUpperArm, kForearm));
  Arm(cr, shoulderFront, p.handFront);
  if (p.slingshot && !p.dropped) DrawSlingshotFrame(cr, sling, kLine);
  Fist(cr, fistFront);
  cairo_restore(cr);
  // Drawn after the restore, in plain picture coordinates, so that a jump would not lift it off
  // the ground.
  if (p.dropped) {
    // Lying in the grass by his feet.
    DrawSlingshotFrame(cr, {{98, 190}, {76, 188}}, kLine);
  }
}

namespace {

// Aim 0 low, 1 middle, 2 high: the rock sits where it will start its flight.
BoyPose Aim(int level, bool fired) {
  BoyPose p;
  const Vec forks[] = {{45, 60}, {45, 45}, {50, 25}};
  const double tilts[] = {8, 22, 40};  // the slingshot leans back as the aim rises
  const double leans[] = {4, 0, -6};
  p.fork = forks[level];
  p.lean = leans[level];
  // Turns the head back by more than the body leans, which keeps his face nearly level at each
  // aim.
  p.nod = -leans[level] * 1.5;
  // Puts the hand 15 pixels from the fork, tilted from straight below it. For the middle aim, 22
  // degrees gives (45 + 5.6, 45 + 13.9), about (50.6, 58.9). That is some 73 pixels from the
  // shoulder, beyond the arm's 59, so the drawn fist stops short and SlingshotAt starts from
  // there.
  p.handFront = p.fork + Vec{std::sin(Deg(tilts[level])) * 15, std::cos(Deg(tilts[level])) * 15};
  // The pouch drawn back to his chin: the higher the aim, the steeper the bands.
  const Vec pouches[] = {{86, 76}, {86, 72}, {88, 66}};
  p.handBack = pouches[level];
  if (fired) {
    // Let go: the bands snap forward, the empty hand opens behind, he leans into it;
    // at the top aim his raised arm would then cross his eyes, so he stays upright
    // and follows through with his head up behind the arm.
    p.pulled = false;
    p.loaded = false;
    // The nod was set from the earlier lean and is kept for the two lower aims, so the head
    // follows the body: at the low aim it goes from -2 to 6 degrees.
    p.lean += level == 2 ? 0 : 8;
    if (level == 2) p.nod = -6;
    p.handBack = p.handBack + Vec{12, 6};
    p.face = BoyFace::kGrin;
    p.footBack = {138, 185};
    p.toeBack = -10;
  }
  return p;
}

// Cheering: hops with both fists up, then holds the slingshot high.
BoyPose Happy(int n) {
  BoyPose p;
  p.face = BoyFace::kJoy;
  p.pulled = false;
  p.loaded = false;
  // Indexed directly by the picture number, 0 to 10. Crouches at 2 and 5 lead into the hops at 3
  // and 6, each followed by a lower picture on the way down; 8 is a last dip. No crouching picture
  // has a hop height.
  const double hops[] = {0, 0, 0, 16, 4, 0, 18, 2, 0, 0, 0};
  const bool crouch = n == 2 || n == 5 || n == 8;
  p.jump = hops[n];
  p.hip = {116, crouch ? 148.0 : 142.0};
  p.lean = crouch ? 8 : -4;
  p.nod = -6;
  p.footFront = {98, 187};
  p.footBack = {132, 187};
  if (p.jump > 0) {
    p.toeFront = -20;
    p.toeBack = -16;
    p.footFront = {100, 183};
    p.footBack = {130, 181};
  }
  const double up = crouch ? 26 : 0;
  p.handFront = {78, 46 + up};
  p.handBack = {150, 48 + up};
  if (n >= 9) {
    // Victory: the slingshot held high, the other fist on his hip.
    p.handFront = {84, 36};
    p.handBack = {142, 128};
    p.face = n == 10 ? BoyFace::kGrin : BoyFace::kJoy;
  }
  // Must follow the victory override, which moves the hand: from (84, 36) the fork lands at (81,
  // 23).
  p.fork = p.handFront + Vec{-3, -13};
  return p;
}

// Losing heart: shock, the slingshot falls, his head drops, then tears.
BoyPose Sad(int n) {
  BoyPose p;
  p.pulled = false;
  p.loaded = false;
  switch (n) {
    case 1:
      p.face = BoyFace::kShock;
      p.lean = -6;
      p.handFront = {70, 70};
      p.handBack = {150, 78};
      break;
    case 2:
      p.face = BoyFace::kShock;
      p.lean = 0;
      p.handFront = {90, 130};
      p.handBack = {140, 128};
      p.dropped = true;
      break;
    default:
      // Pictures 4 and 5 get the same pose, since everything here depends only on n being at least
      // 4. The front hand then goes to (86, 88), right by his bowed eye, and the fist, painted
      // after the head, covers it.
      p.face = n >= 4 ? BoyFace::kCry : BoyFace::kSad;
      p.hip = {118, 146};
      p.lean = 10;
      p.nod = 16;
      p.handFront = n >= 4 ? Vec{86, 88} : Vec{96, 134};
      p.handBack = {138, 134};
      p.dropped = true;
      break;
  }
  p.fork = p.handFront + Vec{-4, -14};
  return p;
}

PictureJob BoyJob(const std::string& name, BoyPose pose, int width) {
  // The pose is captured by value because the function runs long after the builder's local pose is
  // gone.
  return {name, width, 203, true, [pose](cairo_t* cr) { DrawBoy(cr, pose); }};
}

}  // namespace

// Aiming and firing pictures are numbered 1, 3 and 5 from levels 0, 1 and 2. They are 195 wide and
// the others 250, with the same origin, so one set of pose coordinates suits both widths.
void AddBoyPictures(std::vector<PictureJob>& jobs) {
  for (int level = 0; level < 3; ++level) {
    jobs.push_back(
        BoyJob("boyaim" + std::to_string(2 * level + 1) + ".bmp", Aim(level, false), 195));
  }
  for (int level = 0; level < 3; ++level) {
    jobs.push_back(
        BoyJob("boyfire" + std::to_string(2 * level + 1) + ".bmp", Aim(level, true), 195));
  }
  for (int n = 1; n <= 10; ++n)
    jobs.push_back(BoyJob("boyhappy" + std::to_string(n) + ".bmp", Happy(n), 250));
  for (int n = 1; n <= 5; ++n)
    jobs.push_back(BoyJob("boysad" + std::to_string(n) + ".bmp", Sad(n), 250));
}

}  // namespace art
