// An output written from a thread of its own, for one that may stall: a FIFO or
// pipe nobody reads, a terminal held with Ctrl+S. The game hands each frame's
// text over and plays on; no write ever holds up a frame or a quit.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace record {

class BackgroundOutput {
 public:
  // What waits to be written at most; past it the output has fallen behind,
  // and nothing more is handed over.
  static constexpr std::size_t kMostWaitingBytes = std::size_t{4} << 20;

  // Writes what Stream() is given to `destination`, which it keeps (and which
  // outlives it while a write is stuck).
  explicit BackgroundOutput(std::shared_ptr<std::ostream> destination,
                            std::size_t mostWaiting = kMostWaitingBytes);
  ~BackgroundOutput();
  BackgroundOutput(const BackgroundOutput&) = delete;
  BackgroundOutput& operator=(const BackgroundOutput&) = delete;

  // Where the game writes. Each flush hands the text over; a flush fails, with
  // errno set, once a write has failed or the output has fallen behind.
  std::ostream& Stream() { return stream_; }
  bool FellBehind() const;
  // Whether anything handed over was not written: a write failed, or it fell behind.
  bool Failed() const;

  // Waits up to `patience` for everything handed over to be written. False when
  // a write is still stuck then: the writer is let go, and the program should
  // end without waiting on it (std::_Exit).
  bool Finish(std::chrono::milliseconds patience);

 private:
  struct Shared;
  class Handover : public std::streambuf {
   public:
    explicit Handover(BackgroundOutput& owner) : owner_(owner) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

   private:
    BackgroundOutput& owner_;
  };

  int HandOver();

  std::shared_ptr<Shared> shared_;
  std::string pending_;  // since the last flush
  Handover handover_{*this};
  std::ostream stream_{&handover_};
  bool finished_ = false;
};

}  // namespace record
