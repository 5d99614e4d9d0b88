// The form: one top-level window, borderless over the whole monitor or a normal
// 800x600 window (Alt+Enter switches), and the messages that reach the game.
#include <algorithm>

#include "platform/picture/screen_size.h"
#include "platform/runtime/runtime_error.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"VossikForm";
constexpr int kWidth = kGameWidth;
constexpr int kHeight = kGameHeight;
constexpr DWORD kFullscreenStyle = WS_POPUP;
// A plain top-level window in both modes: in the taskbar and in Alt+Tab, so that a
// player who switches away from the full screen can switch back.
constexpr DWORD kFullscreenExStyle = WS_EX_APPWINDOW;
constexpr DWORD kWindowedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowedExStyle = WS_EX_APPWINDOW;
// The icon the exe carries (vossik.rc), at the size Windows asks for.
constexpr int kIconResource = 1;

// A failed load gives null, and Windows then uses its default icon for the class.
HICON LoadGameIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

// Calls that Windows 10 added, looked up so that older versions still run the game.
template <typename Function>
Function User32(const char* name) {
  // GetProcAddress gives null where this Windows lacks the function, so callers test the result
  // before calling it. The step through void* keeps the cast between unrelated function pointer
  // types explicit.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// Prefers the window's own DPI, then the screen's, then 96, which is a scale of 100 %. The result
// is therefore never 0, and FitWindow can scale by it directly.
UINT DpiOf(HWND window) {
  static const auto getDpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi != 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// Grows a client area by the borders and caption of the given style; FALSE means there is no menu
// bar. An empty client area yields the frame's thickness alone, which FitWindow uses to see how
// much room is left for the picture.
RECT OuterRect(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
  static const auto adjustForDpi =
      User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  if (adjustForDpi == nullptr || adjustForDpi(&client, style, FALSE, exStyle, dpi) == 0) {
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
  }
  return client;
}

// A null window means the primary monitor, as CreateForm needs before its window exists.
MONITORINFO MonitorOf(HWND window) {
  MONITORINFO info{};
  // GetMonitorInfoW fails unless the size is filled in first.
  info.cbSize = sizeof(info);
  const HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                             : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (GetMonitorInfoW(monitor, &info) == 0) {
    info.rcMonitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    info.rcWork = info.rcMonitor;
  }
  return info;
}

}  // namespace

// An exception must not unwind through Windows' own code, which called the window procedure. It is
// parked in pendingError_ instead, and the message loops rethrow it through RethrowPendingError
// once DispatchMessageW has returned.
template <typename Event>
void Win32Host::RunEvent(const Event& event) {
  // After a failure, or once the game is ending, nothing more reaches it.
  if (pendingError_ || !event) return;
  try {
    event();
  } catch (...) {
    pendingError_ = std::current_exception();
  }
}

void Win32Host::RethrowPendingError() {
  if (!pendingError_) return;
  std::exception_ptr error = pendingError_;
  // Cleared before the throw, since RunEvent drops every event while an error is pending.
  pendingError_ = nullptr;
  std::rethrow_exception(error);
}

void Win32Host::CreateForm(const WindowEvents& events) {
  events_ = events;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Win32Host::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadGameIcon(instance, SM_CXICON, SM_CYICON);
  windowClass.hIconSm = LoadGameIcon(instance, SM_CXSMICON, SM_CYSMICON);
  windowClass.lpszClassName = kClassName;
  // A class left from an earlier call is good enough, so only other failures count.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    RaiseCallFailed("cannot register the window class");
  }
  const RECT monitor = MonitorOf(nullptr).rcMonitor;
  // The window starts hidden, as neither style has WS_VISIBLE; ShowForm shows it later. Passing
  // this as the last argument lets WindowProc find the host. The monitor's rectangle is only
  // provisional, because FitWindow sets the final one.
  window_ = CreateWindowExW(fullscreen_ ? kFullscreenExStyle : kWindowedExStyle, kClassName,
                            title_.c_str(), fullscreen_ ? kFullscreenStyle : kWindowedStyle,
                            monitor.left, monitor.top, monitor.right - monitor.left,
                            monitor.bottom - monitor.top, nullptr, nullptr, instance, this);
  if (window_ == nullptr) RaiseCallFailed("cannot create the window");
  FitWindow();
}

void Win32Host::ShowForm() {
  if (window_ == nullptr) return;
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  Repaint();
}

