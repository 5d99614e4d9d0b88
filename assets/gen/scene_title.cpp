// The title screen: a sunburst over a grassy hill, the jumping dog (dog.cpp), the ring
// of twelve shovels and the game's name, zoomed in over eleven sizes.
#include <cmath>
#include <string>

#include "catalogue.h"
#include "colours.h"
#include "draw.h"
#include "lettering.h"
#include "platform/picture/screen_size.h"
#include "props.h"
#include "random.h"
#include "screens/layout.h"
#include "title_lettering.h"

namespace art {
namespace {

constexpr double kLine = 3.0;

void PawPrint(cairo_t* cr, Vec at, double angle, const Material& m) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  Paint(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {0, 4}, 7, 6);
      },
      m, 0, 0);
  for (int i = 0; i < 4; ++i) {
    Paint(
        cr, [&](cairo_t* c) { CirclePath(c, Polar(Deg(-150 + 40 * i), 10), 3.2); }, m, 0, 0);
  }
  cairo_restore(cr);
}

void DrawEntryBackground(cairo_t* cr) {
  const Vec centre{400, 300};
  SetColour(cr, mat::kSunburst.base);
  cairo_paint(cr);
  // Twenty rays turning out from the middle of the screen.
  for (int i = 0; i < 20; i += 2) {
    Fill(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, centre.x, centre.y);
          const Vec a = centre + Polar(Deg(18 * i - 90 + 4), 1200);
          const Vec b = centre + Polar(Deg(18 * (i + 1) - 90 + 4), 1200);
          cairo_line_to(c, a.x, a.y);
          cairo_line_to(c, b.x, b.y);
          cairo_close_path(c);
        },
        mat::kSunburst.shade);
  }
  // A soft glow right behind the dog.
  Fill(
      cr,
      [&](cairo_t* c) {
        CirclePath(c, centre + Vec{0, 40}, 120);
      },
      mat::kCream.base);
  Fill(
      cr,
      [&](cairo_t* c) {
        CirclePath(c, centre + Vec{0, 40}, 84);
      },
      mat::kWhite.base);
  // The hill he jumps on, with paw prints.
  Paint(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -10, 610);
        CurvePath(c, {{-10, 500}, {180, 462}, {400, 440}, {620, 462}, {810, 500}});
        cairo_line_to(c, 810, 610);
        cairo_close_path(c);
      },
      mat::kGrass, kLine, 8);
  Random rnd(11);
  for (int i = 0; i < 30; ++i) {
    const Vec p{rnd.Range(10, 790), rnd.Range(500, 596)};
    StrokeLine(
        cr, [&](cairo_t* c) { GrassTuftPath(c, p); }, mat::kGrass.shade, 2.4);
  }
  for (int i = 0; i < 5; ++i) {
    PawPrint(cr, {250.0 + 70 * i, 520.0 + (i % 2) * 22}, Deg(80),
             mat::kGrass.shade.r ? Material{mat::kGrass.shade, mat::kGrass.shade} : mat::kGrass);
  }
  // The dog's spot on the hill.
  Fill(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {396, 448}, 58, 8);
      },
      mat::kGrass.shade);
}

// The ring the shovels form at rest: twelve shovels of one size, each on the ray from
// the centre at its hour, their blade tips on an ellipse as wide as the screen allows.
// So every one is whole on the screen and inside its picture, the blades stay clear of
// the title's letters and of each other, and the grips of the lower ones stop short of
// the dog. The flight's box only decides where in its picture the shovel is drawn.
constexpr double kTipsAcross = 366, kTipsUp = 288;  // the ellipse's half-axes
constexpr double kShovelScale = 0.81;

void DrawRingShovel(cairo_t* cr, int hour) {
  const Layout::Area& box = Layout::kShovelsAtRest[hour];
  const double angle = Deg(-90 + 30.0 * hour);
  const Vec along = Polar(angle, 1);
  const double reach = 1 / std::hypot(along.x / kTipsAcross, along.y / kTipsUp);  // centre to tip
  const Vec centre{double(Layout::kRingCentreX - box.left), double(Layout::kRingCentreY - box.top)};
  const Vec grip = centre + along * (reach - 173 * kShovelScale);
  DrawShovel(cr, grip, angle, kShovelScale, 3.0);
}

}  // namespace

void AddTitlePictures(std::vector<PictureJob>& jobs) {
  jobs.push_back({"background_entry.bmp", platform::kGameWidth, platform::kGameHeight, false,
                  DrawEntryBackground});
  for (int i = 0; i < 12; ++i) {
    const Layout::Area& box = Layout::kShovelsAtRest[i];
    jobs.push_back({"shovel" + std::to_string(i + 1) + ".bmp", box.width, box.height, true,
                    [i](cairo_t* cr) { DrawRingShovel(cr, i); }});
  }
  const int titles[11][2] = {{40, 30},   {80, 60},   {100, 75},  {200, 150}, {240, 180}, {280, 210},
                             {300, 225}, {400, 300}, {600, 450}, {640, 480}, {720, 540}};
  // The first three sizes show over the jumping dog's head (frames 32 to 34): their
  // name is drawn smaller, in the corner of the box that the dog leaves free at that
  // frame, centred on `at` and `width` pixels across. From the fourth on the name
  // sits above him, as in the full design.
  struct Small {
    Vec at;
    double width;
  };
  const Small small[3] = {{{30.5, 21}, 17}, {{59, 13}, 40}, {{50, 10}, 90}};
  for (int i = 0; i < 11; ++i) {
    const int w = titles[i][0], h = titles[i][1];
    jobs.push_back(
        {"title" + std::to_string(i + 1) + ".bmp", w, h, true, [i, w, small](cairo_t* cr) {
           if (i >= 3) return DrawTitleLettering(cr, w / 720.0);
           const double k = small[i].width / 600;
           cairo_translate(cr, small[i].at.x - 360 * k, small[i].at.y - 160 * k);
           DrawTitleLettering(cr, k);
         }});
  }
}

}  // namespace art
