/*
 * Paints the garden behind the play screen back to front with cairo and queues it as picture jobs.
 * DrawPlayBackground calls the scenery helpers in depth order, each covering the feet and loose
 * edges of what came before. The scattered details take their places from generators seeded with
 * fixed numbers, so the pressed button is the only input that changes the scene.
 * AddPlayScenePictures relies on that: each button overlay is the difference between two full
 * renders, one with the button up and one with it down.
 */
#include "scene_play.h"

#include <string>

#include "buttons.h"
#include "catalogue.h"
#include "colours.h"
#include "draw.h"
#include "lettering.h"
#include "platform/picture/screen_size.h"
#include "props.h"
#include "random.h"
#include "screens/layout.h"

namespace art {
namespace {

// What the garden is made of.
namespace colours {
constexpr Material kSun = mat::kSunburst;
constexpr Material kClouds = mat::kWhite;
constexpr Material kHills = mat::kHills;
// A light hedge, so that the dark rock shows where it flies along it.
constexpr Material kHedge = mat::kGreen;
constexpr Material kTrunk = mat::kWood;
constexpr Material kLeaves = mat::kLeaves;
constexpr Rgb kLeafCurls = mat::kGrass.base;
constexpr Material kWalls = mat::kCream;
constexpr Material kRoof = mat::kRed;
constexpr Material kWindowFrame = mat::kWood;
constexpr Rgb kGlint = ink::kWhite;
constexpr Material kDoor = mat::kBlue;
constexpr Material kDoorKnob = mat::kOrange;
constexpr Material kFence = mat::kWhite;
constexpr Material kLawn = mat::kGrass;
constexpr Material kPath = mat::kSand;
constexpr Material kPetals[] = {mat::kWhite, mat::kOrange, mat::kPink};
constexpr Material kFlowerHearts = mat::kYellow;
constexpr Material kSigns = mat::kWood;
constexpr Material kNails{ink::kGrey152, ink::kGrey104};
constexpr Rgb kLabels = mat::kCream.base;
constexpr Material kExitCap = mat::kRed;
constexpr Material kMenuCap = mat::kBlue;
constexpr Material kPauseCap = mat::kOrange;
}  // namespace colours

constexpr double kLine = 2.6;

// The buttons are painted right under the circles where the game tests for clicks.
void Button(cairo_t* cr, const Layout::Circle& at, const Material& cap, Icon icon, bool pressed) {
  DrawButton(cr, {double(at.x), double(at.y)}, at.radius, cap, icon, pressed);
}

void Sky(cairo_t* cr) {
  // The sky's ramp from the top down to the hills.
  DitheredSky(cr, 0, 330, platform::kGameWidth);
  // The sun, up on the left where the light comes from.
  Paint(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {92, 74}, 52);
      },
      {SkyStep(9), SkyStep(9)}, 0, 0);
  // This has to follow the flat disc above: it covers the middle and leaves a halo 52 - 38 = 14
  // pixels wide, less the outline.
  Paint(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {92, 74}, 38);
      },
      colours::kSun, kLine, 5);
}

// The cloud reaches 54k left, 58k right, 36k up and 26k down from `at`, before its outline. At
// {560, 110} with k = 0.75 that is x from 519.5 to 603.5. The outline keeps its width at every
// scale.
void Cloud(cairo_t* cr, Vec at, double k) {
  auto puff = [&](cairo_t* c) {
    CirclePath(c, at + Vec{-34, 6} * k, 20 * k);
    CirclePath(c, at + Vec{-8, -8} * k, 28 * k);
    CirclePath(c, at + Vec{24, -2} * k, 22 * k);
    CirclePath(c, at + Vec{44, 10} * k, 14 * k);
    RoundRectPath(c, at.x - 50 * k, at.y + 2 * k, 104 * k, 22 * k, 11 * k);
  };
  // The puffs overlap within one path; under the even-odd rule the overlaps could turn into holes.
  // The rule is not put back afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // One outline around the union of the puffs: stroke everything, then fill over it.
  StrokeLine(cr, puff, ink::kOutline, kLine * 2);
  // The fill hides the inner half of the doubled stroke, so kLine shows outside the union. An
  // outline width of 0 here keeps the arcs between the puffs from being drawn again.
  Paint(cr, puff, colours::kClouds, 0, 5 * k);
}

