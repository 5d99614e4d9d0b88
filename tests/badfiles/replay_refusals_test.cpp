// vossik-replay's own refusals: what it cannot read or write ends the run with a
// one-line cause and a non-zero status, and the text it quotes is safe to print.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// Googletest builds a new fixture for each test, so every test works in a temporary folder of its
// own and the files of one cannot disturb another.
class ReplayRefusals : public ::testing::Test {
 protected:
  ReplayRefusals() {
    // mkdtemp writes the finished name over the six X's, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/vossik-refusals-XXXXXX";
    folder = ::mkdtemp(name);
  }
  ~ReplayRefusals() override {
    // Taking the error code keeps remove_all from reporting a failed cleanup by an exception,
    // which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  // The stream is a temporary that closes at the end of its statement, so the text is flushed to
  // disk before the path is handed to the tool. Binary mode keeps the bytes exactly as given.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
    return folder + "/" + name;
  }
  // The data folder goes in front of the case's own arguments, so a case can name --data again
  // after it, as the one with the empty name does.
  badfiles::ToolRun Run(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--data", VOSSIK_DATA_DIR};
    all.insert(all.end(), args.begin(), args.end());
    return badfiles::RunTool(VOSSIK_REPLAY_BIN, all);
  }
  std::string folder;
};

// Bytes are taken as unsigned so that those from 0x80 up, such as the two of a UTF-8 letter, pass.
// As signed chars they would be negative and count as control characters.
bool Printable(const std::string& line) {
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

TEST_F(ReplayRefusals, WhatCannotBeReadOrWrittenEndsTheRunWithItsCause) {
  const std::string pictures = folder + "/pictures";
  // A folder of that name cannot be opened as a file, even by root, so frames 1 and 2 are written
  // and frame 3 fails.
  fs::create_directories(pictures + "/frame-00003.png");  // in the way of the third picture
  const struct {
    const char* what;
    std::vector<std::string> args;
    // In these cases 2 goes with what is refused at the start, and 1 with output that fails once
    // the run is under way.
    int status;
    // Compared as a prefix, so the last case can end at the colon and leave the system's own
    // wording of the cause open.
    std::string line;
  } cases[] = {
      {"a folder as the script",
       {"--script", folder},
       2,
       "vossik-replay: cannot read the script " + folder + ": it is a folder"},
      {"a missing script",
       {"--script", folder + "/none.txt"},
       2,
       "vossik-replay: cannot read the script " + folder + "/none.txt: no such file"},
      {"a trace in a missing folder",
       {"--trace", folder + "/none/trace.jsonl"},
       2,
       "vossik-replay: cannot write the trace " + folder + "/none/trace.jsonl: no such file"},
      {"a full disk for the trace",
       {"--trace", "/dev/full", "--frames", "200"},
       1,
       "vossik-replay: cannot write the trace /dev/full: no space left on device"},
      {"an empty data folder name",
       {"--data", ""},
       2,
       "vossik-replay: --data needs a name, not an empty one"},
      {"a file in the way of the picture folder",
       {"--png", Write("in-the-way", "x")},
       2,
       "vossik-replay: cannot make the picture folder " + folder +
           "/in-the-way: a file of that name is in the way"},
      {"a file in the picture folder's path",
       {"--png", folder + "/in-the-way/pictures"},
       2,
       "vossik-replay: cannot make the picture folder " + folder +
           "/in-the-way/pictures: a part of the path is a file, not a folder"},
      {"a picture that cannot be written",
       {"--png", pictures, "--frames", "10"},
       1,
       "vossik-replay: cannot write the picture " + pictures + "/frame-00003.png: "},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.what;
    // An assertion, not an expectation, because the next check reads the first line and must not
    // run on an empty list.
    ASSERT_EQ(run.lines.size(), 1u) << c.what;
    EXPECT_EQ(run.lines[0].substr(0, c.line.size()), c.line) << c.what;
  }
  EXPECT_TRUE(fs::exists(pictures + "/frame-00002.png")) << "the run went on until the failure";
  EXPECT_FALSE(fs::exists(pictures + "/frame-00004.png")) << "and stopped there";
}

TEST_F(ReplayRefusals, AReadOnlyPictureFolderEndsTheRun) {
  // Root passes over the permission bits, so mode 0500 would not stop the pictures and the run
  // would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  const std::string pictures = folder + "/locked";
  fs::create_directory(pictures);
  ::chmod(pictures.c_str(), 0500);
  const auto run = Run({"--png", pictures, "--frames", "5"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{"vossik-replay: cannot write the picture " + pictures +
                                      "/frame-00001.png: permission denied"}));
}

TEST_F(ReplayRefusals, QuotedTextIsEscapedAndCutShort) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    // Looked for anywhere in the line. Doubled backslashes stand for the visible escape, so byte
    // 0x07 must come out as the four characters \x07, while the valid letter C3 A9 must come
    // through unchanged.
    std::string shown;
  } cases[] = {
      {"terminal escapes in a script line",
       {"--script", Write("escapes.txt", "5 \x1b[31mred\x1b]0;title\x07 x\n")},
       "unknown action '\\x1b[31mred\\x1b]0;title\\x07'"},
      {"a C1 control in UTF-8 and a broken sequence",
       {"--script", Write("c1.txt", "5 \xc2\x9b\xff\xc3\xa9 x\n")},
       "unknown action '\\xc2\\x9b\\xff\xc3\xa9'"},
      {"a line of ten million characters",
       {"--script", Write("long.txt", "5 down " + std::string(10'000'000, 'k') + "\n")},
       "line 1: longer than 4096 bytes"},
      {"an argument with a bell", {"--fr\x07mes"}, "unknown argument '--fr\\x07mes'"},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.what;
    ASSERT_EQ(run.lines.size(), 1u) << c.what;
    EXPECT_NE(run.lines[0].find(c.shown), std::string::npos) << c.what << ": " << run.lines[0];
    EXPECT_TRUE(Printable(run.lines[0])) << c.what;
    EXPECT_LT(run.lines[0].size(), 500u) << c.what;
  }
}

