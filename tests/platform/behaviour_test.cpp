// What every game host does for the player around the game, on the headless
// host: the hold, the host's keys, F12 and the message strip.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/behaviour/layer.h"
#include "platform/behaviour/screenshot_file.h"
#include "platform/formats/png_writer.h"
#include "platform/headless/headless_host.h"
#include "platform/shared/key_table.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using platform::HeadlessHost;
using platform::PumpPoint;
using platform::behaviour::HostKey;
using platform::behaviour::kHeldNote;
using platform::behaviour::WindowChange;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the test's own, gone afterwards.
class Folder {
 public:
  Folder()
      : path_(fs::temp_directory_path() /
              ("vossik-behaviour-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, error);
    fs::remove_all(path_, error);
  }
  const fs::path& Path() const { return path_; }
  std::string Slashed() const { return path_.string() + "/"; }

 private:
  static inline int count_ = 0;
  fs::path path_;
};

// A frame with something on it, shown once.
void ShowFrame(HeadlessHost& host, uint8_t index = 7) {
  platform::Surface frame(platform::kGameWidth, platform::kGameHeight);
  std::fill(frame.pixels.begin(), frame.pixels.end(), index);
  frame.pixels[0] = 3;
  host.Present(frame);
}

TEST(BehaviourTest, TheHoldFollowsFocusAndMinimiseUnlessAskedNotTo) {
  struct Case {
    const char* name;
    bool focusPause;
    std::vector<WindowChange> changes;
    bool holding;
    bool redrawWhole;  // the picture may be lost: the whole frame is drawn again
  };
  using W = WindowChange;
  const Case cases[] = {
      {"focus lost", true, {W::kFocusLost}, true, false},
      {"minimised", true, {W::kMinimised}, true, false},
      {"minimised and restored", true, {W::kMinimised, W::kRestored}, false, true},
      {"focus lost and gained", true, {W::kFocusLost, W::kFocusGained}, false, false},
      {"restored but still unfocused",
       true,
       {W::kFocusLost, W::kMinimised, W::kRestored},
       true,
       true},
      {"exposed", true, {W::kExposed}, false, true},
      {"same-size change", true, {W::kResized}, false, true},
      {"gone while unfocused", true, {W::kFocusLost, W::kGone}, false, false},
      {"--no-focus-pause, focus lost", false, {W::kFocusLost}, false, false},
      {"--no-focus-pause, minimised", false, {W::kMinimised}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    host.layer.SetFocusPause(c.focusPause);
    for (const WindowChange change : c.changes) host.ChangeWindow(change);
    EXPECT_EQ(host.layer.Holding(), c.holding);
    // The player who comes back is told why nothing moved; a game that never held says nothing.
    EXPECT_EQ(host.layer.Strip().NoteAt(host.clock), c.holding ? kHeldNote : "");
    EXPECT_EQ(host.layer.TakeWholeRedraw(), c.redrawWhole);
    EXPECT_FALSE(host.layer.TakeWholeRedraw()) << "once";
  }
}

using HoldGame = test_support::HeadlessGame;

// While held no frame passes and the game's clock stands; it goes on from the same frame.
TEST_F(HoldGame, NoFramePassesWhileHeldAndPlayGoesOnFromTheSameFrame) {
  for (const bool focusPause : {true, false}) {
    SCOPED_TRACE(focusPause ? "holding" : "--no-focus-pause");
    host.layer.SetFocusPause(focusPause);
    int holdPumps = 0;
    int presentsAtHold = -1;
    uint32_t clockAtHold = 0;
    host.onHold = [&] {
      if (presentsAtHold < 0) {
        presentsAtHold = host.presents;
        clockAtHold = host.clock;
      }
      EXPECT_EQ(host.presents, presentsAtHold);
      EXPECT_EQ(host.clock, clockAtHold);
      if (++holdPumps == 30) host.ChangeWindow(WindowChange::kRestored);
    };
    int passes = 0;
    RunProgram(40, [&](int pass, const char*) {
      passes = pass;
      if (pass == 20) host.ChangeWindow(WindowChange::kMinimised);
    });
    EXPECT_EQ(passes, 40);
    EXPECT_EQ(holdPumps, focusPause ? 30 : 0);
    EXPECT_EQ(host.holds, focusPause ? 1 : 0);
    if (focusPause) {
      EXPECT_EQ(presentsAtHold, 20);
    }
    host.holds = 0;
    host.ChangeWindow(WindowChange::kRestored);
  }
}

TEST(BehaviourTest, HostKeysNeverReachTheGameAndLettersGoByTheirLabel) {
  HeadlessHost host;
  host.PressKey(platform::behaviour::kKeyF12);
  EXPECT_EQ(host.keys[platform::behaviour::kKeyF12], 0) << "F12 is the host's";
  EXPECT_EQ(host.layer.KeyDown(platform::behaviour::kKeyEnter, true, false),
            HostKey::kToggleFullscreen);
  EXPECT_EQ(host.layer.KeyDown(platform::behaviour::kKeyEnter, true, true), HostKey::kNone)
      << "a held key asks once";
  EXPECT_EQ(host.layer.KeyDown(platform::behaviour::kKeyEnter, false, false), HostKey::kNone);
  // Carried out just after a flip, once.
  EXPECT_FALSE(host.layer.TakeFullscreenToggle(PumpPoint::kWait));
  EXPECT_TRUE(host.layer.TakeFullscreenToggle(PumpPoint::kFrameEnd));
  EXPECT_FALSE(host.layer.TakeFullscreenToggle(PumpPoint::kFrameEnd));

  struct Letter {
    char label;
    uint8_t code;
  };
  // Y and N answer "Play again? Y/N" on any layout; Z is where a US keyboard has it.
  for (const Letter l :
       {Letter{'y', platform::kKeyY}, Letter{'Y', platform::kKeyY}, Letter{'n', platform::kKeyN},
        Letter{'z', 44}, Letter{'a', 30}, Letter{'1', 0}, Letter{'@', 0}, Letter{'[', 0}}) {
    EXPECT_EQ(platform::behaviour::LetterKeyCode(l.label), l.code) << l.label;
  }
}

TEST(BehaviourTest, ANoteShowsOverThePictureForTwoSecondsAndNeverInTheGamesFrame) {
  HeadlessHost host;
  ShowFrame(host);
  const std::vector<uint8_t> game = host.shown.pixels;
  EXPECT_EQ(host.Picture().pixels, game) << "nothing to say, nothing drawn";
  EXPECT_FALSE(host.layer.StripChanged());

  platform::behaviour::ShowNote("Volume 70 %");  // from anywhere in the platform's code
  EXPECT_TRUE(host.layer.StripChanged()) << "the backend must show the picture again";
  EXPECT_NE(host.Picture().pixels, game);
  host.clock += 1999;
  ShowFrame(host);
  EXPECT_EQ(host.shown.pixels, game) << "the game's frame stays its own";
  EXPECT_NE(host.Picture().pixels, game);
  host.clock += 1;
  EXPECT_TRUE(host.layer.StripChanged()) << "the note went";
  EXPECT_EQ(host.Picture().pixels, game);

  // A mark stays until changed; a text too long for the picture is cut, not wrapped off it.
  platform::behaviour::SetMark("Watching 2x");
  host.clock += 60000;
  EXPECT_NE(host.Picture().pixels, game);
  platform::behaviour::SetMark("");
  EXPECT_EQ(host.Picture().pixels, game);
  platform::Surface wide(platform::kGameWidth, platform::kGameHeight);
  platform::behaviour::DrawStripText(wide, std::string(300, 'W'), 10);
  for (int32_t y = 0; y < wide.height; ++y) {
    EXPECT_EQ(wide.At(0, y), 0) << "the band keeps off the edge, row " << y;
    EXPECT_EQ(wide.At(wide.width - 1, y), 0) << "row " << y;
  }
}

TEST(BehaviourTest, F12SavesTheGamesFrameUnderAFreshNameAndSaysSo) {
  Folder folder;
  HeadlessHost host;
  host.screenshotFolder = (folder.Path() / "made" / "on demand").string();
  host.PressKey(platform::behaviour::kKeyF12);
  EXPECT_EQ(host.layer.Strip().NoteAt(host.clock), platform::behaviour::kNoFrameNote);

  ShowFrame(host);
  const std::string name = platform::behaviour::ScreenshotName(1798885530);
  const std::string second = name.substr(0, name.size() - 4) + "-2.png";
  host.PressKey(platform::behaviour::kKeyF12);
  EXPECT_EQ(host.layer.Strip().NoteAt(host.clock), "Screenshot saved: " + name);
  host.PressKey(platform::behaviour::kKeyF12);  // in the same second, with the note on screen
  EXPECT_EQ(host.layer.Strip().NoteAt(host.clock), "Screenshot saved: " + second);
  EXPECT_EQ(FilesIn(host.screenshotFolder), (std::vector<std::string>{second, name}))
      << "'-' sorts before '.'";
  // The game's frame, without the strip that was over it.
  Folder expected;
  ASSERT_TRUE(platform::WritePng((expected.Path() / "frame.png").string(), host.shown));
  EXPECT_EQ(Bytes(fs::path(host.screenshotFolder) / second), Bytes(expected.Path() / "frame.png"));

  // A name another game took in that second is not written over.
  Folder shared;
  std::ofstream(shared.Path() / name) << "another game's";
  const auto result = platform::behaviour::SaveScreenshot(host.shown, shared.Slashed(), 1798885530);
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(Bytes(shared.Path() / name), "another game's");
  EXPECT_EQ(fs::path(result.path).filename(), second);
}

TEST(BehaviourTest, AScreenshotThatCannotBeWrittenLeavesNoFileAndSaysWhy) {
  HeadlessHost host;
  ShowFrame(host);
  if (::geteuid() != 0) {
    Folder readOnly;
    fs::permissions(readOnly.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    host.screenshotFolder = readOnly.Slashed();
    host.PressKey(platform::behaviour::kKeyF12);
    EXPECT_EQ(host.layer.Strip().NoteAt(host.clock),
              "Screenshot not saved: the folder is read-only");
  }
  // A disk that fills up part of the way through the picture: a child with a
  // file size limit stands in for it, as the limit fails a write where a full disk would.
  Folder full;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = platform::behaviour::SaveScreenshot(host.shown, full.Slashed(), 1798885530);
    ::_exit(!result.saved && result.note == "Screenshot not saved: the disk is full" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the note names the full disk";
  EXPECT_EQ(FilesIn(full.Path()), std::vector<std::string>{}) << "no broken or empty file";
}

TEST(BehaviourTest, ThePlayersDataFolderTakesOnlyAnAbsoluteXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data/home", "/home/p", "/data/home/vossik/"},
      {nullptr, "/home/p", "/home/p/.local/share/vossik/"},
      {"", "/home/p", "/home/p/.local/share/vossik/"},
      {"relative/share", "/home/p", "/home/p/.local/share/vossik/"},
      {"", "", ""},
      {nullptr, "home", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::behaviour::PlayerDataFolder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(BehaviourTest, ABoxNamesTheFirstFailureAboveTheGamesOwnWords) {
  platform::behaviour::Layer layer({});
  layer.NoteReport("cannot start the audio system: none; playing without sound");
  EXPECT_EQ(layer.UntoldFailure(), "") << "the game plays on: no failure";
  layer.NoteReport("the sound file data/intro.wav is not a WAV file");
  layer.NoteReport("a later echo");
  EXPECT_EQ(layer.BoxText("Unable to initialize DirectSound."),
            "the sound file data/intro.wav is not a WAV file\n\nUnable to initialize DirectSound.");
  EXPECT_EQ(layer.UntoldFailure(), "") << "told already";

  platform::behaviour::Layer picture({});
  picture.NoteReport("cannot read data/back.bmp: the file is empty");
  EXPECT_EQ(picture.UntoldFailure(), "cannot read data/back.bmp: the file is empty");
  EXPECT_EQ(picture.UntoldFailure(), "") << "once";
}

// The sounds a frame's steps ask for start as the frame ends, in the order asked,
// once; a buffer let go before then never starts.
TEST(BehaviourTest, AFramesSoundsStartWithItsPictureInTheOrderAsked) {
  std::vector<std::pair<int32_t, bool>> started;
  platform::behaviour::LayerSettings settings;
  settings.frameEnd.startSound = [&](int32_t buffer, bool looping) {
    started.emplace_back(buffer, looping);
  };
  platform::behaviour::Layer layer(settings);
  layer.AskSound(3, false);
  layer.AskSound(1, true);
  layer.AskSound(2, false);
  layer.AskSound(3, false);  // twice in one frame: started over, as the game asked
  layer.ForgetSound(2);
  EXPECT_TRUE(started.empty()) << "started before the frame's picture";
  layer.EndFrame();
  using Started = std::vector<std::pair<int32_t, bool>>;
  EXPECT_EQ(started, (Started{{3, false}, {1, true}, {3, false}}));
  started.clear();
  layer.EndFrame();
  EXPECT_TRUE(started.empty()) << "a frame starts only what its own steps asked for";
}

}  // namespace