void Hills(cairo_t* cr) {
  Paint(
      cr,
      [](cairo_t* c) {
        // The shape runs 10 pixels past both sides of the picture, so its upright edges stay out
        // of sight. Its foot at 330 disappears behind the hedge, whose own foot at 352 disappears
        // under the lawn.
        cairo_move_to(c, -10, 330);
        CurvePath(c, {{-10, 250},
                      {90, 222},
                      {210, 246},
                      {330, 214},
                      {470, 238},
                      {600, 206},
                      {720, 230},
                      {810, 218}});
        cairo_line_to(c, 810, 330);
        cairo_close_path(c);
      },
      colours::kHills, kLine, 0);
  Paint(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -10, 352);
        CurvePath(c, {{-10, 282}, {120, 262}, {260, 286}, {420, 266}, {560, 290}, {810, 270}});
        cairo_line_to(c, 810, 352);
        cairo_close_path(c);
      },
      colours::kHedge, kLine, 0);
  // Round bushes along the far edge of the garden.
  Random rnd(7);
  // Each pass draws a radius and then a step from the same generator, so one more draw would shift
  // every later bush. A radius of 20 puts the centre at 294 and the top at 274. The loop stops
  // short of 640, where the house walls later cover any bush that spills over.
  for (double x = 150; x < 640; x += rnd.Range(60, 90)) {
    const double r = rnd.Range(16, 24);
    Paint(
        cr,
        [&](cairo_t* c) {
          CirclePath(c, {x, 300 - r * 0.3}, r);
        },
        colours::kHedge, kLine, 5);
  }
}

void Tree(cairo_t* cr) {
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c,
                    {{44, 350}, {52, 200}, {40, 170}, {58, 180}, {70, 150}, {74, 200}, {80, 350}});
      },
      colours::kTrunk, kLine, 6);
  auto crown = [](cairo_t* c) {
    CirclePath(c, {30, 150}, 44);
    CirclePath(c, {84, 128}, 50);
    CirclePath(c, {120, 170}, 36);
    CirclePath(c, {60, 96}, 42);
    CirclePath(c, {20, 104}, 30);
  };
  StrokeLine(cr, crown, ink::kOutline, kLine * 2);
  Paint(cr, crown, colours::kLeaves, 0, 10);
  // A few leaf curls on the lit side.
  for (Vec v : {Vec{40, 90}, Vec{78, 100}, Vec{28, 136}, Vec{100, 150}}) {
    // With y pointing down, cairo's angles grow clockwise, so 200 to 290 degrees is the upper left
    // part of the circle.
    StrokeLine(
        cr, [&](cairo_t* c) { cairo_arc(c, v.x, v.y, 9, Deg(200), Deg(290)); }, colours::kLeafCurls,
        3);
  }
}

// The walls and the door reach below 346, where the lawn later hides their feet. The roof's eaves
// at 206 overlap the top of the walls at 196, so no gap shows between them.
void House(cairo_t* cr) {
  // The boy's house behind him on the right.
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c, {{640, 196}, {820, 196}, {820, 350}, {640, 350}});
      },
      colours::kWalls, kLine, 8);
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c, {{616, 206}, {720, 120}, {830, 120}, {830, 206}});
      },
      colours::kRoof, kLine, 7);
  // Shingle lines.
  for (double y = 146; y < 206; y += 20) {
    StrokeLine(
        cr,
        [&](cairo_t* c) {
          // The factor 1.2 follows the roof's left edge, which moves 104 pixels across for 86
          // down, and the 4 keeps the line inside it. For y = 146 the line starts at 692.8.
          cairo_move_to(c, 720 - (y - 120) * 1.2 + 4, y);
          cairo_line_to(c, 800, y);
        },
        colours::kRoof.shade, 2);
  }
  // The chimney comes after the shingles because its lower 30 pixels stand in front of the roof
  // and hide part of the line at 146.
  Paint(
      cr,
      [](cairo_t* c) {
        PolygonPath(c, {{760, 96}, {790, 96}, {790, 150}, {760, 150}});
      },
      colours::kRoof, kLine, 4);
  // A window with its frame and curtains.
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, 662, 226, 64, 56, 4); }, colours::kWindowFrame, kLine,
      0);
  // The pane is inset 6 pixels from the frame on every side. The bars below cross at its middle:
  // 668 + 52 / 2 = 694 and 232 + 44 / 2 = 254.
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, 668, 232, 52, 44, 2); }, {SkyStep(4), SkyStep(2)},
      kLine, 6);
  StrokeLine(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 694, 232);
        cairo_line_to(c, 694, 276);
        cairo_move_to(c, 668, 254);
        cairo_line_to(c, 720, 254);
      },
      colours::kWindowFrame.base, 4);
  StrokeLine(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 676, 236);
        cairo_line_to(c, 684, 244);
      },
      colours::kGlint, 3);
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, 656, 280, 76, 10, 3); }, colours::kWindowFrame, kLine,
      3);
  // The back door.
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, 752, 236, 52, 120, 6); }, colours::kDoor, kLine, 6);
  Paint(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {762, 300}, 3.5);
      },
      colours::kDoorKnob, 1.8, 0);
}

