/*
 * Turns strings into cairo glyph outlines from two FreeType faces, to be stroked and filled like
 * any other shape. FlatText and CartoonText hand TextPath on as a callback, so the same outline
 * can be laid down several times. The faces load once, at the first measuring or drawing, so a
 * folder set after that has no effect.
 */
#include "lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <stdexcept>

#include "draw.h"

namespace art {
namespace {

std::string g_fontFolder = "/usr/share/fonts/opentype/comic-neue";

struct Faces {
  FT_Library library = nullptr;
  cairo_font_face_t* bold = nullptr;
  cairo_font_face_t* regular = nullptr;
};

cairo_font_face_t* Load(FT_Library library, const std::string& file) {
  FT_Face face = nullptr;
  const std::string path = g_fontFolder + "/" + file;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot load the font " + path);
  }
  // The faces live as long as the program does.
  return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

const Faces& TheFaces() {
  static Faces faces;
  static std::once_flag once;
  // Pictures are drawn on several threads, so the first caller loads while the others wait. A load
  // that throws leaves the flag unset, and the next call tries again.
  std::call_once(once, [] {
    if (FT_Init_FreeType(&faces.library) != 0) throw std::runtime_error("cannot start FreeType");
    faces.bold = Load(faces.library, "ComicNeue-Bold.otf");
    faces.regular = Load(faces.library, "ComicNeue-Regular.otf");
  });
  return faces;
}

// Changes the context's font, so callers wrap it in save and restore. With metrics hinting off,
// advances aren't rounded to whole pixels.
void Select(cairo_t* cr, const TextStyle& style) {
  const Faces& f = TheFaces();
  cairo_set_font_face(cr, style.bold ? f.bold : f.regular);
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void SetFontFolder(const std::string& folder) {
  g_fontFolder = folder;
}

double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  cairo_save(cr);
  Select(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  return e.x_advance;
}

void TextPath(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at) {
  cairo_save(cr);
  Select(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double x = at.x;
  // With an advance of 80 and at.x of 100, centred text starts at 60 and right-aligned text at 20.
  if (style.align == Align::kCentre) x -= e.x_advance / 2;
  if (style.align == Align::kRight) x -= e.x_advance;
  cairo_move_to(cr, x, at.y);
  cairo_text_path(cr, text.c_str());
  // The path isn't part of the saved state, so the outlines outlast this restore.
  cairo_restore(cr);
}

void FlatText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at, Rgb colour) {
  Fill(
      cr, [&](cairo_t* c) { TextPath(c, text, style, at); }, colour);
}

void CartoonText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at,
                 const Lettering& look) {
  auto path = [&](cairo_t* c) { TextPath(c, text, style, at); };
  // The block: the letters repeated a pixel at a time towards the lower right, all
  // outlined first so that only the block's own edge shows dark.
  auto moved = [&](double d) {
    return [&, d](cairo_t* c) { TextPath(c, text, style, at + Vec{d, d}); };
  };
  for (double d = look.extrude; d > 0; d -= 1.0)
    StrokeLine(cr, moved(d), ink::kOutline, look.outline * 2);
  for (double d = look.extrude; d > 0; d -= 1.0) Fill(cr, moved(d), look.extrudeColour);
  // The stroke is centred on the letter's edge, hence twice `outline`: at 3, it is 6 wide and the
  // fill then hides the inner 3.
  StrokeLine(cr, path, ink::kOutline, look.outline * 2);
  Paint(cr, path, look.fill, 0, look.shade);
}

}  // namespace art
