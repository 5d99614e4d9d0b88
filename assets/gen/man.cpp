#include "man.h"

#include <algorithm>
#include <string>

#include "catalogue.h"
#include "colours.h"
#include "dog.h"
#include "draw.h"
#include "lettering.h"
#include "props.h"
#include "screens/layout.h"

namespace art {
namespace {

// What the man is made of and wears.
namespace colours {
constexpr Material kSkin = mat::kSkin;
constexpr Material kShirt = mat::kRed;
constexpr Material kOveralls = mat::kDenim;
constexpr Material kButton = mat::kOrange;
constexpr Material kCap = mat::kOlive;
constexpr Material kBoots = mat::kDarkBrown;
constexpr Material kSoles{ink::kGrey56, ink::kGrey56};
constexpr Material kHair = mat::kDarkBrown;  // hair, brows and moustache
constexpr Material kEyes = mat::kWhite;      // and teeth
constexpr Material kMouth{mat::kRed.shade, mat::kRed.shade};
constexpr Rgb kTongue = mat::kPink.base;
constexpr Material kLaugh = mat::kRed;  // his "HA!"
}  // namespace colours

constexpr double kLine = 2.6;  // outline width
constexpr double kThigh = 58, kShin = 54;
constexpr double kUpperArm = 50, kForearm = 46;

void Boot(cairo_t* cr, Vec ankle, double toe) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, -Deg(toe));
  auto boot = [](cairo_t* c) {
    BlobPath(c, {{-13, -10}, {6, -12}, {18, -4}, {30, 2}, {31, 12}, {-14, 13}, {-16, 2}}, 0.8);
  };
  Paint(cr, boot, colours::kBoots, kLine, 3);
  // The sole.
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, -15, 9, 47, 6, 3); }, colours::kSoles, kLine, 0);
  cairo_restore(cr);
}

void Leg(cairo_t* cr, Vec hipJoint, Vec ankle, double toe) {
  const Vec knee = Elbow(hipJoint, ankle, kThigh, kShin, -1);
  const Vec foot = Reach(hipJoint, ankle, kThigh, kShin);
  Boot(cr, foot, toe);
  Paint(
      cr,
      [&](cairo_t* c) {
        CapsulePath(c, knee, foot + Vec{0, -6}, 14, 13);
      },
      colours::kOveralls, kLine, 4);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, hipJoint, knee, 18, 14.5); }, colours::kOveralls, kLine,
      4);
}

// Upper arm in the red sleeve, forearm bare with the sleeve rolled at the elbow.
void Arm(cairo_t* cr, Vec shoulder, Vec hand) {
  const Vec elbow = Elbow(shoulder, hand, kUpperArm, kForearm, 1);
  const Vec wrist = Reach(shoulder, hand, kUpperArm, kForearm);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, shoulder, elbow, 14, 12); }, colours::kShirt, kLine, 4);
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, elbow, wrist, 10.5, 9); }, colours::kSkin, kLine, 3);
  // The rolled cuff.
  const Vec along = (wrist - elbow) * (1.0 / std::max(1.0, Length(wrist - elbow)));
  Paint(
      cr, [&](cairo_t* c) { CapsulePath(c, elbow - along * 2, elbow + along * 5, 12.5, 12.5); },
      colours::kShirt, kLine, 2);
}

void Fist(cairo_t* cr, Vec at) {
  Paint(
      cr, [&](cairo_t* c) { CirclePath(c, at, 11.5); }, colours::kSkin, kLine, 3);
}