void Fence(cairo_t* cr) {
  // White pickets across the garden, with a rail behind them.
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, -10, 304, 660, 10, 3); }, colours::kFence, kLine, 3);
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, -10, 330, 660, 10, 3); }, colours::kFence, kLine, 3);
  // Pickets 18 pixels wide every 30 leave gaps of 12. The last starts at 634 and ends at 652,
  // which covers the rails' ends at 650.
  for (double x = 4; x < 640; x += 30) {
    Paint(
        cr,
        [&](cairo_t* c) {
          PolygonPath(c, {{x, 296}, {x + 9, 284}, {x + 18, 296}, {x + 18, 352}, {x, 352}});
        },
        colours::kFence, kLine, 4);
  }
}

void Lawn(cairo_t* cr) {
  // The lawn must come after the hedge, tree, house and fence, since its top edge at 346 buries
  // their feet. It runs to 616, past the bottom of the picture.
  Paint(
      cr, [](cairo_t* c) { cairo_rectangle(c, -10, 346, 820, 270); }, colours::kLawn, kLine, 0);
  // Stripes the mower left.
  for (int i = 0; i < 3; ++i) {
    Fill(
        cr,
        [&](cairo_t* c) {
          const double y = 360 + i * 26;
          cairo_rectangle(c, -10, y, 820, 12);
        },
        colours::kLawn.shade);
  }
  // The sand path everyone stands on.
  auto path = [](cairo_t* c) {
    // The upper edge runs left to right and the lower one back again, so the outline closes
    // without crossing itself. Both edges move with kGroundLine, but the specks below use fixed
    // rows.
    const double g = Layout::kGroundLine;
    cairo_move_to(c, -10, g - 13);
    CurvePath(c, {{-10, g - 13}, {200, g - 17}, {420, g - 12}, {640, g - 17}, {810, g - 13}});
    cairo_line_to(c, 810, g + 21);
    CurvePath(c, {{810, g + 21}, {600, g + 25}, {380, g + 19}, {160, g + 24}, {-10, g + 19}});
    cairo_close_path(c);
  };
  Paint(cr, path, colours::kPath, kLine, 0);
  Random rnd(3);
  for (int i = 0; i < 40; ++i) {
    const Vec p{rnd.Range(0, 800), rnd.Range(446, 468)};
    // The width is drawn inside the callback, from the generator that also places the tufts and
    // flowers. Changing the number of draws here moves all of those too.
    Fill(
        cr, [&](cairo_t* c) { EllipsePath(c, p, rnd.Range(1.5, 3.5), 1.3); }, colours::kPath.shade);
  }
  // Tufts and flowers in the front grass.
  for (int i = 0; i < 26; ++i) {
    const Vec p{rnd.Range(0, 800), rnd.Range(490, 596)};
    StrokeLine(
        cr, [&](cairo_t* c) { GrassTuftPath(c, p); }, colours::kLawn.shade, 2.2);
  }
  // Flowers keep between x 210 and 600, clear of the signs, which end at 184 and begin at 622.
  // Tufts may land behind a sign, which is painted later.
  for (int i = 0; i < 9; ++i) {
    const Vec p{rnd.Range(210, 600), rnd.Range(500, 588)};
    const Material petals =
        i % 3 == 0 ? colours::kPetals[0] : (i % 3 == 1 ? colours::kPetals[1] : colours::kPetals[2]);
    // Neighbouring petals sit about 5.3 pixels apart with a radius of 3.6, so they overlap, and
    // the heart goes on last to cover where they meet.
    for (int k = 0; k < 5; ++k) {
      Paint(
          cr, [&](cairo_t* c) { CirclePath(c, p + Polar(Deg(72 * k), 4.5), 3.6); }, petals, 1.6, 0);
    }
    Paint(
        cr, [&](cairo_t* c) { CirclePath(c, p, 2.8); }, colours::kFlowerHearts, 1.4, 0);
  }
}

