// vossik_contact_sheet: every picture of the data folder on one PNG, each named and on
// a checkerboard so that the transparent index shows, followed by a few scenes put
// together the way the game draws them.
//
//   vossik_contact_sheet DATA_FOLDER OUT.png [--fonts FOLDER]
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "draw.h"
#include "lettering.h"
#include "platform/picture/palette.h"
#include "screens/layout.h"

namespace {

// Sorting goes by family and then number, while scenes look a picture up by its full file name,
// extension included.
struct Entry {
  std::string family;
  int number = 0;  // 0 for pictures without one
  std::string name;
  art::Indexed picture;
};

// "boyaim3.bmp" -> family "boyaim", number 3.
Entry Named(const std::string& file) {
  Entry e;
  e.name = file;
  // Cuts four characters unchecked, so the caller must pass a name longer than four that ends in
  // ".bmp", as main does.
  std::string stem = file.substr(0, file.size() - 4);
  // Walks back over the trailing digits: "shovel12" has eight characters, the walk stops at 6, and
  // that gives family "shovel" and number 12.
  std::size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
  e.family = stem.substr(0, digits);
  if (digits < stem.size()) e.number = std::stoi(stem.substr(digits));
  return e;
}

// Owns the image surface and the cairo context on it. Text and checkerboards go through cairo,
// while Draw writes pictures straight into the pixel memory; its flush and dirty mark let the two
// be mixed.
class Sheet {
 public:
  Sheet(int w, int h)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)),
        cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 0.2, 0.2, 0.24);
    cairo_paint(cr_);
  }
  ~Sheet() {
    // The context holds its own reference to the surface, so both have to be released before the
    // pixel memory goes.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* Context() { return cr_; }

  void Checkerboard(int x, int y, int w, int h) {
    for (int ty = 0; ty < h; ty += 8) {
      for (int tx = 0; tx < w; tx += 8) {
        const bool dark = ((tx / 8) + (ty / 8)) % 2 == 0;
        cairo_set_source_rgb(cr_, dark ? 0.55 : 0.75, dark ? 0.55 : 0.75, dark ? 0.58 : 0.78);
        // Squares at the right and bottom edge are cut to the area: at w = 20 the third column
        // starts at 16 and is 4 wide.
        cairo_rectangle(cr_, x + tx, y + ty, std::min(8, w - tx), std::min(8, h - ty));
        cairo_fill(cr_);
      }
    }
  }

  // Index 0 is left out, as in the game's keyed draws.
  void Draw(const art::Indexed& p, int x, int y, int clipW, int clipH) {
    // Cairo may still hold drawing back; flushing puts it into memory before the pixels are
    // touched directly, and the dirty mark at the end tells cairo that they changed.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int W = cairo_image_surface_get_width(surface_);
    const int H = cairo_image_surface_get_height(surface_);
    const auto& pal = platform::PlatformPalette();
    for (int py = 0; py < p.height; ++py) {
      for (int px = 0; px < p.width; ++px) {
        const int sx = x + px, sy = y + py;
        if (sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
        // A clipW of 0 switches the clip off and leaves clipH unread. Otherwise the clip is the
        // box of that size whose corner SetClip last set.
        if (clipW > 0 &&
            (sx < clipX_ || sx >= clipX_ + clipW || sy < clipY_ || sy >= clipY_ + clipH)) {
          continue;
        }
        const uint8_t i = p.At(px, py);
        if (i == 0) continue;
        // An RGB24 pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15 and blue
        // in 0 to 7. The stride counts bytes, so the address is worked out in bytes before the
        // cast.
        auto* out = reinterpret_cast<uint32_t*>(data + sy * stride + sx * 4);
        *out = uint32_t{pal[i].r} << 16 | uint32_t{pal[i].g} << 8 | pal[i].b;
      }
    }
    cairo_surface_mark_dirty(surface_);
  }
  void SetClip(int x, int y) {
    clipX_ = x;
    clipY_ = y;
  }

  void Save(const std::string& path) {
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + path);
    }
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  int clipX_ = 0;
  int clipY_ = 0;
};

// Holds three scenes of 800 side by side: the third starts at 16 + 2 * 816 = 1648 and ends at
// 2448.
constexpr int kSheetWidth = 2480;
constexpr int kGap = 16;
constexpr int kLabel = 22;

// Points into the vector given to Arrange, so that vector must outlive the result and must not be
// sorted or grown meanwhile.
struct Placed {
  const Entry* entry;
  int x, y;
};