void Torso(cairo_t* cr, const Frame& f) {
  cairo_save(cr);
  cairo_translate(cr, f.origin.x, f.origin.y);
  cairo_rotate(cr, f.angle);
  auto body = [](cairo_t* c) {
    BlobPath(c, {{-30, 6},
                 {0, 12},
                 {32, 6},
                 {47, -26},
                 {50, -56},
                 {40, -86},
                 {20, -104},
                 {-6, -110},
                 {-28, -100},
                 {-37, -70},
                 {-35, -30}});
  };
  Paint(cr, body, colours::kShirt, kLine, 6);
  // The overalls: the trousers' top and the bib on his chest, with one strap.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  auto overalls = [](cairo_t* c) {
    PolygonPath(c, {{-60, -40}, {-2, -46}, {14, -84}, {50, -88}, {70, -50}, {70, 40}, {-60, 40}});
  };
  Paint(cr, overalls, colours::kOveralls, kLine, 6);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {20, -84}, {-2, -108}, 4.5, 4.5);
      },
      colours::kOveralls, kLine, 1.5);
  // A pocket on the bib and the seam of the fly.
  StrokeLine(
      cr,
      [](cairo_t* c) {
        CurvePath(c, {{24, -64}, {40, -64}, {42, -52}});
      },
      colours::kOveralls.shade, 2);
  cairo_restore(cr);
  Paint(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {22, -80}, 4);
      },
      colours::kButton, 1.8, 1);
  StrokeLine(cr, body, ink::kOutline, kLine);
  cairo_restore(cr);
}

void Eye(cairo_t* cr, Vec at, ManFace face) {
  switch (face) {
    case ManFace::kOuch:
      // Squeezed shut: a sideways V.
      StrokeLine(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, at.x - 6, at.y - 5);
            cairo_line_to(c, at.x + 4, at.y);
            cairo_line_to(c, at.x - 6, at.y + 5);
          },
          ink::kOutline, 2.6);
      return;
    case ManFace::kLaugh:
      StrokeLine(
          cr, [&](cairo_t* c) { cairo_arc(c, at.x, at.y + 3, 6, Deg(200), Deg(340)); },
          ink::kOutline, 2.8);
      return;
    case ManFace::kDizzy:
      StrokeLine(
          cr,
          [&](cairo_t* c) {
            for (double a = 0; a < 4 * kPi; a += 0.3) {
              const Vec p = at + Polar(a, 1 + a * 0.5);
              if (a == 0)
                cairo_move_to(c, p.x, p.y);
              else
                cairo_line_to(c, p.x, p.y);
            }
          },
          ink::kOutline, 1.8);
      return;
    default:
      break;
  }
  Paint(
      cr, [&](cairo_t* c) { EllipsePath(c, at, 6, 7.5); }, colours::kEyes, 2.0, 0);
  const Vec pupil = at + (face == ManFace::kSmirk ? Vec{1.5, 1} : Vec{2.5, 0.5});
  Fill(
      cr, [&](cairo_t* c) { CirclePath(c, pupil, 3.2); }, ink::kOutline);
}

void Mouth(cairo_t* cr, ManFace face) {
  switch (face) {
    case ManFace::kGrit:
      Paint(
          cr, [](cairo_t* c) { RoundRectPath(c, 22, -22, 18, 9, 3); }, colours::kEyes, 2.0, 0);
      StrokeLine(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 22, -17.5);
            cairo_line_to(c, 40, -17.5);
            cairo_move_to(c, 28, -22);
            cairo_line_to(c, 28, -13);
            cairo_move_to(c, 34, -22);
            cairo_line_to(c, 34, -13);
          },
          ink::kOutline, 1.4);
      break;
    case ManFace::kOuch:
      Paint(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {32, -16}, 6, 7);
          },
          colours::kMouth, 2.2, 0);
      break;
    case ManFace::kLaugh:
      Paint(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 18, -22);
            cairo_curve_to(c, 24, -4, 40, -2, 44, -22);
            cairo_close_path(c);
          },
          colours::kMouth, 2.2, 0);
      Fill(
          cr,
          [](cairo_t* c) {
            EllipsePath(c, {32, -10}, 6, 3.5);
          },
          colours::kTongue);
      break;
    case ManFace::kSmirk:
      StrokeLine(
          cr,
          [](cairo_t* c) {
            CurvePath(c, {{20, -18}, {30, -17}, {40, -22}});
          },
          ink::kOutline, 2.4);
      break;
    case ManFace::kDizzy:
      StrokeLine(
          cr,
          [](cairo_t* c) {
            CurvePath(c, {{20, -16}, {26, -20}, {32, -15}, {38, -19}});
          },
          ink::kOutline, 2.2);
      break;
    default:
      // The scowl: the corner turned down.
      StrokeLine(
          cr,
          [](cairo_t* c) {
            CurvePath(c, {{20, -15}, {30, -19}, {40, -16}});
          },
          ink::kOutline, 2.4);
      break;
  }
}

