// A stalled output never holds the game up: what the game writes is handed to
// a thread of its own, within a bound, and a writer stuck at the end is let go.
#include "shell/record/background_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

using std::chrono::milliseconds;

// A reader that takes nothing until it is let go, as a FIFO nobody reads.
class StalledReader : public std::streambuf {
 public:
  void LetGo() {
    std::lock_guard<std::mutex> held(lock_);
    open_ = true;
    changed_.notify_all();
  }
  std::string Taken() {
    std::lock_guard<std::mutex> held(lock_);
    return taken_;
  }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [this] { return open_; });
    taken_.append(text, static_cast<std::size_t>(count));
    return count;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
  std::string taken_;
};

TEST(BackgroundOutputTest, WhatIsFlushedArrivesWholeAndInOrder) {
  auto into = std::make_shared<std::ostringstream>();
  record::BackgroundOutput output(into);
  for (int line = 1; line <= 500; ++line) output.Stream() << "line " << line << '\n' << std::flush;
  output.Stream() << "unflushed\n";  // handed over as the output finishes
  ASSERT_TRUE(output.Finish(milliseconds(5000)));
  std::string expected;
  for (int line = 1; line <= 500; ++line) expected += "line " + std::to_string(line) + "\n";
  EXPECT_EQ(into->str(), expected + "unflushed\n");
  EXPECT_FALSE(output.Failed());
}

TEST(BackgroundOutputTest, AStalledReaderMakesItFallBehindAndIsLetGoAtTheEnd) {
  // Never freed: the writer that was let go still writes into it after the output is
  // gone, and may do so while the program ends.
  static StalledReader& reader = *new StalledReader;
  auto into = std::make_shared<std::ostream>(&reader);
  record::BackgroundOutput output(into, 1000);
  const std::string line(300, 'x');
  int handedOver = 0;
  // The first piece is taken by the writer, which then waits; three more fit.
  for (int i = 0; i < 10 && output.Stream() << line << std::flush; ++i) ++handedOver;
  EXPECT_GE(handedOver, 3);
  EXPECT_LE(handedOver, 5);
  EXPECT_TRUE(output.FellBehind());
  EXPECT_EQ(errno, EAGAIN);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(output.Finish(milliseconds(200)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(2000));
  // The writer that was let go writes what it was given, and then ends by itself.
  reader.LetGo();
  const std::size_t given = static_cast<std::size_t>(handedOver) * line.size();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (reader.Taken().size() < given && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(5));
  }
  EXPECT_EQ(reader.Taken().size(), given);
}

}  // namespace
