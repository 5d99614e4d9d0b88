// The window's icon: the boy's rock in flight, big enough for a taskbar.
#include "icon.h"

#include "catalogue.h"
#include "colours.h"
#include "draw.h"
#include "props.h"

namespace art {

void DrawIcon(cairo_t* cr) {
  for (const double y : {22.0, 34.0, 46.0}) {
    StrokeLine(
        cr,
        [y](cairo_t* c) {
          cairo_move_to(c, 34, y);
          cairo_line_to(c, 58 - (y == 34.0 ? 0 : 6), y);
        },
        ink::kGrey240, 4);
  }
  DrawRock(cr, {26, 34}, 20);
}

void AddIconPicture(std::vector<PictureJob>& jobs) {
  jobs.push_back({"icon.bmp", 64, 64, true, DrawIcon});
}

}  // namespace art