void Head(cairo_t* cr, Vec neck, double angle, ManFace face) {
  cairo_save(cr);
  cairo_translate(cr, neck.x, neck.y);
  cairo_rotate(cr, angle);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {-2, 4}, {4, -18}, 15, 15);
      },
      colours::kSkin, kLine, 3);
  auto head = [](cairo_t* c) {
    BlobPath(c, {{-26, -58},
                 {-6, -76},
                 {20, -72},
                 {35, -52},
                 {38, -30},
                 {28, -10},
                 {6, -4},
                 {-18, -14},
                 {-30, -36}});
  };
  Paint(cr, head, colours::kSkin, kLine, 5);
  // Grey-brown hair at the back, under the cap, and stubble on the jaw.
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{-30, -56}, {-16, -52}, {-14, -36}, {-24, -28}, {-32, -40}});
      },
      colours::kHair, kLine, 2);
  for (Vec d : {Vec{8, -12}, Vec{14, -9}, Vec{2, -16}, Vec{20, -8}, Vec{10, -17}, Vec{-4, -12}}) {
    Fill(
        cr, [&](cairo_t* c) { CirclePath(c, d, 1.1); }, colours::kSkin.shade);
  }
  // The ear.
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {-8, -38}, 7.5, 10);
      },
      colours::kSkin, kLine, 2);
  StrokeLine(
      cr, [](cairo_t* c) { cairo_arc(c, -8, -38, 4, Deg(-80), Deg(120)); }, colours::kSkin.shade,
      1.8);
  Eye(cr, {24, -48}, face);
  // The brow: low and angry, or raised when he laughs or is hurt.
  const bool cross = face == ManFace::kScowl || face == ManFace::kGrit;
  StrokeLine(
      cr,
      [&](cairo_t* c) {
        if (cross) {
          cairo_move_to(c, 12, -64);
          cairo_line_to(c, 33, -56);
        } else if (face == ManFace::kSmirk) {
          cairo_move_to(c, 13, -62);
          cairo_line_to(c, 33, -60);
        } else {
          cairo_move_to(c, 12, -60);
          cairo_curve_to(c, 18, -66, 28, -66, 34, -62);
        }
      },
      colours::kHair.base, 5);
  Mouth(cr, face);
  // The big nose and the moustache under it.
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {40, -37}, 10.5, 9);
      },
      colours::kSkin, kLine, 3);
  Fill(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {43, -41}, 2.4);
      },
      ink::kWhite);
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c, {{16, -28}, {30, -30}, {46, -28}, {44, -20}, {32, -22}, {20, -20}}, 0.9);
      },
      colours::kHair, kLine, 2);
  // The flat cap with its brim over the eyes.
  Paint(
      cr,
      [](cairo_t* c) {
        BlobPath(c,
                 {{-32, -52}, {-26, -72}, {-2, -84}, {26, -80}, {40, -66}, {22, -60}, {-8, -56}});
      },
      colours::kCap, kLine, 4);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {18, -64}, {50, -62}, 5, 4);
      },
      colours::kCap, kLine, 2);
  StrokeLine(
      cr,
      [](cairo_t* c) {
        CurvePath(c, {{-18, -68}, {4, -76}, {26, -72}});
      },
      colours::kCap.shade, 2);
  cairo_restore(cr);
}

}  // namespace