TEST_F(ReplayRefusals, ScriptsAreReadWithinLimits) {
  const std::string fifo = folder + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = folder + "/big.txt";
  {
    std::ofstream out(big, std::ios::binary);
    // 65 blocks of 1 MiB make 68,157,440 bytes, just past 64 MiB (67,108,864).
    const std::string block(1 << 20, '\n');
    for (int i = 0; i < 65; ++i) out << block;
  }
  // The last case names this file a second way, through "/./", so comparing the two paths as text
  // would not show that they are one file.
  const std::string same = Write("same.txt", "5 down space\n");
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"a FIFO with no writer",
       {"--script", fifo},
       "cannot read the script " + fifo + ": it is no regular file (a FIFO or a device)"},
      {"a device that never ends",
       {"--script", "/dev/zero"},
       "cannot read the script /dev/zero: it is no regular file (a FIFO or a device)"},
      {"a script over 64 MB",
       {"--script", big},
       "cannot read the script " + big +
           ": it holds more than 64 MB; a script is text, one "
           "action a line"},
      {"a device as standard input",
       {"--script", "-"},
       "cannot read the script from standard input: it is no pipe or file"},
      {"a recording cut short",
       {"--script", Write("cut.txt",
                          "# Vossik game recorded 2027-01-02 by build test\n"
                          "74 click 640 455\n80 down space\n83 up sp")},
       folder + "/cut.txt: this recording is cut short after frame 80"},
      {"the trace over the script",
       {"--script", same, "--trace", folder + "/./same.txt"},
       "the trace would overwrite the script " + same},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.what;
    // Opening a FIFO for reading normally waits for a writer, so a tool that did so would hang
    // until RunTool killed it.
    EXPECT_FALSE(run.timedOut) << c.what;
    // Reading /dev/zero to its end would grow without bound; this ceiling shows that input is
    // given up early.
    EXPECT_LT(run.peakKilobytes, 96 * 1024) << c.what;
    EXPECT_EQ(run.lines, std::vector<std::string>{"vossik-replay: " + c.line}) << c.what;
  }
  // The refusal has to come before the trace is opened for writing, since opening would already
  // have emptied the script.
  std::ifstream kept(same);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "5 down space\n");
}

