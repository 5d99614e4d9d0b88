// The panels drawn over play: paused, won and lost. Each is a card at the top of the
// screen, above the characters' heads, with everything around it transparent.
#include <string>

#include "catalogue.h"
#include "colours.h"
#include "draw.h"
#include "lettering.h"
#include "platform/picture/screen_size.h"
#include "ui.h"

namespace art {
namespace {

// Low enough to clear the gloating man's raised shovel, the tallest thing under it.
constexpr double kX = 200, kY = 6, kW = 400, kH = 128;
// PlayAgain and Pause also use this height as the keys' width when they centre their rows, so a
// change here moves the text as well as the keys.
constexpr double kKeyH = 28;
constexpr double kAskY = kY + 82;  // the second line's keys

// Centres the text on x 400, the middle of the card (200 + 400 / 2). That number is written out
// here and in the rows below, so moving or widening the card means changing it too.
void Headline(cairo_t* cr, const std::string& text, const Material& fill) {
  CartoonText(cr, text, {46, true, Align::kCentre}, {400, kY + 54},
              {fill, 3.5, 4, 5, mat::kNavy.base});
}

void Star(cairo_t* cr, Vec at, double r, double turn) {
  Paint(
      cr,
      [&](cairo_t* c) {
        std::vector<Vec> pts;
        for (int i = 0; i < 10; ++i)
          pts.push_back(at + Polar(turn + Deg(-90 + 36 * i), i % 2 == 0 ? r : r * 0.46));
        PolygonPath(c, pts);
      },
      mat::kOrange, 2.4, r * 0.18);
}

// "Play again?  [Y] / [N]" centred under the headline.
void PlayAgain(cairo_t* cr) {
  const TextStyle style{24, true, Align::kLeft};
  const double keyH = kKeyH;
  const std::string ask = "Play again?";
  // The whole row is measured before anything is drawn, so that it can be centred: the question, a
  // gap of 14, a key, 40 for the slash, a key. Both keys are taken to be as wide as they are high.
  const double width = TextWidth(cr, ask, style) + 14 + keyH + 40 + keyH;
  double x = 400 - width / 2;
  const double y = kAskY;
  FlatText(cr, ask, style, {x, y + 7}, mat::kNavy.base);
  x += TextWidth(cr, ask, style) + 14;
  x = DrawKey(cr, "Y", x, y, keyH);
  FlatText(cr, "/", {24, true, Align::kCentre}, {x + 20, y + 7}, mat::kNavy.base);
  DrawKey(cr, "N", x + 40, y, keyH);
}

void Pause(cairo_t* cr) {
  DrawCard(cr, kX, kY, kW, kH, mat::kBlue, mat::kCream);
  Headline(cr, "Paused", mat::kBlue);
  const TextStyle style{24, true, Align::kLeft};
  const double keyH = kKeyH, y = kAskY;
  const std::string before = "Press", after = "to play on";
  // The 44 stands for the width of the F1 key and serves only the centring. The words after the
  // key are placed from what DrawKey returns, so another key width would shift the row a little
  // but not make it overlap.
  const double width = TextWidth(cr, before, style) + 12 + 44 + 12 + TextWidth(cr, after, style);
  double x = 400 - width / 2;
  FlatText(cr, before, style, {x, y + 7}, mat::kNavy.base);
  x = DrawKey(cr, "F1", x + TextWidth(cr, before, style) + 12, y, keyH);
  FlatText(cr, after, style, {x + 12, y + 7}, mat::kNavy.base);
}

void Win(cairo_t* cr) {
  DrawCard(cr, kX, kY, kW, kH, mat::kOrange, mat::kCream);
  Headline(cr, "You win!", mat::kTitle);
  // The stars hang over the card's corners; the first spans x 190 to 234 while the card starts at
  // 200. Its top tip stays near y 8, inside the picture.
  Star(cr, {kX + 12, kY + 24}, 22, 0.2);
  Star(cr, {kX + kW - 14, kY + 24}, 18, -0.3);
  Star(cr, {kX + kW - 40, kY + kH - 6}, 12, 0.5);
  Star(cr, {kX + 26, kY + kH - 10}, 14, -0.1);
  PlayAgain(cr);
}

void Lose(cairo_t* cr) {
  DrawCard(cr, kX, kY, kW, kH, mat::kPurple, mat::kCream);
  Headline(cr, "You lose", mat::kPurple);
  // A little rain cloud over the corner, clear of the picture's top edge.
  constexpr double kCloudTop = kY + 8;
  auto cloud = [](cairo_t* c) {
    CirclePath(c, {kX + kW - 44, kCloudTop + 24}, 18);
    CirclePath(c, {kX + kW - 20, kCloudTop + 16}, 22);
    CirclePath(c, {kX + kW + 2, kCloudTop + 28}, 15);
    RoundRectPath(c, kX + kW - 62, kCloudTop + 22, 80, 20, 10);
  };
  // Stroking all the pieces first and filling over them hides the seams inside the cloud. The fill
  // covers the inner half of the line, so 2.8 of the 5.6 is left showing.
  StrokeLine(cr, cloud, ink::kOutline, 5.6);
  Paint(cr, cloud, {ink::kGrey200, ink::kGrey152}, 0, 5);
  for (int i = 0; i < 3; ++i) {
    Paint(
        cr,
        [&](cairo_t* c) {
          // The drops fall at x 554, 574 and 594, the middle one 8 lower than its neighbours.
          const Vec d{kX + kW - 46 + 20.0 * i, kCloudTop + 56 + (i % 2) * 8};
          cairo_move_to(c, d.x, d.y - 7);
          cairo_curve_to(c, d.x - 5, d.y, d.x - 4, d.y + 4, d.x, d.y + 4);
          cairo_curve_to(c, d.x + 4, d.y + 4, d.x + 5, d.y, d.x, d.y - 7);
          cairo_close_path(c);
        },
        mat::kBlue, 1.8, 1);
  }
  PlayAgain(cr);
}

}  // namespace

void AddPanelPictures(std::vector<PictureJob>& jobs) {
  jobs.push_back({"pause.bmp", platform::kGameWidth, platform::kGameHeight, true, Pause});
  jobs.push_back({"youwin.bmp", platform::kGameWidth, platform::kGameHeight, true, Win});
  jobs.push_back({"youlose.bmp", platform::kGameWidth, platform::kGameHeight, true, Lose});
}

}  // namespace art