void DrawMan(cairo_t* cr, const ManPose& p) {
  // The body is drawn turned by `tilt` about the hip and moved by `shift`; every target
  // (feet, hands, the shovel) is given where it ends up in the picture, so it is taken
  // back through that turn first.
  const double tilt = Deg(-p.tilt);
  const Vec worldHip = p.hip + p.shift;
  auto body = [&](Vec world) { return p.hip + Rotate(world - worldHip, -tilt); };
  const double dir = Deg(p.shovel);
  const bool held = p.frontHolds || p.backAt >= 0;
  // A shovel he has let go of is where it fell, whatever he is doing.
  if (!held) DrawShovel(cr, p.hold - Polar(dir, p.at), dir, 1.0, kLine);
  cairo_save(cr);
  cairo_translate(cr, worldHip.x, worldHip.y);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -p.hip.x, -p.hip.y);

  const Frame torso{p.hip, Deg(p.lean)};
  const Vec shoulderFront = torso({10, -90});
  const Vec shoulderBack = torso({-16, -92});
  const Vec neck = torso({4, -106});
  const double bodyDir = dir - tilt;
  const Vec grip = body(p.hold) - Polar(bodyDir, p.at);
  const Vec frontHand = p.frontHolds ? body(p.hold) : body(p.frontHand);
  const Vec backHand = p.backAt >= 0 ? grip + Polar(bodyDir, p.backAt) : body(p.backHand);

  // Far side first: the back leg and arm, behind the body.
  Leg(cr, torso({-12, -4}), body(p.footBack), p.toeBack);
  Arm(cr, shoulderBack, backHand);
  Fist(cr, Reach(shoulderBack, backHand, kUpperArm, kForearm));
  Leg(cr, torso({14, -4}), body(p.footFront), p.toeFront);
  Torso(cr, torso);
  if (p.frontArmBehindHead) Arm(cr, shoulderFront, frontHand);
  Head(cr, neck, Deg(p.lean + p.nod), p.face);
  if (held) DrawShovel(cr, grip, bodyDir, 1.0, kLine, p.bladeWidth);
  if (!p.frontArmBehindHead) Arm(cr, shoulderFront, frontHand);
  Fist(cr, Reach(shoulderFront, frontHand, kUpperArm, kForearm));
  cairo_restore(cr);
}