TEST_F(ReplayRefusals, AClosedStandardStreamIsNeverTakenForAFile) {
  // These match the bits of RunTool's `closed`: 1 shifted by the descriptor's number.
  constexpr unsigned kInput = 1, kOutput = 2, kErrors = 4;
  const struct {
    const char* what;
    std::vector<std::string> args;
    unsigned closed;
    std::string line;
  } refused[] = {
      {"the trace to a closed output",
       {"--trace", "-", "--frames", "3"},
       kOutput,
       "vossik-replay: cannot write the trace to standard output: it is closed"},
      {"the script from a closed input",
       {"--script", "-", "--frames", "3"},
       kInput,
       "vossik-replay: cannot read the script from standard input: it is closed"},
  };
  for (const auto& c : refused) {
    // RunTool is called directly because Run has no way to pass on the closed descriptors.
    const auto run = badfiles::RunTool(VOSSIK_REPLAY_BIN, c.args, 30, c.closed);
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.lines, std::vector<std::string>{c.line}) << c.what;
  }

  // With stderr closed, the trace file would take its number, and the message
  // about the missing data folder would land inside the trace.
  const std::string trace = folder + "/trace.jsonl";
  // A newly opened file gets the lowest free descriptor. With 0 and 2 both closed, the first two
  // files opened could land on them, so a second one would become stderr.
  const auto run = badfiles::RunTool(
      VOSSIK_REPLAY_BIN, {"--data", folder + "/none", "--trace", trace, "--frames", "3"}, 30,
      kErrors | kInput);
  EXPECT_EQ(run.status, 1);
  std::ifstream in(trace);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // With stderr closed no lines come back, so the trace is the evidence: the whole text is
  // compared, and any stray message in it would fail.
  EXPECT_EQ(text, "{\"end\": \"exit\", \"frame\": 0, \"status\": 1}\n");
}

TEST_F(ReplayRefusals, TheGamesMessagesShowAQuotedPathEscaped) {
  // The folder is never created; its name only has to reach the error message, with the escape and
  // bell bytes in it.
  const std::string data = folder + "/\x1b]0;owned\x07\x1b[2J";
  const auto run = badfiles::RunTool(VOSSIK_REPLAY_BIN, {"--data", data, "--frames", "3"});
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_TRUE(Printable(run.lines[0])) << run.lines[0];
  EXPECT_NE(run.lines[0].find(folder + "/\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos)
      << run.lines[0];
}

#if defined(__SANITIZE_ADDRESS__)
#define VOSSIK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse the call on the same
// line as the defined() check.
#define VOSSIK_ADDRESS_SANITIZER 1
#endif
#endif

// Out of memory names what was being read, and says so in words.
TEST_F(ReplayRefusals, OutOfMemorySaysSoNamingTheScript) {
#ifdef VOSSIK_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs more address space than any limit leaves";
#endif
  std::string actions;
  // Seven bytes an action make 7 MB, well under the 64 MB limit on scripts, so memory and not size
  // is what stops the reading.
  for (int i = 0; i < 1'000'000; ++i) actions += "5 up 1\n";
  const std::string script = Write("million.txt", actions);
  // 24 MB of address space: the tool starts, a million actions (16 MB) do not fit.
  const auto run = badfiles::RunTool(
      "/bin/sh", {"-c", "ulimit -v 24000 && exec \"$0\" --script \"$1\" --frames 5",
                  VOSSIK_REPLAY_BIN, script});
  // The limit is set in the shell, not in the test process, and exec then puts the tool in the
  // shell's place, so the status and the line are the tool's own.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.lines, std::vector<std::string>{"vossik-replay: cannot read the script " + script +
                                                ": out of memory"});
}
