/*
 * Shows a picture in an X11 window from memory shared with the X server, so pixels written here
 * reach the screen without passing through the connection. Open builds the shared image at the
 * window's current size, Target and Pixel tell the caller where and in what layout to draw, and
 * Put asks the server to copy rectangles. Put returns before the copy is done, so AwaitCopy
 * belongs before the next write to the pixels. A resize needs a new Open. Without X11 support Open
 * fails and the rest does nothing.
 */
#include <SDL_syswm.h>

#include "platform/sdl/sdl_x11.h"

#if defined(VOSSIK_X11)
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace platform {

#if defined(VOSSIK_X11)

struct X11Frame::State {
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};
  bool copying = false;
  int redShift = 0, greenShift = 0, blueShift = 0;
};

namespace {
// Counts the zero bits below a colour mask: 0xFF0000 gives 16, 0xFF gives 0. The test for a zero
// mask keeps the loop from running forever.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}
}  // namespace

X11Frame::X11Frame() = default;
X11Frame::~X11Frame() {
  Close();
}

bool X11Frame::Open(SDL_Window* window) {
  Close();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  // The connection belongs to SDL and is only borrowed, so Close must run while SDL still has it
  // open.
  Display* display = info.info.x11.display;
  const char* name = DisplayString(display);
  // Shared memory only reaches a server on this machine.
  if (name == nullptr || name[0] != ':' || XShmQueryExtension(display) != True) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return false;
  Visual* visual = attributes.visual;
  if (visual->red_mask != 0xFF0000 && visual->red_mask != 0xFF) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return false;

  auto state = std::make_unique<State>();
  state->display = display;
  state->window = info.info.x11.window;
  state->image =
      XShmCreateImage(display, visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                      &state->shm, static_cast<unsigned>(w), static_cast<unsigned>(h));
  if (state->image == nullptr) return false;
  // Pixel packs a colour into 32 bits, so an image with any other pixel size is refused.
  if (state->image->bits_per_pixel != 32) {
    XDestroyImage(state->image);
    return false;
  }
  // Sized by the image's own row length, padding included: rows of 6400 bytes and a height of 1200
  // take 7,680,000 bytes.
  state->shm.shmid =
      shmget(IPC_PRIVATE, static_cast<size_t>(state->image->bytes_per_line) * h, IPC_CREAT | 0600);
  if (state->shm.shmid < 0) {
    XDestroyImage(state->image);
    return false;
  }
  state->shm.shmaddr = state->image->data = static_cast<char*>(shmat(state->shm.shmid, nullptr, 0));
  state->shm.readOnly = False;
  if (state->shm.shmaddr == reinterpret_cast<char*>(-1)) {
    shmctl(state->shm.shmid, IPC_RMID, nullptr);
    // The pixels are not the image's to free; with the pointer cleared, XDestroyImage leaves them
    // alone.
    state->image->data = nullptr;
    XDestroyImage(state->image);
    return false;
  }
  XShmAttach(display, &state->shm);
  // The attach is only a queued request. The server must have carried it out before the segment is
  // marked for removal, since attaching by id afterwards may fail.
  XSync(display, False);
  shmctl(state->shm.shmid, IPC_RMID, nullptr);  // gone once both sides let go
  state->gc = XCreateGC(display, state->window, 0, nullptr);
  state->redShift = Shift(visual->red_mask);
  state->greenShift = Shift(visual->green_mask);
  state->blueShift = Shift(visual->blue_mask);
  // Stored last, so a failed Open leaves the frame closed.
  state_ = std::move(state);
  return true;
}

void X11Frame::Close() {
  if (!state_) return;
  // Copies still queued read the segment, so they finish first; the second sync sees the server
  // detached before the memory is unmapped here.
  XSync(state_->display, False);
  XShmDetach(state_->display, &state_->shm);
  XSync(state_->display, False);
  shmdt(state_->shm.shmaddr);
  state_->image->data = nullptr;
  XDestroyImage(state_->image);
  XFreeGC(state_->display, state_->gc);
  state_.reset();
}

bool X11Frame::IsOpen() const {
  return state_ != nullptr;
}

PixelTarget X11Frame::Target() const {
  if (!state_) return {};
  return {reinterpret_cast<uint8_t*>(state_->image->data), state_->image->bytes_per_line,
          state_->image->width, state_->image->height};
}

uint32_t X11Frame::Pixel(uint8_t r, uint8_t g, uint8_t b) const {
  if (!state_) return 0;
  return (uint32_t{r} << state_->redShift) | (uint32_t{g} << state_->greenShift) |
         (uint32_t{b} << state_->blueShift);
}

void X11Frame::AwaitCopy() {
  if (!state_ || !state_->copying) return;
  // The round trip ends once the server has handled every earlier request, the copies among them;
  // with none pending it is skipped.
  XSync(state_->display, False);
  state_->copying = false;
}

void X11Frame::Put(const std::vector<Box>& rects) {
  if (!state_ || rects.empty()) return;
  for (const Box& r : rects) {
    // Source and destination share the same corner, as image and window match pixel for pixel. The
    // final False asks for no completion event, which is why AwaitCopy syncs instead.
    XShmPutImage(state_->display, state_->window, state_->gc, state_->image, r.x, r.y, r.x, r.y,
                 static_cast<unsigned>(r.width), static_cast<unsigned>(r.height), False);
  }
  XFlush(state_->display);
  state_->copying = true;
}

#else

struct X11Frame::State {};
X11Frame::X11Frame() = default;
X11Frame::~X11Frame() = default;
bool X11Frame::Open(SDL_Window*) {
  return false;
}
void X11Frame::Close() {}
bool X11Frame::IsOpen() const {
  return false;
}
PixelTarget X11Frame::Target() const {
  return {};
}
uint32_t X11Frame::Pixel(uint8_t, uint8_t, uint8_t) const {
  return 0;
}
void X11Frame::AwaitCopy() {}
void X11Frame::Put(const std::vector<Box>&) {}

#endif

}  // namespace platform
