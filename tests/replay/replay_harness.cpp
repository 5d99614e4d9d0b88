/*
 * Runs the replay tool as a child process and turns what it leaves behind into a Run. RunReplay
 * writes the data and the script into a temporary folder, runs the tool through the shell, reads
 * its error text and trace, and deletes the folder, so a caller has only what the Run holds. Trace
 * lines become passes in file order, apart from the one with an "end" key. Separately, PngIndexAt
 * decodes one pixel of a picture saved elsewhere by the tool.
 */
#include "replay_harness.h"

#include <sys/wait.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fixture_data.h"

namespace replay_test {
namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

long Run::FirstGamePass() const {
  for (std::size_t i = 0; i < passes.size(); ++i) {
    if (passes[i].value("screen", "") == "game") return static_cast<long>(i) + 1;
  }
  return 0;
}

Run RunReplay(const std::string& script, const std::vector<std::string>& args,
              const std::set<std::string>& missing) {
  const std::string folder = test_support::MakeTempFolder("replay");
  test_support::WriteFixtureData(folder + "/data", missing);
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the tool starts.
  std::ofstream(folder + "/script.txt") << script;
  std::string command = std::string(VOSSIK_REPLAY_BIN) + " --data " + Quote(folder + "/data") +
                        " --script " + Quote(folder + "/script.txt") + " --trace " +
                        Quote(folder + "/trace.jsonl");
  for (const auto& a : args) {
    command += ' ';  // not " " + Quote(a): GCC 12 warns falsely (-Wrestrict) on that form
    command += Quote(a);
  }
  command += " 2>" + Quote(folder + "/stderr.txt");
  const int raw = std::system(command.c_str());
  Run run;
  // system() returns a wait status, not the exit code; -1 stands for a command that did not exit
  // normally.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ReadAll(folder + "/stderr.txt");
  std::ifstream trace(folder + "/trace.jsonl");
  for (std::string line; std::getline(trace, line);) {
    auto j = nlohmann::json::parse(line);
    if (j.contains("end")) {
      run.end = j;
    } else {
      run.passes.push_back(j);
    }
  }
  std::filesystem::remove_all(folder);
  return run;
}

// Holds for non-interlaced pictures with one byte per pixel and unfiltered rows, and for points
// inside the picture.
int PngIndexAt(const std::string& path, int x, int y) {
  const std::string file = ReadAll(path);
  if (file.size() < 33 || file.compare(1, 3, "PNG") != 0) return -1;
  auto be32 = [&](std::size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(file[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(file[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(file[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(file[at + 3]));
  };
  const uint32_t width = be32(16), height = be32(20);
  std::string packed;
  // A chunk is length, type, data and checksum, 12 bytes besides its data. IDAT chunks are joined
  // because together they form one zlib stream.
  for (std::size_t at = 8; at + 8 <= file.size();) {
    const uint32_t length = be32(at);
    if (file.compare(at + 4, 4, "IDAT") == 0) packed += file.substr(at + 8, length);
    at += 12 + length;
  }
  std::vector<uint8_t> raw(static_cast<std::size_t>(width + 1) * height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) !=
      Z_OK) {
    return -1;
  }
  // Each row starts with a filter byte: at width 800, (95, 517) is byte 517 * 801 + 1 + 95 =
  // 414213.
  return raw[static_cast<std::size_t>(y) * (width + 1) + 1 + static_cast<std::size_t>(x)];
}

std::string StartPlay() {
  // The title's 72 frames, then the info screen's first pass (73); the click
  // arrives at the end of it, pass 74 shows the pressed button, play follows.
  return "74 click 640 455\n";
}

}  // namespace replay_test
