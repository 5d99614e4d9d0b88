/*
 * Checks how data files are read and refused, using real files, links and a FIFO made in a
 * temporary folder for each test. RefusalOf turns the RuntimeError a call raises into its text, so
 * the tests compare the very words: the path, a colon, then the reason. The picture and sound
 * loaders are held to the same form. The last test asks NamesSameFile whether two names lead to
 * one output, and for that it points the process's own standard output at a file for a while.
 */
#include "platform/formats/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/byte_fixture.h"
#include "platform/formats/bitmap_reader.h"
#include "platform/formats/wav_reader.h"
#include "support/fixture_data.h"

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = folder + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the caller can read the returned path at once.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
  std::string folder = test_support::MakeTempFolder("reads");
};

}  // namespace

TEST_F(FileReadTest, ReadsAWholeFileAndAnEmptyOne) {
  const std::string text(200000, 'x');
  const auto bytes = platform::ReadDataFile(Write("big.bin", text + "end"));
  // 200000 bytes and the 3 of "end" make 200003; size and last byte together show that the tail of
  // a long file is neither dropped nor padded.
  ASSERT_EQ(bytes.size(), text.size() + 3);
  EXPECT_EQ(bytes.back(), 'd');
  EXPECT_TRUE(platform::ReadDataFile(Write("empty.bin", "")).empty());
}

TEST_F(FileReadTest, WhatIsNotAReadableRegularFileIsRefusedInPlainWords) {
  const std::string fifo = folder + "/fifo.bmp";
  // Nobody opens the other end, so a plain blocking open for reading would hang here instead of
  // failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder + "/folder.wav");
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder + "/absent.bmp", "no such file"},
      {folder + "/absent/inside.bmp", "no such file"},
      {folder + "/folder.wav", "not a regular file"},
      {fifo, "not a regular file"},  // and it must not wait for a writer
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& c : cases) {
    const std::string message = test_support::RefusalOf([&] { platform::ReadDataFile(c.path); });
    EXPECT_EQ(message, c.path + ": " + c.reason);
  }
}

TEST_F(FileReadTest, AFileOverTheBoundIsRefused) {
  const std::string path = Write("long.bin", std::string(1001, 'x'));
  // The bound is inclusive: 1001 bytes pass under a bound of 1001 and are refused under 1000.
  EXPECT_EQ(platform::ReadDataFile(path, 1001).size(), 1001u);
  EXPECT_EQ(test_support::RefusalOf([&] { platform::ReadDataFile(path, 1000); }),
            path + ": too large: the file holds 1001 bytes; a data file may hold at most 1000");
}

TEST_F(FileReadTest, AnUnreadableFileIsRefused) {
  // Permission bits do not hold root back, so the refusal could not be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Write("locked.wav", "RIFF");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  EXPECT_EQ(test_support::RefusalOf([&] { platform::LoadWavFile(path); }),
            path + ": permission denied");
}

TEST_F(FileReadTest, TheLoadersReportTheFileAndTheReason) {
  const std::string bmp = Write("title1.bmp", "");
  // Zero bytes have a reason of their own, unlike the four bytes below, which are refused as no
  // WAV sound.
  EXPECT_EQ(test_support::RefusalOf([&] { platform::LoadBitmapFile(bmp, 4, 4); }),
            bmp + ": empty file");
  const std::string wav = Write("intro.wav", "RIFF");
  EXPECT_EQ(test_support::RefusalOf([&] { platform::LoadWavFile(wav); }),
            wav + ": not a WAV sound; save it as 16-bit PCM WAV, 1 or 2 channels");
}

TEST_F(FileReadTest, AFileOfAnotherKindIsNamedByWhatItIs) {
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"a.bmp", "\x89PNG\r\n\x1a\n", "not a BMP picture but a PNG; save it as an uncompressed"},
      {"b.bmp", "\xFF\xD8\xFF\xE0", "not a BMP picture but a JPEG; save"},
      {"c.bmp", "GIF89a", "not a BMP picture but a GIF; save"},
      {"d.wav", "ID3\x04", "not a WAV sound but an MP3; save it as 16-bit PCM WAV"},
      {"e.wav", "OggS", "not a WAV sound but an Ogg; save"},
      {"f.wav", "fLaC", "not a WAV sound but a FLAC; save"},
  };
  for (const auto& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    const std::string message = test_support::RefusalOf([&] {
      if (path.ends_with(".bmp")) {
        platform::LoadBitmapFile(path, 4, 4);
      } else {
        platform::LoadWavFile(path);
      }
    });
    // A search backwards from position 0 can match only at the start, so this is a prefix check;
    // the reasons in the table stop before the advice ends.
    EXPECT_EQ(message.rfind(path + ": " + c.reason, 0), 0u) << message;
  }
}

// Two outputs into one file are found however the file is named: a second name,
// a link (to a file yet to be made, too), or standard output under another name.
TEST_F(FileReadTest, TwoNamesOfOneOutputAreFoundAsOne) {
  const std::string made = Write("made.txt", "x");
  std::filesystem::create_directory(folder + "/sub");
  std::filesystem::create_symlink(folder + "/same", folder + "/link");  // nothing there yet
  // A relative target counts from the link's own folder, so sub/../made.txt is made.txt.
  std::filesystem::create_symlink("../made.txt", folder + "/sub/relative");
  std::filesystem::create_symlink(folder + "/sub/relative", folder + "/chain");
  std::filesystem::create_hard_link(made, folder + "/hard.txt");
  // A link to itself never resolves; the comparison must still come to an end, and two equal names
  // must still count as one file.
  std::filesystem::create_symlink(folder + "/loop", folder + "/loop");
  // Standard output is a file of the test's own for now.
  const std::string shown = Write("shown.txt", "");
  // Kept so that descriptor 1 can be put back after the cases. The flush before the switch keeps
  // text already buffered out of shown.txt.
  const int saved = ::dup(STDOUT_FILENO);
  const int into = ::open(shown.c_str(), O_WRONLY);
  // Checked before descriptor 1 is changed, since a failed ASSERT returns at once and would skip
  // the restoring below.
  ASSERT_GE(into, 0);
  ::fflush(stdout);
  ::dup2(into, STDOUT_FILENO);
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {folder + "/same", folder + "/./same", true},
      {folder + "/same", folder + "/sub/../same", true},
      {folder + "/same", folder + "/link", true},
      {made, folder + "/sub/relative", true},
      {made, folder + "/chain", true},
      {made, folder + "/hard.txt", true},
      {"-", "/dev/stdout", true},
      {"-", "/proc/self/fd/1", true},
      {"-", shown, true},
      {folder + "/loop", folder + "/loop", true},
      {folder + "/same", folder + "/other", false},
      {folder + "/same", folder + "/sub/same", false},
      {made, "-", false},
      {"/dev/null", "/dev/null", false},  // nothing is lost there twice
      {folder + "/none/a", folder + "/none/b", false},
  };
  // Mismatches are gathered, not reported on the spot: GoogleTest prints failures to standard
  // output, which is now a file that is deleted with the folder.
  std::vector<std::string> wrong;
  for (const auto& c : cases) {
    if (platform::NamesSameFile(c.a, c.b) != c.same) wrong.push_back(c.a + " | " + c.b);
  }
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(into);
  EXPECT_EQ(wrong, std::vector<std::string>{});
}
