// The info screen: how to play, on a card over the garden, with the boy and his dog
// and the round start button.
#include <string>

#include "boy.h"
#include "buttons.h"
#include "catalogue.h"
#include "colours.h"
#include "dog.h"
#include "draw.h"
#include "lettering.h"
#include "platform/picture/screen_size.h"
#include "props.h"
#include "screens/layout.h"
#include "title_lettering.h"
#include "ui.h"

namespace art {
namespace {

// Gives both the size of the pressed-button picture and the place it is cut from, so the two
// cannot drift apart.
constexpr Layout::Area kPressed = Layout::kStartOverlay;

constexpr TextStyle kBody{22, true, Align::kLeft};
constexpr double kTextX = 200;
constexpr double kKeyH = 34;

// `y` is the middle of a row, the same value the keys beside it are given; the 8 lowers the text's
// baseline to match.
void Line(cairo_t* cr, const std::string& text, double y) {
  FlatText(cr, text, kBody, {kTextX, y + 8}, mat::kNavy.base);
}

void Garden(cairo_t* cr) {
  DitheredSky(cr, 0, 430, platform::kGameWidth);
  Paint(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -10, 610);
        CurvePath(c, {{-10, 420}, {260, 400}, {540, 414}, {810, 396}});
        cairo_line_to(c, 810, 610);
        cairo_close_path(c);
      },
      mat::kGrass, 3, 0);
}

void Rules(cairo_t* cr) {
  double y = 196;
  double x = DrawArrowKey(cr, true, 70, y, kKeyH);
  DrawArrowKey(cr, false, x + 8, y, kKeyH);
  Line(cr, "Aim high, middle or low", y);

  y += 54;
  DrawKey(cr, "Space", 70, y, kKeyH);
  Line(cr, "Hold to pull back the sling, let go to shoot", y);

  y += 54;
  DrawStone(cr, {96, y}, 11, 2.0);
  DrawStone(cr, {126, y - 6}, 7, 2.0);
  Line(cr, "Every hit pushes the man back.", y - 12);
  Line(cr, "Drive him off to the left to win!", y + 16);

  y += 66;
  // The man's shovel, in place of a row of lives that play never shows. Each blow
  // counts two bites, so the player sees the dog fall at the third.
  DrawShovel(cr, {72, y + 8}, -0.35, 0.45, 2.0);
  Line(cr, "Three blows of the shovel and your dog is lost.", y);

  y += 54;
  struct Sample {
    Icon icon;
    Material cap;
    const char* what;
  };
  double bx = 84;
  for (const Sample& s :
       {Sample{Icon::kExit, mat::kRed, "Exit"}, Sample{Icon::kMenu, mat::kBlue, "Menu"},
        Sample{Icon::kPause, mat::kOrange, "Pause"}}) {
    DrawButton(cr, {bx, y}, 16, s.cap, s.icon, false);
    FlatText(cr, s.what, kBody, {bx + 22, y + 8}, mat::kNavy.base);
    bx += 22 + TextWidth(cr, s.what, kBody) + 40;
  }

  y += 54;
  x = DrawKey(cr, "F1", 70, y, kKeyH);
  FlatText(cr, "ends a pause", kBody, {x + 12, y + 8}, mat::kNavy.base);
  x = DrawKey(cr, "Esc", x + 24 + TextWidth(cr, "ends a pause", kBody), y, kKeyH);
  // Only play reads the keyboard: on this card Esc does nothing.
  FlatText(cr, "quits during play", kBody, {x + 12, y + 8}, mat::kNavy.base);
}

// `pressed` reaches nothing but the start button. AddInfoPictures relies on this when it compares
// the two states: whatever else changed inside the overlay's area would end up in the button's
// picture.
void DrawInfoBackground(cairo_t* cr, bool pressed) {
  Garden(cr);
  DrawCard(cr, 26, 18, 748, 560, mat::kWood, mat::kCream);
  DrawName(cr, {400, 104}, 92);
  FlatText(cr, "How to play", {28, true, Align::kLeft}, {70, 160}, mat::kTitle.shade);
  Rules(cr);
  // The boy and his dog, ready.
  cairo_save(cr);
  // Moves the origin for the boy alone; the restore below puts it back, as the dog and the button
  // are given in screen coordinates.
  cairo_translate(cr, 588, 132);
  BoyPose boy;
  boy.face = BoyFace::kGrin;
  DrawBoy(cr, boy);
  cairo_restore(cr);
  DogPose dog;
  dog.body = {580, 306};
  dog.face = DogFace::kEager;
  dog.tail = 60;
  dog.backUpper = 14;
  dog.backLower = -22;
  DrawDog(cr, dog);
  // Painted right under the circle where the game tests for the click.
  constexpr Layout::Circle kStart = Layout::kStartButton;
  DrawButton(cr, {double(kStart.x), double(kStart.y)}, kStart.radius, mat::kGreen, Icon::kPlay,
             pressed);
  CartoonText(cr, "Start!", {34, true, Align::kCentre}, {double(kStart.x), kStart.y + 85.0},
              {mat::kGreen, 3, 2, 3, mat::kNavy.base});
}

}  // namespace

void AddInfoPictures(std::vector<PictureJob>& jobs) {
  jobs.push_back({"background_info.bmp", platform::kGameWidth, platform::kGameHeight, false,
                  [](cairo_t* cr) { DrawInfoBackground(cr, false); }});
  // This job has no drawing function, hence the {}; it supplies a function that makes the finished
  // indices instead.
  jobs.push_back({"depress_button1.bmp", kPressed.width, kPressed.height, true, {}, [] {
                    // Both states are drawn at full screen size, so the area can be cut out in
                    // screen coordinates and the overlay fits the background exactly.
                    const Indexed up = Render(platform::kGameWidth, platform::kGameHeight, false,
                                              [](cairo_t* cr) { DrawInfoBackground(cr, false); });
                    const Indexed down = Render(platform::kGameWidth, platform::kGameHeight, false,
                                                [](cairo_t* cr) { DrawInfoBackground(cr, true); });
                    return Difference(up, down, kPressed.left, kPressed.top, kPressed.width,
                                      kPressed.height);
                  }});
}

}  // namespace art