namespace {

// The strike cycle: man1 is the blow landing on the dog, man5 his walk with the
// shovel on his shoulder, man8 the other step of the walk.
ManPose Strike(int n) {
  ManPose p;
  switch (n) {
    case 1:  // the blow lands: the blade's point on the dog's rump, his head left clear
      p.hip = {140, 222};
      p.lean = 30;
      p.nod = 6;
      p.footBack = {98, 310};
      p.footFront = {176, 310};
      p.hold = {234, 233};
      p.shovel = 48;
      p.at = 82;
      p.backAt = 22;
      p.bladeWidth = 0.5;
      p.face = ManFace::kGrit;
      break;
    case 2:  // bouncing back up
      p.hip = {138, 218};
      p.lean = 22;
      p.footBack = {98, 310};
      p.footFront = {172, 310};
      p.hold = {206, 206};
      p.shovel = 20;
      p.at = 74;
      p.backAt = 20;
      p.face = ManFace::kSmirk;
      break;
    case 3:  // pulled up in front of him
      p.hip = {134, 214};
      p.lean = 10;
      p.footBack = {102, 310};
      p.footFront = {166, 310};
      p.hold = {196, 168};
      p.shovel = -40;
      p.at = 60;
      p.backAt = 14;
      p.face = ManFace::kScowl;
      break;
    case 4:  // swinging it back over his shoulder
      p.hip = {132, 212};
      p.lean = 4;
      p.footBack = {104, 310};
      p.footFront = {162, 310};
      p.hold = {186, 152};
      p.shovel = -74;  // upright in front of him, the blade clear of his face
      p.at = 30;
      p.backAt = 4;
      p.face = ManFace::kScowl;
      break;
    case 6:  // wound up, the shovel high behind his head
      p.hip = {126, 214};
      p.lean = -10;
      p.nod = 4;
      p.footBack = {100, 310};
      p.footFront = {166, 310};
      p.hold = {190, 36};  // his fist up by his cap, the arm behind his head
      p.shovel = -174;
      p.bladeWidth = 0.7;
      p.at = 40;
      p.backAt = 20;
      p.frontArmBehindHead = true;
      p.face = ManFace::kGrit;
      break;
    case 7:  // coming down over the top, the grip below his chin
      p.hip = {136, 216};
      p.lean = 16;
      p.footBack = {98, 310};
      p.footFront = {174, 310};
      p.hold = {206, 146};
      p.shovel = -48;
      p.at = 40;
      p.backAt = 8;
      p.face = ManFace::kGrit;
      break;
    case 8:  // the walk's other step
      p.hip = {131, 208};
      p.footBack = {132, 304};
      p.footFront = {136, 310};
      p.toeBack = -14;
      p.backHand = {128, 240};
      break;
    default:  // 5: walking, the shovel on his shoulder
      p.footBack = {100, 310};
      p.footFront = {170, 308};
      p.toeFront = 8;
      p.backHand = {94, 236};
      break;
  }
  return p;
}

ManPose Hit() {
  ManPose p;
  p.hip = {122, 208};
  p.lean = -16;
  p.nod = -8;
  p.footBack = {96, 310};
  p.footFront = {168, 302};
  p.toeFront = 20;
  // Arms flung up, the shovel thrown up and away in front of him.
  p.hold = {196, 118};
  p.shovel = -62;
  p.at = 56;
  p.backHand = {70, 196};
  p.face = ManFace::kOuch;
  return p;
}

// Knocked off his feet: he tips over backwards, to the left, as his feet slide out
// from under him; 5 is him lying on his back, knees up.
ManPose Fall(int n) {
  ManPose p = Hit();
  const double tilts[] = {0, 12, 34, 58, 76, 90};
  const Vec hips[] = {{}, {124, 208}, {138, 218}, {178, 238}, {194, 252}, {210, 236}};
  const Vec backFeet[] = {{}, {96, 306}, {108, 302}, {156, 300}, {220, 298}, {262, 296}};
  const Vec frontFeet[] = {{}, {170, 296}, {206, 276}, {240, 250}, {262, 236}, {280, 240}};
  p.tilt = tilts[n];
  p.shift = hips[n] - p.hip;
  if (n >= 2) p.lean = 0;
  p.footBack = backFeet[n];
  p.footFront = frontFeet[n];
  p.toeFront = n >= 2 ? 30 : 20;
  p.face = n >= 4 ? ManFace::kDizzy : ManFace::kOuch;
  const Vec backHands[] = {{}, {64, 180}, {66, 196}, {90, 226}, {126, 262}, {150, 296}};
  const Vec frontHands[] = {{}, {}, {}, {210, 170}, {226, 200}, {214, 236}};
  p.backHand = backHands[n];
  p.frontHolds = n < 3;
  if (n < 3) p.hold = hips[n] + Vec{74, -90};
  if (n >= 3) {
    // Let go: the shovel flies up and comes down flat on the ground.
    p.frontHand = frontHands[n];
    const Vec holds[] = {{}, {}, {}, {212, 92}, {206, 140}, {150, 300}};
    const double angles[] = {0, 0, 0, -40, 20, 0};
    p.hold = holds[n];
    p.shovel = angles[n];
    p.at = 85;
  }
  return p;
}

// Gloating where he stood: he plants the shovel, laughs, and hoists it over his head.
ManPose Gloat(int n) {
  ManPose p = Strike(5);
  p.face = n < 3 ? ManFace::kSmirk : ManFace::kLaugh;
  if (n >= 2 && n <= 6) {
    // Leaning on the planted shovel.
    p.hold = {198, 190};
    p.shovel = 90;
    p.at = 38;
    p.backHand = {86, 212};
    p.footFront = {160, 310};
    p.toeFront = 0;
  }
  if (n >= 4 && n <= 6) {
    p.lean = n == 5 ? -12 : -6;
    p.nod = -10;
    p.backHand = {92, 196};
  }
  if (n >= 7) {
    // Both fists up at arm's length, the shovel held across over his cap and its blade,
    // turned edgeways, behind his head, bouncing as he laughs with his head thrown back.
    const double bob = n % 2 == 0 ? 0 : 6;
    p.hold = {182, 38 + bob};
    p.shovel = 180;
    p.at = 30;
    p.backAt = 112;
    p.bladeWidth = 0.7;
    p.lean = -4;
    p.nod = -22;
    p.hip = {131, 230 + bob};     // knees bent, so that all of it stays under the lose panel
    p.frontArmBehindHead = true;  // his laughing mouth stays in view
    p.toeFront = n % 2 == 0 ? 10 : 0;
  }
  return p;
}

PictureJob ManJob(const std::string& name, ManPose pose, int width = 302, int height = 328,
                  Vec offset = {0, 0}) {
  return {name, width, height, true, [pose, offset](cairo_t* cr) {
            cairo_translate(cr, offset.x, offset.y);
            DrawMan(cr, pose);
          }};
}

// The gloating pictures cover the dog's place, so the dog lies there in them, dead,
// where he sat; nudged left so that his nose stays inside the picture.
void DeadDogAtHisFeet(cairo_t* cr) {
  cairo_save(cr);
  constexpr int kManXAtTheDog = 280;  // where his walk stops him, the only place he gloats
  const Vec dogInPicture{double(Layout::kDog.left - (kManXAtTheDog - Layout::kManWinWidth / 2)),
                         double(Layout::kDog.top - Layout::kManTop)};
  cairo_translate(cr, dogInPicture.x - 4, dogInPicture.y);
  DrawDog(cr, DeadDog());
  cairo_restore(cr);
}

}  // namespace