// Shelf layout: each family starts a new shelf.
std::vector<Placed> Arrange(const std::vector<Entry>& entries, int& height) {
  std::vector<Placed> out;
  // The first shelf starts at 56, below the heading that main writes at 38.
  int x = kGap, y = kGap + 40, shelf = 0;
  std::string family;
  for (const Entry& e : entries) {
    const bool newFamily = e.family != family;
    // The x > kGap test keeps the first family from leaving an empty shelf above it. Within a
    // family a picture wraps when it would pass the right margin: at 250 wide it still fits at x =
    // 2214 but not at 2215.
    if ((newFamily && x > kGap) || x + e.picture.width + kGap > kSheetWidth) {
      x = kGap;
      // The tallest picture sets the step: a shelf whose tallest is 203 puts the next one 203 + 22
      // + 16 = 241 lower.
      y += shelf + kLabel + kGap;
      shelf = 0;
    }
    family = e.family;
    out.push_back({&e, x, y});
    x += e.picture.width + kGap;
    shelf = std::max(shelf, e.picture.height);
  }
  height = y + shelf + kLabel + kGap;
  return out;
}

// A scene leaves out a picture that is missing, so that the sheet still shows the rest.
const art::Indexed* Find(const std::vector<Entry>& entries, const std::string& name) {
  for (const Entry& e : entries) {
    if (e.name == name) return &e.picture;
  }
  return nullptr;
}

struct Scene {
  std::string title;
  // Listed from back to front, since main draws them in this order.
  std::vector<std::pair<std::string, std::pair<int, int>>> layers;  // picture at screen position
};

std::pair<int, int> At(const Layout::Area& box) {
  return {box.left, box.top};
}