void Win32Host::FitWindow() {
  if (window_ == nullptr) return;
  const MONITORINFO monitor = MonitorOf(window_);
  // Writing GWL_STYLE replaces the whole style, so the visible bit has to be carried over from the
  // window's present state.
  const DWORD visible = IsWindowVisible(window_) != 0 ? WS_VISIBLE : 0;
  const DWORD style = fullscreen_ ? kFullscreenStyle : kWindowedStyle;
  const DWORD exStyle = fullscreen_ ? kFullscreenExStyle : kWindowedExStyle;
  SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(style | visible));
  SetWindowLongPtrW(window_, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
  RECT outer = monitor.rcMonitor;
  if (!fullscreen_) {
    // The game's 800x600 at the monitor's scale, centred on its work area; smaller
    // where that does not fit (a small screen at a large scale).
    const UINT dpi = DpiOf(window_);
    const RECT& work = monitor.rcWork;
    const RECT frame = OuterRect({0, 0, 0, 0}, style, exStyle, dpi);
    const Box room = FitLetterbox(work.right - work.left - (frame.right - frame.left),
                                  work.bottom - work.top - (frame.bottom - frame.top));
    // At 144 DPI the wanted width is 800 * 144 / 96 = 1200, and the height below follows as 1200 *
    // 600 / 800 = 900. If the room is only 900 wide, the client area becomes 900x675, still 4:3.
    const int width = std::min(MulDiv(kWidth, static_cast<int>(dpi), 96), room.width);
    const RECT client{0, 0, width, width * kHeight / kWidth};
    outer = OuterRect(client, style, exStyle, dpi);
    const LONG w = outer.right - outer.left, h = outer.bottom - outer.top;
    // The floor of 0 keeps the left and top edges on the work area even if the window is larger
    // than it. With a work area 1920 wide and a window of 816, the left margin is 552.
    outer.left = work.left + std::max<LONG>(0, (work.right - work.left - w) / 2);
    outer.top = work.top + std::max<LONG>(0, (work.bottom - work.top - h) / 2);
    outer.right = outer.left + w;
    outer.bottom = outer.top + h;
  }
  // SWP_FRAMECHANGED makes Windows apply the styles set above; without it the old frame could
  // remain.
  SetWindowPos(window_, HWND_TOP, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  InvalidateRect(window_, nullptr, FALSE);
}

// PumpMessages calls this after emptying the queue, so the switch does not happen in the middle of
// a dispatched message.
void Win32Host::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  FitWindow();
}

LRESULT CALLBACK Win32Host::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages arrive before WM_NCCREATE, when no host is stored yet. Others arrive while
  // CreateWindowExW is still running and window_ is not yet set. Both kinds get the default
  // handling.
  if (host == nullptr || host->window_ != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return host->HandleMessage(message, wParam, lParam);
}

LRESULT Win32Host::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONUP:
      RunEvent(events_.click);
      return 0;
    case WM_CLOSE:
      // Closing the window is quitting, decided by the game, not by Windows.
      RunEvent(events_.closeRequest);
      // Returning without DefWindowProcW matters, as its default answer to WM_CLOSE destroys the
      // window.
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Keys that HandleKey does not take go on to Windows' default handling.
      if (HandleKey(message, wParam, lParam)) return 0;
      break;
    case WM_SYSCHAR:
      return 0;  // no beep for Alt+Enter, no menu letters
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of wParam itself, so they are masked off before the
      // comparison.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;  // Alt alone opens no menu
      break;
    case WM_KILLFOCUS:
      keys_.ReleaseAll();  // keys let go elsewhere never come back as key-ups
      layer_.Window(behaviour::WindowChange::kFocusLost);
      break;
    case WM_SETFOCUS:
      layer_.Window(behaviour::WindowChange::kFocusGained);
      break;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        layer_.Window(behaviour::WindowChange::kMinimised);
      } else {
        // SIZE_RESTORED also comes with ordinary size changes, so kRestored does not prove that
        // the window was minimised before.
        layer_.Window(wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED
                          ? behaviour::WindowChange::kRestored
                          : behaviour::WindowChange::kResized);
      }
      // A restore or a new size shows the whole frame again.
      if (layer_.TakeWholeRedraw()) InvalidateRect(window_, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      // Claims the background is erased, which avoids a flash: PaintFrame covers the whole client
      // area itself, bars included.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
      HDC dc = BeginPaint(window_, &paint);
      PaintFrame(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DPICHANGED:
      if (!fullscreen_) {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Windows suggests a rectangle that suits the new DPI, so the window keeps its place
        // instead of being centred again.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      FitWindow();
      return 0;
    case WM_DISPLAYCHANGE:
      // A new resolution changes the monitor's rectangle, which the full-screen window must cover
      // again; a normal window stays where it is.
      if (fullscreen_) FitWindow();
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace platform