// His laugh, in big letters floating up on the left of the gloating pictures, clear of
// the screen's left edge (the picture starts 20 pixels off it) and of the panel above.
void Laughter(cairo_t* cr, int n) {
  const struct {
    int from;
    Vec at;
    double size, turn;
  } has[] = {{4, {250, 170}, 40, -0.15}, {5, {164, 124}, 50, 0.1}, {7, {124, 200}, 58, -0.05}};
  for (const auto& h : has) {
    if (n < h.from) continue;
    cairo_save(cr);
    cairo_translate(cr, h.at.x, h.at.y - 4.0 * (n - h.from));
    cairo_rotate(cr, h.turn * (n % 2 == 0 ? 1 : -1));
    CartoonText(cr, "HA!", {h.size, true, Align::kCentre}, {0, 0},
                {colours::kLaugh, 3, 2, 3, mat::kNavy.base});
    cairo_restore(cr);
  }
}

void AddManPictures(std::vector<PictureJob>& jobs) {
  for (int n = 1; n <= 8; ++n)
    jobs.push_back(ManJob("man" + std::to_string(n) + ".bmp", Strike(n)));
  jobs.push_back(ManJob("manhit.bmp", Hit()));
  for (int n = 1; n <= 5; ++n)
    jobs.push_back(ManJob("manfall" + std::to_string(n) + ".bmp", Fall(n)));
  for (int n = 1; n <= 10; ++n) {
    const ManPose pose = Gloat(n);
    jobs.push_back({"manwin" + std::to_string(n) + ".bmp", 600, 340, true, [pose, n](cairo_t* cr) {
                      Laughter(cr, n);
                      cairo_save(cr);
                      cairo_translate(cr, 300, 0);
                      DrawMan(cr, pose);
                      cairo_restore(cr);
                      DeadDogAtHisFeet(cr);
                    }});
  }
}

}  // namespace art
