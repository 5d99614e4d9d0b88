/*
 * Checks the player's settings from text to file and on to their use. ParseSettings yields the
 * settings, the problems found and the lines as read; RenderSettings needs those lines to write a
 * changed file without losing what it did not understand. SettingsStore joins the two around a
 * file on disk, which the store tests keep in a temporary folder. The other tests take a Settings
 * value and check what follows from it: sound keys, moved game keys and the size of the window.
 */
#include "platform/shared/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/shared/key_names.h"
#include "platform/shared/key_remap.h"
#include "platform/shared/key_table.h"
#include "platform/shared/settings_store.h"
#include "platform/shared/sound_keys.h"
#include "support/fixture_data.h"

namespace {

using platform::ParseSettings;
using platform::ScaleMode;
using platform::Settings;

// Binary mode keeps line ends and control bytes as they are on disk, which the comparisons rely
// on. A file that cannot be opened reads as "".
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(SettingsTest, ReadsEveryKeyAndLeavesTheRestAtTheirDefaults) {
  struct Case {
    const char* text;
    Settings expected;
  };
  Settings windowed, quiet, whole, moved, defaults;
  windowed.fullscreen = false;
  quiet.mute = true;
  quiet.volume = 0;
  whole.scale = ScaleMode::kWhole;
  whole.windowScale = 3;
  // The order is that of the game keys: key_up, key_down and key_throw come first. The last four
  // are spelled out with their default keys, since the case that uses this value moves only three.
  moved.keys = {platform::KeyCodeFromName("W"),
                platform::KeyCodeFromName("S"),
                platform::KeyCodeFromName("Left Ctrl"),
                platform::kKeyY,
                platform::kKeyN,
                platform::kKeyF1,
                platform::kKeyEscape};
  const Case cases[] = {
      {"", defaults},
      {"# only a comment\n\n   \n", defaults},
      {"fullscreen = no\n", windowed},
      {"fullscreen=No\r\n", windowed},  // no spaces, other case, a Windows line end
      {"mute = yes\nvolume = 0\n", quiet},
      {"\tmute\t=\ton\nvolume =0", quiet},  // tabs, no last line end
      {"scale = whole\nwindow_scale = 3\n", whole},
      {"window_scale = auto\n", defaults},
      {"key_up = w\nkey_down = S\nkey_throw = Left Ctrl\n", moved},
      {"volume = 50\nvolume = 100\n", defaults},  // the last line of a key holds
  };
  for (const Case& c : cases) {
    const auto read = ParseSettings(c.text);
    EXPECT_EQ(read.settings, c.expected) << c.text;
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(read.problems.empty()) << c.text << ": " << read.problems.front().expected;
  }
}

TEST(SettingsTest, ABadValueOrADamagedLineNamesItsLineAndKeepsTheDefault) {
  struct Case {
    const char* text;
    int32_t line;
    // A part of the message, looked for anywhere in it, so a row can give just the words that
    // matter to it.
    const char* expected;
  };
  const Case cases[] = {
      {"volume = loud\n", 1, "volume: a whole number from 0 to 100, not \"loud\""},
      {"mute = no\nvolume = 101\n", 2, "volume: a whole number from 0 to 100, not \"101\""},
      {"volume = -5", 1, "volume: a whole number"},
      {"volume = 50%", 1, "volume: a whole number"},
      {"fullscreen = maybe", 1, "fullscreen: yes or no"},
      {"scale = 2", 1, "scale: fit or whole"},
      {"window_scale = 0", 1, "window_scale: auto or a whole number from 1 to 8"},
      {"window_scale = 9", 1, "window_scale: auto"},
      {"key_throw = Banana", 1, "key_throw: a key name"},
      {"key_throw = M", 1, "other than M, 9, 0 and F12"},
      {"key_up = F12", 1, "other than M, 9, 0 and F12"},
      {"\n\nthis is not a setting\n", 3, "a key = value line"},
      {"volume = 5\x01\x02\n", 1, "a key = value line"},
      {"mute = \xff\xfe\n", 1, "a key = value line"},
      // Two game keys on one key: the one moved there goes back to its own.
      {"key_up = Space\n", 1, "key_up: a key no other game key has (Space is key_throw's)"},
      {"key_up = W\nkey_down = W\n", 2, "key_down: a key no other game key has (W is key_up's)"},
  };
  for (const Case& c : cases) {
    const auto read = ParseSettings(c.text);
    // It must be an ASSERT, as the lines below read problems[0]. Exactly one problem also shows
    // that a bad line does not spoil its neighbours.
    ASSERT_EQ(read.problems.size(), 1u) << c.text;
    EXPECT_EQ(read.problems[0].line, c.line) << c.text;
    EXPECT_NE(read.problems[0].expected.find(c.expected), std::string::npos)
        << c.text << ": " << read.problems[0].expected;
    Settings defaults;
    // The one row in which a line before the bad one changes a setting that the comparison below
    // covers.
    if (std::string(c.text).find("key_down = W") != std::string::npos) {
      defaults.keys[0] = platform::KeyCodeFromName("W");  // key_up keeps its W
    }
    if (std::string(c.text).find("mute = no") == std::string::npos) {
      EXPECT_EQ(read.settings, defaults) << c.text;
    }
  }
  // A swap is no clash.
  const auto swapped = ParseSettings("key_up = Down\nkey_down = Up\n");
  // Clashes have to be judged once the whole text is read: after the first line alone, key_up sits
  // on Down while key_down still has it too.
  EXPECT_TRUE(swapped.problems.empty());
  EXPECT_EQ(swapped.settings.keys[0], platform::kKeyDown);
}

TEST(SettingsTest, TheProblemLineNamesTheFileTheLineAndHowManyMore) {
  const auto read = ParseSettings("volume = loud\nscale = big\nmute = perhaps\n");
  // Three lines are bad; the first is told in full and the other two are only counted.
  EXPECT_EQ(platform::ProblemLine("/home/p/.config/vossik/settings.ini", read.problems),
            "/home/p/.config/vossik/settings.ini:1: expected volume: a whole number from 0 to "
            "100, not \"loud\" (and 2 more); the defaults stand in for what could not be read");
  // No problems give no message, so an empty string can stand for success.
  EXPECT_EQ(platform::ProblemLine("f", {}), "");
}

TEST(SettingsTest, ARewriteKeepsUnknownKeysCommentsAndDamagedLinesInPlace) {
  const std::string text =
      "# my settings\n"
      "volume = 40\n"
      "colour_blind = yes\n"
      "garbage here\n"
      "mute = maybe\n";
  const auto read = ParseSettings(text);
  Settings changed = read.settings;
  changed.mute = true;
  const std::string rewritten = platform::RenderSettings(read.lines, changed);
  EXPECT_TRUE(rewritten.starts_with(
      "# my settings\nvolume = 40\ncolour_blind = yes\ngarbage here\nmute = yes\n"
      "fullscreen = yes\nscale = fit\n"))
      << rewritten;
  const auto again = ParseSettings(rewritten);
  // What was rendered must read back as the same settings, or a change would be lost at the next
  // start.
  EXPECT_EQ(again.settings, changed);
  ASSERT_EQ(again.problems.size(), 1u);  // the damaged line is still the player's to mend
  EXPECT_EQ(again.problems[0].line, 4);
  // A new file lists every key.
  const std::string fresh = platform::RenderSettings({}, Settings{});
  for (const char* key :
       {"fullscreen = yes", "mute = no", "volume = 100", "scale = fit", "window_scale = auto",
        "key_up = Up", "key_throw = Space", "key_resume = F1", "key_quit = Escape"}) {
    // The line end belongs to the search, so that a longer value beginning with the same
    // characters does not pass.
    EXPECT_NE(fresh.find(std::string(key) + "\n"), std::string::npos) << key;
  }
  EXPECT_EQ(ParseSettings(fresh).settings, Settings{});
}

TEST(SettingsTest, SoundKeysStepTheVolumeAndSwitchTheSound) {
  struct Case {
    bool mute;
    int32_t volume;
    const char* key;
    bool muteAfter;
    // The volume moves by 10 and stops at the ends: 5 goes to 0, not to -5, and 100 stays 100.
    // Stepping it while muted also turns the sound back on, as 70 to 80 shows.
    int32_t volumeAfter;
    const char* message;
  };
  const Case cases[] = {
      {false, 100, "M", true, 100, "Sound off"},   {true, 100, "M", false, 100, "Sound on"},
      {false, 100, "9", false, 90, "Volume 90 %"}, {false, 100, "0", false, 100, "Volume 100 %"},
      {false, 5, "9", false, 0, "Volume 0 %"},     {true, 70, "0", false, 80, "Volume 80 %"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.mute = c.mute;
    s.volume = c.volume;
    const auto result = platform::PressSoundKey(s, c.key);
    ASSERT_TRUE(result) << c.key;
    EXPECT_EQ(result->settings.mute, c.muteAfter) << c.key << c.volume;
    EXPECT_EQ(result->settings.volume, c.volumeAfter) << c.key << c.volume;
    EXPECT_EQ(result->message, c.message);
  }
  // A key that is no sound key gives an empty result, which tells the caller that the key was not
  // used up here.
  EXPECT_FALSE(platform::PressSoundKey(Settings{}, "Space"));
  Settings muted;
  muted.mute = true;
  // Mute wins over the volume, which stays at 100 in the settings and so is still there when the
  // sound comes back.
  EXPECT_EQ(platform::SoundLevel(muted), 0);
  EXPECT_EQ(platform::SoundLevel(Settings{}), 100);
}

TEST(SettingsTest, MovedKeysReadAsTheGameKeysAndTheirOwnKeysAsNothing) {
  const auto read = ParseSettings("key_throw = Left Ctrl\nkey_up = Down\nkey_down = Up\n");
  const platform::KeyRemap remap(read.settings);
  const uint8_t ctrl = platform::KeyCodeFromName("Left Ctrl");
  // GameCode goes from the key pressed to the key the game knows: Left Ctrl now arrives as Space.
  EXPECT_EQ(remap.GameCode(ctrl), platform::kKeySpace);
  // Space was moved away from and given to no other game key, so it reads as 0, no key; otherwise
  // both keys would throw.
  EXPECT_EQ(remap.GameCode(platform::kKeySpace), 0);
  // In a swap each key takes over the other's part, so neither reads as 0.
  EXPECT_EQ(remap.GameCode(platform::kKeyUp), platform::kKeyDown);
  EXPECT_EQ(remap.GameCode(platform::kKeyDown), platform::kKeyUp);
  EXPECT_EQ(remap.GameCode(platform::kKeyEscape), platform::kKeyEscape);
  // A key that belongs to no game key passes through unchanged.
  EXPECT_EQ(remap.GameCode(platform::KeyCodeFromName("A")), platform::KeyCodeFromName("A"));
  // Every key of the key table has a name that reads back as it.
  for (const platform::KeyRow& row : platform::KeyTable()) {
    EXPECT_EQ(platform::KeyCodeFromName(platform::KeyName(row.code)), row.code) << row.dom;
  }
}

TEST(SettingsTest, TheFileLivesWhereThePlatformKeepsSettings) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    bool windows;
    // An empty path means there is no place for the file. XDG_CONFIG_HOME counts only when it is
    // an absolute path: both "" and "conf" fall back to .config under HOME, and a relative HOME
    // gives no path. With the Windows flag set, APPDATA is used and XDG_CONFIG_HOME is ignored.
    const char* path;
  };
  const Case cases[] = {
      {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/p"}}, false, "/x/conf/vossik/settings.ini"},
      {{{"HOME", "/home/p"}}, false, "/home/p/.config/vossik/settings.ini"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}},
       false,
       "/home/p/.config/vossik/settings.ini"},
      {{{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/p"}},
       false,
       "/home/p/.config/vossik/settings.ini"},
      {{{"HOME", "relative"}}, false, ""},
      {{}, false, ""},
      {{{"APPDATA", "C:\\Users\\p\\AppData\\Roaming"}, {"XDG_CONFIG_HOME", "/x"}},
       true,
       "C:\\Users\\p\\AppData\\Roaming\\Vossik\\settings.ini"},
      {{{"APPDATA", ""}}, true, ""},
  };
  for (const Case& c : cases) {
    // Unset and empty stay apart here, nullopt against "", because both have to be handled. The
    // lambda holds c by reference and is used only within this round of the loop.
    const platform::Environment env = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(platform::SettingsFilePath(env, c.windows), c.path);
  }
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Each call gives a new store on the same path, so a second one sees only what reached the disk,
  // as at the next start of the program.
  platform::SettingsStore Store() {
    return platform::SettingsStore(std::make_unique<platform::SettingsFile>(path));
  }
  std::string folder = test_support::MakeTempFolder("settings");
  // It must be declared after folder, since members are initialised in that order and this one
  // reads folder. The vossik folder is not created here.
  std::string path = folder + "/vossik/settings.ini";
};

TEST_F(SettingsStoreTest, WritesOnlyWhenASettingChangesAndThenWhole) {
  auto store = Store();
  EXPECT_EQ(store.Load(), "");  // nothing yet: the defaults, silently
  EXPECT_EQ(store.Change(store.Current()), "");
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing changed, nothing written
  Settings windowed = store.Current();
  windowed.fullscreen = false;
  // The first real change also has to create the missing vossik folder.
  EXPECT_EQ(store.Change(windowed), "");
  // The text is first written under this name; nothing of it may stay behind after a success.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  auto again = Store();
  EXPECT_EQ(again.Load(), "");
  EXPECT_EQ(again.Current(), windowed);
  EXPECT_NE(ReadAll(path).find("fullscreen = no\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, ADamagedFileIsToldOfAndLeftAsItIsUntilASettingChanges) {
  std::filesystem::create_directories(folder + "/vossik");
  const std::string damaged = "volume = 30\nnewer_key = 7\n\x01\x02\x03\nmute = often\n";
  std::ofstream(path, std::ios::binary) << damaged;
  auto store = Store();
  EXPECT_EQ(store.Load(), path +
                              ":3: expected a key = value line or a # comment (and 1 more); "
                              "the defaults stand in for what could not be read");
  EXPECT_EQ(store.Current().volume, 30);
  EXPECT_FALSE(store.Current().mute);
  // Loading must not write, or the player would lose the damaged text before having a chance to
  // mend it.
  EXPECT_EQ(ReadAll(path), damaged);
  Settings louder = store.Current();
  louder.volume = 40;
  EXPECT_EQ(store.Change(louder), "");
  const std::string kept = ReadAll(path);
  // The change touches only the volume, yet "often" becomes "no" as well: a rewrite gives each
  // known key its current value, and mute was left at its default. The unreadable third line stays
  // byte for byte.
  EXPECT_TRUE(kept.starts_with("volume = 40\nnewer_key = 7\n\x01\x02\x03\nmute = no\n")) << kept;
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenLeavesTheOldOneWhole) {
  auto store = Store();
  Settings quiet = store.Current();
  quiet.mute = true;
  ASSERT_EQ(store.Change(quiet), "");
  const std::string before = ReadAll(path);
  // A folder cannot be opened for writing as a file, so the save fails before the real settings
  // file is touched. This works for root too, unlike taking away permissions.
  std::filesystem::create_directory(path + ".new");  // no room for the temporary file
  Settings louder = quiet;
  louder.volume = 10;
  const std::string error = store.Change(louder);
  // Only the start is compared; the cause that follows is left open.
  EXPECT_EQ(error.rfind("cannot keep the settings: " + path + ".new: ", 0), 0u) << error;
  EXPECT_EQ(ReadAll(path), before);
  // A settings file that is no file: one line, and the defaults.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  auto unreadable = Store();
  // Unlike a missing file, which loads silently, a path that exists but cannot be read is
  // reported.
  EXPECT_EQ(unreadable.Load(),
            "cannot read the settings: " + path + ": not a regular file; the defaults stand in");
  EXPECT_EQ(unreadable.Current(), Settings{});
}

TEST(SettingsTest, TheWindowFollowsTheDesktopsScaleButNeverLeavesTheScreen) {
  struct Case {
    // 0 asks for the automatic scale, which is the dpi divided by 96, or 1 when the dpi is 0.
    int32_t asked;
    double dpi;
    int32_t w, h;
    // The scale is cut to what fits 800 by 600: 384 dpi asks for 4, but 4 * 600 = 2400 exceeds
    // 2160, so 3. An explicit wish is cut in the same way, 3 to 2 on 1600x1200. The least is 1,
    // even on 640x480.
    int32_t scale;
  };
  const Case cases[] = {
      {0, 96, 3840, 2160, 1},  {0, 192, 3840, 2160, 2}, {0, 0, 3840, 2160, 1},
      {0, 288, 3840, 2160, 3}, {0, 192, 1920, 1080, 1}, {0, 384, 3840, 2160, 3},
      {3, 96, 3840, 2160, 3},  {3, 96, 1600, 1200, 2},  {2, 96, 640, 480, 1},
  };
  for (const Case& c : cases) {
    Settings s;
    s.windowScale = c.asked;
    EXPECT_EQ(platform::WindowScale(s, c.dpi, c.w, c.h), c.scale)
        << c.asked << " at " << c.dpi << " dpi on " << c.w << "x" << c.h;
  }
}
