#include "shell/frm_vossik.h"

#include <exception>
#include <new>
#include <string>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dinput.h"
#include "media/dsound.h"
#include "platform/formats/file_read.h"
#include "platform/runtime/runtime_error.h"
#include "platform/system.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "screens/info/info_screen.h"

namespace FrmVossik {

const char* CurrentScreen = nullptr;

namespace {

using platform::PumpPoint;

// What the runtime does with an error that no handler of the game takes.
[[noreturn]] void ReportUnhandled(const std::exception& error) {
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
  platform::ShowMessage(std::string("Run-time error: ") +
                        (outOfMemory ? "out of memory" : error.what()));
  platform::EndProgram(1);
}

// What the handlers of the screen loop and of the display's set-up do with a
// run-time error: the player's terminal hears of it, then the game ends in order.
[[noreturn]] void ExitAfterError(const platform::RuntimeError& error) {
  platform::CurrentHost().ReportError(error.what());
  ExitProgram(1);
}

// The display's set-up has a handler of its own: nothing else is set up yet.
void StartDisplay(int32_t window) {
  try {
    DDraw::InitDirectDraw(window);
  } catch (const platform::RuntimeError& error) {
    ExitAfterError(error);
  }
}

// The end of every frame: show it, clear for the next, handle what came in.
void FinishFrame() {
  DDraw::FlipFrame();
  DDraw::ClearBackBuffer();
  platform::PumpMessages(PumpPoint::kFrameEnd);
}

// The host hears whether the player is in play each time that changes.
bool TellingPlay = false;

void TellHostWhetherPlaying() {
  const bool playing =
      GameScreen::GameActive && !GameScreen::Paused && !GameScreen::Won && !GameScreen::Lost;
  if (playing == TellingPlay) return;
  TellingPlay = playing;
  platform::CurrentHost().SetPlaying(playing);
}

void RunEntryBranch() {
  CurrentScreen = "entry";
  do {
    if (!EntryScreen::EntryLoaded) EntryScreen::InitEntry();
    EntryScreen::UpdateEntry();
    EntryScreen::DrawEntry();
    FinishFrame();
    if (!EntryScreen::EntryActive) EntryScreen::UnloadEntry();
    platform::CurrentObserver().NotePassEnd(CurrentScreen);
  } while (EntryScreen::EntryActive);
}

void RunInfoPass() {
  CurrentScreen = "info";
  if (!InfoScreen::InfoLoaded) InfoScreen::InitInfo();
  InfoScreen::DrawInfo();
  FinishFrame();
  if (!InfoScreen::InfoActive) InfoScreen::UnloadInfo();
  platform::CurrentObserver().NotePassEnd(CurrentScreen);
}

void RunGamePass() {
  CurrentScreen = "game";
  if (!GameScreen::GameLoaded) GameScreen::InitGame();
  GameScreen::GameInput();
  GameScreen::UpdateGame();
  GameScreen::DrawGame();
  FinishFrame();
  if (!GameScreen::GameActive) GameScreen::UnloadGame();
  platform::CurrentObserver().NotePassEnd(CurrentScreen);
}

}  // namespace

void Form_Load() {
  // Before any window: without its data folder the game can only say where it is missing.
  platform::Host& host = platform::CurrentHost();
  const std::string folder = host.DataFolder();
  platform::CheckDataFolder(folder, host.DataFolderPlaces(), folder == host.AppFolder() + "/data");
  StartDisplay(platform::FormWindowHandle());
  DInput::InitDirectInput(platform::FormWindowHandle());
  DSound::InitDirectSound(platform::FormWindowHandle());
  Cursor::InitCursor();
  platform::ShowForm();
  RunScreens();
}

void Form_Click() {
  if (InfoScreen::InfoActive) InfoScreen::InfoClick();
  if (GameScreen::GameActive) GameScreen::GameClick();
}

void RunScreens() {
  try {
    EntryScreen::EntryActive = true;
    InfoScreen::InfoActive = false;
    GameScreen::GameActive = false;
    EntryScreen::EntryLoaded = false;
    InfoScreen::InfoLoaded = false;
    GameScreen::GameLoaded = false;
    for (;;) {
      if (EntryScreen::EntryActive) {
        RunEntryBranch();
      } else if (InfoScreen::InfoActive) {
        RunInfoPass();
      } else if (GameScreen::GameActive) {
        RunGamePass();
        TellHostWhetherPlaying();
      } else {
        // Every hand-over sets the next screen's flag as it clears its own, so this
        // is a fault: end the game in order rather than spin with nothing to show.
        platform::RaiseCallFailed("the screen loop found no screen active");
      }
    }
  } catch (const platform::RuntimeError& error) {
    // Any failure in a screen ends the game in order.
    ExitAfterError(error);
  }
}

void ExitProgram(int status) {
  platform::CurrentObserver().NoteProgramEnding();
  if (EntryScreen::EntryActive) EntryScreen::UnloadEntry();
  if (GameScreen::GameActive) GameScreen::UnloadGame();
  DDraw::ShutdownDirectDraw(platform::FormWindowHandle());
  DInput::ReleaseKeyboard();
  DSound::UnloadAllSounds();
  Cursor::RestoreCursor();
  platform::EndProgram(status);
}

void ResetModule() {
  CurrentScreen = nullptr;
  TellingPlay = false;
}

void ResetAllModules() {
  DDraw::ResetModule();
  DInput::ResetModule();
  Cursor::ResetModule();
  DSound::ResetModule();
  EntryScreen::ResetModule();
  InfoScreen::ResetModule();
  GameScreen::ResetModule();
  ResetModule();
}

int RunProgram(platform::Host& host, platform::Observer& observer) {
  platform::SetHost(&host);
  platform::SetObserver(&observer);
  ResetAllModules();
  // Whatever way the run ends, the host and the observer are let go of.
  struct Release {
    ~Release() {
      platform::SetObserver(nullptr);
      platform::SetHost(nullptr);
    }
  } release;
  platform::WindowEvents events;
  // A click's errors are the runtime's to report: no handler of the game sees them.
  events.click = [] {
    try {
      Form_Click();
    } catch (const platform::RuntimeError& error) {
      ReportUnhandled(error);
    }
  };
  // Closing the window is quitting, as Escape is.
  events.closeRequest = [] { ExitProgram(0); };
  int status = 1;
  try {
    host.CreateForm(events);
    Form_Load();
  } catch (const platform::ProgramEnded& ended) {
    status = ended.status;
  } catch (const std::exception& error) {
    // The game's run-time errors, and out of memory and the like, as the runtime reports them.
    try {
      ReportUnhandled(error);
    } catch (const platform::ProgramEnded& ended) {
      status = ended.status;
    }
  }
  return status;
}

}  // namespace FrmVossik