std::vector<Scene> Scenes() {
  std::vector<Scene> s;
  // Shovels at rest, as the title screen's motion leaves them.
  Scene title{"title at rest (frame 72)",
              {{"background_entry.bmp", {0, 0}}, {"dogjump3.bmp", {325, 200}}}};
  // File names count from 1 and the layout array from 0, so shovel1.bmp takes entry 0.
  for (int i = 0; i < 12; ++i) {
    title.layers.push_back(
        {"shovel" + std::to_string(i + 1) + ".bmp", At(Layout::kShovelsAtRest[i])});
  }
  title.layers.push_back({"title11.bmp", At(Layout::kTitleAtRest)});
  s.push_back(title);
  Scene zoom{"title zooming (frame 37)",
             {{"background_entry.bmp", {0, 0}}, {"dogjump3.bmp", {325, 200}}}};
  for (int i = 0; i < 12; ++i) {
    zoom.layers.push_back(
        {"shovel" + std::to_string(i + 1) + ".bmp", At(Layout::kShovelsAtRest[i])});
  }
  zoom.layers.push_back({"title6.bmp", {260, 195}});
  s.push_back(zoom);
  s.push_back({"info", {{"background_info.bmp", {0, 0}}}});
  s.push_back(
      {"info, start pressed",
       {{"background_info.bmp", {0, 0}}, {"depress_button1.bmp", At(Layout::kStartOverlay)}}});
  s.push_back({"the strike (man at 280)",
               {{"background_game.bmp", {0, 0}},
                {"boyaim1.bmp", At(Layout::kBoy)},
                {"doghit.bmp", At(Layout::kDog)},
                {"man1.bmp", {280, Layout::kManTop}}}});
  s.push_back({"walking in, rocks in flight",
               {{"background_game.bmp", {0, 0}},
                {"boyfire5.bmp", At(Layout::kBoy)},
                {"dogyap.bmp", At(Layout::kDog)},
                {"man5.bmp", {96, Layout::kManTop}},
                {"rock.bmp", {550, 316}},
                {"rock.bmp", {450, 250}},
                {"rock.bmp", {305, 238}}}});
  s.push_back({"hit, aiming high",
               {{"background_game.bmp", {0, 0}},
                {"boyaim5.bmp", At(Layout::kBoy)},
                {"dog2.bmp", At(Layout::kDog)},
                {"manhit.bmp", {200, Layout::kManTop}},
                {"depress_button2.bmp", At(Layout::kExitOverlay)}}});
  // The full-screen pause.bmp comes last, so its pixels other than index 0 cover what lies
  // beneath.
  s.push_back({"paused",
               {{"background_game.bmp", {0, 0}},
                {"boyaim3.bmp", At(Layout::kBoy)},
                {"dog1.bmp", At(Layout::kDog)},
                {"man3.bmp", {280, Layout::kManTop}},
                {"depress_button4.bmp", At(Layout::kPauseOverlay)},
                {"pause.bmp", {0, 0}}}});
  // The man starts at x = -10, left of the scene; the clip in Draw drops those ten columns, which
  // would otherwise land in the gap beside it.
  s.push_back({"won",
               {{"background_game.bmp", {0, 0}},
                {"dog1.bmp", At(Layout::kDog)},
                {"boyhappy10.bmp", At(Layout::kEndBoy)},
                {"manfall5.bmp", {-10, Layout::kManTop}},
                {"youwin.bmp", {0, 0}}}});
  s.push_back({"lost",
               {{"background_game.bmp", {0, 0}},
                {"manwin10.bmp", {280 - Layout::kManWinWidth / 2, Layout::kManTop}},
                {"boysad5.bmp", At(Layout::kEndBoy)},
                {"youlose.bmp", {0, 0}}}});
  s.push_back({"menu pressed",
               {{"background_game.bmp", {0, 0}},
                {"man7.bmp", {280, Layout::kManTop}},
                {"boyfire1.bmp", At(Layout::kBoy)},
                {"dog1.bmp", At(Layout::kDog)},
                {"depress_button3.bmp", At(Layout::kMenuOverlay)}}});
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string fonts;
    // Takes the flag and its value out wherever they stand, so that just the folder and the output
    // path are left for the count below.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == "--fonts") {
        art::SetFontFolder(args[i + 1]);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
      }
    }
    if (args.size() != 2)
      throw std::runtime_error("usage: vossik_contact_sheet DATA_FOLDER OUT.png [--fonts FOLDER]");
    std::vector<Entry> entries;
    for (const auto& f : std::filesystem::directory_iterator(args[0])) {
      const std::string file = f.path().filename().string();
      if (file.size() > 4 && file.substr(file.size() - 4) == ".bmp") {
        Entry e = Named(file);
        e.picture = art::ReadBmp(f.path().string());
        entries.push_back(std::move(e));
      }
    }
    // Directory order is unspecified, and Arrange needs a family's pictures next to each other.
    // Comparing numbers as numbers puts boyhappy10 after boyhappy9 instead of after boyhappy1.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return a.family != b.family ? a.family < b.family : a.number < b.number;
    });
    int height = 0;
    const std::vector<Placed> placed = Arrange(entries, height);
    const std::vector<Scene> scenes = Scenes();
    // Rounds up to full rows of three: 11 scenes give 13 / 3 = 4.
    const int sceneRows = (static_cast<int>(scenes.size()) + 2) / 3;
    const int sceneTop = height + 40;
    const int total = sceneTop + sceneRows * (600 + kLabel + kGap) + kGap;

    Sheet sheet(kSheetWidth, total);
    cairo_t* cr = sheet.Context();
    const art::Rgb labelColour{240, 240, 240};
    art::FlatText(cr, "Vossik: every picture (" + std::to_string(entries.size()) + ")",
                  {28, true, art::Align::kLeft}, {static_cast<double>(kGap), 38}, labelColour);
    for (const Placed& p : placed) {
      const art::Indexed& pic = p.entry->picture;
      sheet.Checkerboard(p.x, p.y, pic.width, pic.height);
      sheet.Draw(pic, p.x, p.y, 0, 0);
      const std::string label =
          p.entry->name + "  " + std::to_string(pic.width) + "x" + std::to_string(pic.height);
      art::FlatText(cr, label, {15, false, art::Align::kLeft},
                    {static_cast<double>(p.x), static_cast<double>(p.y + pic.height + 16)},
                    labelColour);
    }
    art::FlatText(cr, "Scenes, put together as the game draws them", {28, true, art::Align::kLeft},
                  {static_cast<double>(kGap), static_cast<double>(sceneTop - 6)}, labelColour);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      // Scene 4 lands in column 1 of row 1: x = 16 + 816 = 832, and y is one row of 638 below the
      // first.
      const int x = kGap + static_cast<int>(i % 3) * (800 + kGap);
      const int y = sceneTop + 10 + static_cast<int>(i / 3) * (600 + kLabel + kGap);
      sheet.Checkerboard(x, y, 800, 600);
      // The clip corner has to move with each scene, because layers may reach past its 800 by 600
      // box.
      sheet.SetClip(x, y);
      for (const auto& [name, at] : scenes[i].layers) {
        if (const art::Indexed* p = Find(entries, name))
          sheet.Draw(*p, x + at.first, y + at.second, 800, 600);
      }
      art::FlatText(cr, scenes[i].title, {16, true, art::Align::kLeft},
                    {static_cast<double>(x), static_cast<double>(y + 600 + 17)}, labelColour);
    }
    sheet.Save(args[1]);
    std::printf("vossik_contact_sheet: %zu pictures -> %s\n", entries.size(), args[1].c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vossik_contact_sheet: %s\n", e.what());
    return 1;
  }
}
