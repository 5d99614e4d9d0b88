// The game's data folder spoiled one file at a time, as a careless or hostile user
// would: every case ends with status 1 and one clear line naming the file and the
// reason, without hanging and without a giant allocation.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakKilobytes = 1024 * 1024;  // the sanitizer's own shadow memory
#else
constexpr long kPeakKilobytes = 64 * 1024;  // a whole replay takes about 12 MB
#endif

// A file that cannot be opened reads as zero bytes, not as an error.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Writes `v` lowest byte first, the order of both BMP and WAV headers: 5000 (0x1388) at 18 becomes
// 88 13 00 00 in bytes 18 to 21. `at` throws past the end, so a change to a file too short for its
// header fails the test instead of writing outside the buffer.
void Put32(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
// Takes 32 bits so that callers need no cast, and drops the upper 16.
void Put16(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 2; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
// The inverse of Put32. Each byte is widened before its shift, so a top byte of 0x80 or more does
// not land in the sign bit of an int.
uint32_t Get32(const Bytes& b, std::size_t at) {
  return uint32_t{b.at(at)} | uint32_t{b.at(at + 1)} << 8 | uint32_t{b.at(at + 2)} << 16 |
         uint32_t{b.at(at + 3)} << 24;
}

// A temporary app folder whose data folder links to every generated file.
class DataCopy {
 public:
  DataCopy() {
    // mkdtemp writes the name it chose over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/vossik-badfiles-XXXXXX";
    root_ = ::mkdtemp(name);
    fs::create_directory(Data());
    for (const auto& entry : fs::directory_iterator(VOSSIK_DATA_DIR)) {
      // Links keep a copy cheap, but a write or a chmod through one would reach the generated file
      // that the other tests share; a spoil has to remove the link first.
      fs::create_symlink(entry.path(), fs::path(Data()) / entry.path().filename());
    }
    std::ofstream(Script()) << "74 click 640 455\n";  // into play, so that every picture loads
  }
  ~DataCopy() {
    std::error_code ignored;
    // A test may have taken every permission from the data folder, and remove_all could not list
    // it then. Errors are swallowed because a destructor must not throw.
    fs::permissions(Data(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }
  std::string Root() const { return root_; }
  std::string Data() const { return root_ + "/data"; }
  std::string File(const std::string& name) const { return Data() + "/" + name; }
  std::string Script() const { return root_ + "/play.txt"; }

  // Puts `bytes` in place of the file `name`.
  void Replace(const std::string& name, const Bytes& bytes) const {
    // Without this the stream below would follow the link and overwrite the generated file itself.
    fs::remove(File(name));
    // The stream is a temporary, closed at the end of the statement, so the bytes are on file
    // before a game is started on them.
    std::ofstream(File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string root_;
};

// Plays the copy headless for 90 frames, enough for the script's click at frame 74 to take effect.
badfiles::ToolRun Replay(const DataCopy& copy, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--data",      copy.Data(), "--script",
                                   copy.Script(), "--frames",  "90"};
  args.insert(args.end(), more.begin(), more.end());
  return badfiles::RunTool(VOSSIK_REPLAY_BIN, args);
}

// Permission bits do not stop root, so the tests that rely on a refused read cannot work for it.
bool IsRoot() {
  return ::geteuid() == 0;
}

// One way of spoiling a file: what is done to it and the reason the game must give.
struct Spoil {
  // Becomes part of the test's name through CaseName, so it may hold only letters, digits and
  // underscores, and must be unique within its table.
  const char* name;
  // Gets the bare file name and its own copy of the generated bytes, free to change; it must leave
  // the result in the copy's data folder.
  std::function<void(const DataCopy&, const std::string& file, Bytes original)> apply;
  // Compared as a prefix by Check, so it can stop before a part that differs from file to file:
  // "bad size: -" fits whatever negative width follows.
  std::string reason;
};

// GoogleTest finds this by argument lookup and prints the name; otherwise a failing case would
// show the struct's raw bytes.
void PrintTo(const Spoil& spoil, std::ostream* out) {
  *out << spoil.name;
}

void Remove(const DataCopy& c, const std::string& f, const Bytes&) {
  fs::remove(c.File(f));
}
void Empty(const DataCopy& c, const std::string& f, const Bytes&) {
  c.Replace(f, {});
}
// The header survives the cut and still promises the full size, which is what makes this
// "truncated" and not an unknown format.
void Half(const DataCopy& c, const std::string& f, Bytes b) {
  b.resize(b.size() / 2);
  c.Replace(f, b);
}
void Random(const DataCopy& c, const std::string& f, const Bytes&) {
  // A fixed seed: mt19937's output is set by the standard, so the bytes are the same on every run
  // and every library.
  std::mt19937 random(10);
  Bytes b(2000);
  for (auto& v : b) v = static_cast<uint8_t>(random());
  // Not the 'B' of a BMP, so a picture can never pass by chance, yet the first letter of a WAV's
  // RIFF, so a sound has to be told by more than one byte.
  b[0] = 'R';
  c.Replace(f, b);
}
void Folder(const DataCopy& c, const std::string& f, const Bytes&) {
  fs::remove(c.File(f));
  fs::create_directory(c.File(f));
}
// Opening a pipe for reading waits until somebody opens it for writing, and nobody does here: a
// game that opened it before looking at its kind would hang, which Check sees as a timeout.
void Fifo(const DataCopy& c, const std::string& f, const Bytes&) {
  fs::remove(c.File(f));
  ::mkfifo(c.File(f).c_str(), 0600);
}
void Unreadable(const DataCopy& c, const std::string& f, const Bytes& b) {
  // Puts a real file in place of the link first, because chmod follows links and would lock the
  // generated file.
  c.Replace(f, b);
  ::chmod(c.File(f).c_str(), 0);
}
// A file of the system that says it is empty and is not.
void SystemFile(const DataCopy& c, const std::string& f, const Bytes&) {
  fs::remove(c.File(f));
  fs::create_symlink("/proc/self/mem", c.File(f));
}
// Makes a spoil out of a change to the bytes. A `keep` other than 0 first cuts the file to that
// length, and `change` then sees the shortened bytes, so the fields it sets must lie within them.
auto Header(std::function<void(Bytes&)> change, std::size_t keep = 0) {
  return [change, keep](const DataCopy& c, const std::string& f, Bytes b) {
    if (keep != 0) b.resize(keep);
    change(b);
    c.Replace(f, b);
  };
}

// A 60 MB photograph, sparse on disk: only its header need ever be read.
void CameraPhoto(const DataCopy& c, const std::string& f, Bytes b) {
  // In a BMP the width is at 18, the height at 22 and the bits per pixel at 28; the picture spoils
  // below change the same fields.
  Put32(b, 18, 5000);
  Put32(b, 22, 4000);
  Put16(b, 28, 24);
  b.resize(54);
  c.Replace(f, b);
  // A row is 5000 pixels of 3 bytes, 15000, already a multiple of 4 and so without padding; 4000
  // rows make 60,000,000 bytes. The file really has the length its header promises, so its
  // dimensions are the only ground for refusing it.
  fs::resize_file(c.File(f), 54 + std::uintmax_t{15000} * 4000);
}

const std::vector<Spoil>& PictureSpoils() {
  static const std::vector<Spoil> spoils = {
      {"missing", Remove, "no such file"},
      {"empty", Empty, "empty file"},
      {"truncated", Half, "truncated: the header promises"},
      {"random", Random, "not a BMP picture"},
      {"huge_header_in_1198_bytes",
       Header(
           [](Bytes& b) {
             // 65536 times 65536 is 2 to the 32nd, which wraps to 0 in 32 bits: a size check done
             // in that width would take this for an empty picture.
             Put32(b, 18, 65536);
             Put32(b, 22, 65536);
           },
           1198),
       "too large: 65536x65536"},
      {"header_100000x100000", Header([](Bytes& b) {
         Put32(b, 18, 100000);
         Put32(b, 22, 100000);
       }),
       "too large: 100000x100000"},
      {"widest_width", Header([](Bytes& b) { Put32(b, 18, 2147483647); }),
       "too large: 2147483647x"},
      {"negative_width", Header([](Bytes& b) { Put32(b, 18, -Get32(b, 18)); }), "bad size: -"},
      {"zero_width", Header([](Bytes& b) { Put32(b, 18, 0); }), "bad size: 0x"},
      {"pixels_past_the_end", Header([](Bytes& b) { Put32(b, 22, 2 * Get32(b, 22)); }),
       "truncated: the header promises"},
      {"pixel_offset_past_the_end",
       Header([](Bytes& b) { Put32(b, 10, static_cast<uint32_t>(b.size()) + 100); }),
       "truncated: the header promises"},
      {"seven_bits_per_pixel", Header([](Bytes& b) { Put16(b, 28, 7); }),
       "unsupported: 7 bits per pixel; save it as an uncompressed 8- or 24-bit BMP"},
      {"jpeg_inside", Header([](Bytes& b) {
         // Zero bits per pixel with compression 4 is how a BMP header declares that its pixels are
         // a JPEG.
         Put16(b, 28, 0);
         Put32(b, 30, 4);
       }),
       "unsupported: a JPEG inside a BMP; save it as an uncompressed 8- or 24-bit BMP"},
      {"camera_photo_5000x4000", CameraPhoto,
       "too large: 5000x4000; a picture may have at most 16384 pixels a side and 16,777,216 "
       "pixels"},
      {"folder", Folder, "not a regular file"},
      {"fifo", Fifo, "not a regular file"},
      {"system_file", SystemFile, "not a regular file (a file of the system, which tells no size)"},
      {"unreadable", Unreadable, "permission denied"},
  };
  return spoils;
}

// Ten minutes of CD sound, sparse on disk: refused from its chunk headers.
void TenMinutes(const DataCopy& c, const std::string& f, Bytes b) {
  // 600 seconds of 44100 frames, 4 bytes each: 105,840,000 bytes. Written in full below, so the
  // sound is refused for its length and not as truncated.
  const uint32_t bytes = 600u * 44100 * 4;
  b.resize(44);
  Put16(b, 22, 2);
  Put32(b, 24, 44100);
  Put32(b, 28, 44100 * 4);
  // The frame size, 2 channels of 16 bits, has to agree with the byte rate above and the sample
  // size below.
  Put16(b, 32, 4);
  Put16(b, 34, 16);
  Put32(b, 40, bytes);
  // RIFF counts what follows its first 8 bytes: the other 36 of the header, then the samples.
  Put32(b, 4, 36 + bytes);
  c.Replace(f, b);
  fs::resize_file(c.File(f), 44 + std::uintmax_t{bytes});
}

// The changes rely on the plain 44-byte WAV header: format at 20, channels at 22, rate at 24,
// frame size at 32, bits at 34 and the data size at 40. A generated sound with an extra chunk
// before its data would need other offsets.
const std::vector<Spoil>& SoundSpoils() {
  static const std::vector<Spoil> spoils = {
      {"missing", Remove, "no such file"},
      {"empty", Empty, "empty file"},
      {"cut_in_half", Half, "truncated: the data chunk promises"},
      {"random", Random, "not a WAV sound"},
      {"huge_data_size", Header([](Bytes& b) { Put32(b, 40, 0xFFFFFFF0u); }),
       "truncated: the data chunk promises 4294967280 bytes of sound"},
      {"no_samples_at_all", Header([](Bytes&) {}, 44), "truncated: the data chunk promises"},
      {"20_bits", Header([](Bytes& b) { Put16(b, 34, 20); }),
       "unsupported: 20 bits per sample; save it as 16-bit PCM WAV, 1 or 2 channels"},
      {"six_channels", Header([](Bytes& b) { Put16(b, 22, 6); }),
       "unsupported: 6 channels; save it as 16-bit PCM WAV, 1 or 2 channels"},
      {"ima_adpcm", Header([](Bytes& b) { Put16(b, 20, 0x11); }),
       "unsupported: IMA ADPCM; save it as 16-bit PCM WAV, 1 or 2 channels"},
      {"too_long", Header([](Bytes& b) {
         Put32(b, 24, 1000);  // 31 seconds at the lowest rate
         // Bytes 32 and 33 hold the size of a frame, so this suits mono and stereo alike: with
         // 4-byte frames, 31 seconds at 1000 frames a second are 124,000 bytes.
         const uint32_t bytes = 31 * 1000 * (b.at(32) | b.at(33) << 8);
         // Grows or cuts the file to hold exactly what it promises; one that fell short would be
         // refused as truncated instead.
         b.resize(44 + bytes);
         Put32(b, 40, bytes);
         Put32(b, 4, static_cast<uint32_t>(b.size() - 8));
       }),
       "too long: 31 seconds of sound; a sound may last at most 30 seconds"},
      {"ten_minutes_in_100_mb", TenMinutes,
       "too long: 600 seconds of sound; a sound may last at most 30 seconds"},
      {"folder", Folder, "not a regular file"},
      {"fifo", Fifo, "not a regular file"},
      {"system_file", SystemFile, "not a regular file (a file of the system, which tells no size)"},
      {"unreadable", Unreadable, "permission denied"},
  };
  return spoils;
}

std::vector<std::string> DataFiles(const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(VOSSIK_DATA_DIR)) {
    // The window's icon is the desktop host's own: the game plays on without it.
    if (entry.path().filename() == "icon.bmp") continue;
    if (entry.path().extension() == extension) names.push_back(entry.path().filename());
  }
  // A directory is listed in no particular order; sorting makes runs and their failure traces
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Runs one spoil on each of `files` in turn (every picture or every sound of the
// game), checking the game's answer; `after` is what a failure of that kind
// prints after the line naming the cause.
void Check(const Spoil& spoil, const std::vector<std::string>& files,
           const std::vector<std::string>& after) {
  // GTEST_SKIP and the ASSERT below return from this function only, so it must return void, and
  // the tests call it as their last step.
  if (std::string(spoil.name) == "unreadable" && IsRoot()) GTEST_SKIP() << "root reads every file";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // A fresh copy for each file: with two spoiled at once, the message could name the wrong one.
    const DataCopy copy;
    spoil.apply(copy, file, ReadAll(fs::path(VOSSIK_DATA_DIR) / file));
    const auto run = Replay(copy);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1);
    // Stops here on a wrong count, since the lines are indexed below; the exact count also catches
    // any extra output.
    ASSERT_EQ(run.lines.size(), 1 + after.size());
    const std::string named = "vossik: " + copy.File(file) + ": " + spoil.reason;
    EXPECT_EQ(run.lines[0].substr(0, named.size()), named) << run.lines[0];
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(run.lines[1 + i], after[i]);
    // Catches a game that reads or allocates by what the header says: the ten-minute sound alone
    // is about 103,000 KB, over the ordinary limit of 65,536.
    EXPECT_LT(run.peakKilobytes, kPeakKilobytes);
  }
}

std::string CaseName(const ::testing::TestParamInfo<Spoil>& info) {
  return info.param.name;
}

class BadPicture : public ::testing::TestWithParam<Spoil> {};
// Separate suites, because the two kinds have their own tables and a bad sound prints a second
// line where a bad picture prints one.
class BadSound : public ::testing::TestWithParam<Spoil> {};

}  // namespace

TEST_P(BadPicture, EndsTheGameWithOneLineNamingTheFileAndTheReason) {
  Check(GetParam(), DataFiles(".bmp"), {});
}
INSTANTIATE_TEST_SUITE_P(Kinds, BadPicture, ::testing::ValuesIn(PictureSpoils()), CaseName);

TEST_P(BadSound, NamesTheCauseOnTheLineBeforeTheGamesMessage) {
  Check(GetParam(), DataFiles(".wav"), {"vossik: Unable to initialize DirectSound."});
}
INSTANTIATE_TEST_SUITE_P(Kinds, BadSound, ::testing::ValuesIn(SoundSpoils()), CaseName);

// The forms a player's tools write by default: the game plays them.
TEST(ReplacedFiles, RunLengthPicturesAndWideSamplesPlay) {
  const struct {
    const char* replaced;
    const char* by;
  } cases[] = {
      {"background_game.bmp", "bmp/rle8_imagemagick.bmp"},
      {"boyaim1.bmp", "bmp/rle4_runs_jumps.bmp"},
      {"intro.wav", "wav/pcm24.wav"},
      {"click.wav", "wav/float32_stereo.wav"},
      {"manhit.wav", "wav/pipe_16bit.wav"},
  };
  // Playing means status 0 and no output whatever, so even a warning about the form fails the
  // case.
  for (const auto& c : cases) {
    const DataCopy copy;
    copy.Replace(c.replaced, ReadAll(fs::path(VOSSIK_SEEDS_DIR) / c.by));
    const auto run = Replay(copy);
    EXPECT_EQ(run.status, 0) << c.by;
    EXPECT_TRUE(run.lines.empty()) << c.by << ": " << (run.lines.empty() ? "" : run.lines[0]);
  }
}

TEST(BadDataFolder, IsNamedWithTheReasonBeforeAnythingElse) {
  const DataCopy copy;
  const std::string nothing = copy.Root() + "/nothing";
  // The script DataCopy wrote, used here as a path that exists but is no folder.
  const std::string file = copy.Root() + "/play.txt";
  // The expected lines for this folder fix the order of loading: sounds come before pictures, and
  // boyshoot.wav is the first of them.
  const std::string empty = copy.Root() + "/empty";
  fs::create_directory(empty);
  const struct {
    std::string folder;
    std::vector<std::string> lines;
  } cases[] = {
      // Asked for by --data: no word of where the build puts it.
      {nothing, {"vossik: Run-time error: the data folder " + nothing + " is missing"}},
      {file, {"vossik: Run-time error: the data folder " + file + " is not a folder"}},
      {empty,
       {"vossik: " + empty + "/boyshoot.wav: no such file",
        "vossik: Unable to initialize DirectSound."}},
  };
  for (const auto& c : cases) {
    const auto run = badfiles::RunTool(VOSSIK_REPLAY_BIN, {"--data", c.folder});
    EXPECT_EQ(run.status, 1) << c.folder;
    EXPECT_EQ(run.lines, c.lines);
  }
}

TEST(BadDataFolder, AnUnreadableFolderIsNamed) {
  if (IsRoot()) GTEST_SKIP() << "root reads every folder";
  const DataCopy copy;
  ::chmod(copy.Data().c_str(), 0);
  const auto run = badfiles::RunTool(VOSSIK_REPLAY_BIN, {"--data", copy.Data()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{"vossik: Run-time error: the data folder " + copy.Data() +
                                      " cannot be read: permission denied"}));
}

#ifdef VOSSIK_GAME_BIN
namespace {

// `promised` goes into the data chunk's size field and `held` is how many sample bytes really
// follow; making them differ gives the broken cases. The samples are zeros, which is silence for
// 16-bit sound.
Bytes MakeWav(uint16_t channels, uint16_t bits, uint32_t rate, uint32_t promised,
              std::size_t held) {
  Bytes b(44 + held, 0);
  // The dots hold the place of the RIFF size, filled in next from the bytes held, not from those
  // promised.
  const std::string tags = "RIFF....WAVEfmt ";
  std::copy(tags.begin(), tags.end(), b.begin());
  Put32(b, 4, static_cast<uint32_t>(b.size() - 8));
  Put32(b, 16, 16);
  Put16(b, 20, 1);
  Put16(b, 22, channels);
  Put32(b, 24, rate);
  // Multiplied before dividing: 22050 * 2 * 16 / 8 = 88200 bytes a second, and a frame of 4 bytes
  // in the next field.
  Put32(b, 28, rate * channels * bits / 8);
  Put16(b, 32, channels * bits / 8);
  Put16(b, 34, bits);
  const std::string data = "data";
  std::copy(data.begin(), data.end(), b.begin() + 36);
  Put32(b, 40, promised);
  return b;
}

// Counts finished lines only, as one still being written has no newline yet. A file that does not
// exist gives 0, so it can be polled before the game has created it.
std::size_t LinesIn(const std::string& path) {
  std::ifstream in(path);
  return static_cast<std::size_t>(
      std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

}  // namespace

// What the replay tool accepts the real game plays, and what it refuses the game
// refuses with the same line.
TEST(SameAnswerOnEveryHost, SoundsThatAreShortOrBroken) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A sound shorter than one frame (3 bytes where a frame takes 4) still plays. So does a size of
  // 0xFFFFFFFF, left by writers that cannot go back to fill it in, while the nearby 0xFFFFFFF0 in
  // SoundSpoils is refused as truncated.
  const struct {
    const char* what;
    Bytes wav;
    bool plays;
  } cases[] = {
      {"no samples at all", MakeWav(2, 16, 22050, 0, 0), true},
      {"less than one frame", MakeWav(2, 16, 22050, 3, 3), true},
      {"one frame", MakeWav(1, 8, 8000, 1, 1), true},
      {"cut short", MakeWav(1, 16, 22050, 1000, 10), false},
      {"24 bits", MakeWav(2, 24, 48000, 600, 600), true},
      {"32-bit float",
       [] {
         Bytes b = MakeWav(1, 32, 44100, 8, 8);
         // Format 3 is WAV's number for floating-point samples; MakeWav writes 1, plain PCM.
         Put16(b, 20, 3);
         return b;
       }(),
       true},
      {"written to a pipe", MakeWav(1, 16, 22050, 0xFFFFFFFFu, 100), true},
      {"an unknown format",
       [] {
         Bytes b = MakeWav(1, 16, 22050, 2, 2);
         Put16(b, 20, 0x55);
         return b;
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DataCopy copy;
    copy.Replace("intro.wav", c.wav);
    const auto headless = Replay(copy);
    EXPECT_EQ(headless.status, c.plays ? 0 : 1);

    const std::string game = copy.Root() + "/vossik";
    // No --data is passed, so the program is placed beside the changed data folder.
    fs::copy_file(VOSSIK_GAME_BIN, game);
    const std::string trace = copy.Root() + "/trace.jsonl";
    const auto sdl =
        badfiles::RunTool(game, {"--trace", trace}, 30, 0, [&] { return LinesIn(trace) >= 3; });
    EXPECT_FALSE(sdl.timedOut);
    EXPECT_EQ(sdl.stopped, c.plays) << "status " << sdl.status;
    if (!c.plays) {
      EXPECT_EQ(sdl.status, headless.status);
      ASSERT_FALSE(sdl.lines.empty());
      ASSERT_FALSE(headless.lines.empty());
      // The line holds the file's full path, so the two can match only because both programs ran
      // on the same copy.
      EXPECT_EQ(sdl.lines[0], headless.lines[0]);
    }
  }
}

// Every refusal of the game's command line is one line, quoting what it was given
// with its control characters shown as escapes, and saying why.
TEST(GameRefusals, AreOneLineEscapedAndSayWhy) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const DataCopy copy;
  const std::string recording = copy.Root() + "/game.txt";
  std::ofstream(recording) << "5 down space\n";
  // Real escape and bell characters here; the expected lines double the backslash, so the game
  // must print the visible text \x1b. A hex escape swallows every hex digit after it, so the
  // character that follows must not be one.
  const std::string escaped = copy.Root() + "/\x1b]0;owned\x07";
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"--\x1b[2Jclear"}, "vossik: unknown option --\\x1b[2Jclear (try --help)"},
      {{"--data", ""}, "vossik: --data needs a name, not an empty one"},
      {{"--play", ""}, "vossik: --play needs a name, not an empty one"},
      {{"--play", escaped},
       "vossik: cannot read the recording " + copy.Root() + "/\\x1b]0;owned\\x07: no such file"},
      {{"--record", escaped + "/game.txt"},
       "vossik: cannot write the recording " + copy.Root() +
           "/\\x1b]0;owned\\x07/game.txt: no such file"},
      {{"--play", recording, "--trace", copy.Root() + "/none/trace.jsonl"},
       "vossik: cannot write the trace " + copy.Root() + "/none/trace.jsonl: no such file"},
      {{"--play", recording, "--trace", recording},
       "vossik: the trace would overwrite the recording " + recording},
  };
  for (const auto& c : cases) {
    const auto run = badfiles::RunTool(VOSSIK_GAME_BIN, c.args, 30);
    // A refused command line ends with 2, while a fault in the data ends with 1.
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.lines, std::vector<std::string>{c.line});
  }
  // Opening the trace for writing would have emptied the recording, so its unchanged text shows
  // that the last case was refused before that.
  std::ifstream kept(recording);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "5 down space\n");
}
#endif