void Sign(cairo_t* cr, double x, double y, double w, double h) {
  // Two posts into the ground and the board across them.
  for (double px : {x + 22, x + w - 30}) {
    // The heights cancel out, so a post ends at 610, below the picture, whatever the board's size.
    // With y = 486 and h = 64 it starts at 540 and is 70 long.
    Paint(
        cr, [&](cairo_t* c) { RoundRectPath(c, px, y + h - 10, 10, 600 - (y + h) + 20, 3); },
        colours::kSigns, kLine, 3);
  }
  Paint(
      cr, [&](cairo_t* c) { RoundRectPath(c, x, y, w, h, 10); }, colours::kSigns, kLine, 6);
  // The grain stops 8 pixels above the lower edge: the 64-pixel board at 486 gets lines at 502,
  // 520 and 538.
  for (double gy = y + 16; gy < y + h - 8; gy += 18) {
    StrokeLine(
        cr,
        [&](cairo_t* c) {
          CurvePath(c, {{x + 10, gy}, {x + w * 0.5, gy + 3}, {x + w - 10, gy - 1}});
        },
        colours::kSigns.shade, 1.6);
  }
  // Nails at the corners.
  for (Vec n : {Vec{x + 9, y + 9}, Vec{x + w - 9, y + 9}, Vec{x + 9, y + h - 9},
                Vec{x + w - 9, y + h - 9}}) {
    Paint(
        cr, [&](cairo_t* c) { CirclePath(c, n, 2.4); }, colours::kNails, 1.4, 0);
  }
}

// The letters are filled over their own 4.5-pixel stroke, so about 2.25 pixels of outline remain
// around them.
void Label(cairo_t* cr, const std::string& text, Vec at, Align align) {
  TextStyle style{19, true, align};
  StrokeLine(
      cr, [&](cairo_t* c) { TextPath(c, text, style, at); }, ink::kOutline, 4.5);
  FlatText(cr, text, style, at, colours::kLabels);
}

// Each board goes down before its labels and buttons. Button places come from Layout, while boards
// and labels have fixed coordinates, so moving a button there means moving its board and label
// here. With kNone every comparison is false and all three buttons are up.
void Panels(cairo_t* cr, PlayButton pressed) {
  Sign(cr, 36, 486, 148, 64);
  Button(cr, Layout::kExitButton, colours::kExitCap, Icon::kExit, pressed == PlayButton::kExit);
  Label(cr, "Exit", {124, 524}, Align::kLeft);

  Sign(cr, 622, 478, 168, 80);
  Label(cr, "Menu", {680, 512}, Align::kRight);
  Label(cr, "Pause", {732, 533}, Align::kLeft);
  Button(cr, Layout::kMenuButton, colours::kMenuCap, Icon::kMenu, pressed == PlayButton::kMenu);
  Button(cr, Layout::kPauseButton, colours::kPauseCap, Icon::kPause, pressed == PlayButton::kPause);
}

// The rock in flight, 10 x 10, pixel for pixel: no soft edge for the palette to round.
void FlyingRock(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Half the size serves as both centre and radius, so the rock fills its picture; dividing by 2.0
  // keeps the half pixel should the size become odd.
  DrawRock(cr, {Layout::kRockSize / 2.0, Layout::kRockSize / 2.0}, Layout::kRockSize / 2.0);
}

}  // namespace

void DrawPlayBackground(cairo_t* cr, PlayButton pressed) {
  Sky(cr);
  Cloud(cr, {300, 70}, 1.0);
  Cloud(cr, {560, 110}, 0.75);
  Cloud(cr, {740, 50}, 0.6);
  Hills(cr);
  Tree(cr);
  House(cr);
  Fence(cr);
  Lawn(cr);
  Panels(cr, pressed);
}

void AddPlayScenePictures(std::vector<PictureJob>& jobs) {
  jobs.push_back({"background_game.bmp", platform::kGameWidth, platform::kGameHeight, false,
                  [](cairo_t* cr) { DrawPlayBackground(cr, PlayButton::kNone); }});
  // The box must enclose everything that changes when its button goes down, because the overlay is
  // taken from that area alone.
  struct Overlay {
    const char* name;
    PlayButton button;
    Layout::Area box;
  };
  for (const Overlay& o :
       {Overlay{"depress_button2.bmp", PlayButton::kExit, Layout::kExitOverlay},
        Overlay{"depress_button3.bmp", PlayButton::kMenu, Layout::kMenuOverlay},
        Overlay{"depress_button4.bmp", PlayButton::kPause, Layout::kPauseOverlay}}) {
    // The callback stays in `jobs` after this loop ends, so it holds its own copy of `o`; a
    // reference would dangle. The empty braces leave the plain drawing callback unset, as this job
    // returns a finished picture instead.
    jobs.push_back(
        {o.name, o.box.width, o.box.height, true, {}, [o] {
           const Indexed base =
               Render(platform::kGameWidth, platform::kGameHeight, false,
                      [](cairo_t* cr) { DrawPlayBackground(cr, PlayButton::kNone); });
           const Indexed down = Render(platform::kGameWidth, platform::kGameHeight, false,
                                       [&](cairo_t* cr) { DrawPlayBackground(cr, o.button); });
           return Difference(base, down, o.box.left, o.box.top, o.box.width, o.box.height);
         }});
  }
  jobs.push_back({"rock.bmp", Layout::kRockSize, Layout::kRockSize, true, FlyingRock});
}

}  // namespace art
