/*
 * Gathers text on the game's thread and writes it to a stream on another. Text put into the stream
 * collects in pending_ without a lock; a flush reaches HandOver through sync and moves it as one
 * piece into the Shared queue, from which Write takes pieces in order. The object and the thread
 * own Shared jointly, so a writer that is let go while stuck keeps valid state and a destination.
 * One condition variable serves both directions: it wakes the writer for new work or closing, and
 * Finish when the writer has made progress.
 */
#include "shell/record/background_output.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace record {

// What the game's thread and the writer share; the writer keeps it while it runs.
struct BackgroundOutput::Shared {
  std::shared_ptr<std::ostream> destination;
  std::size_t mostWaiting = 0;
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::string> waiting;
  std::size_t waitingBytes = 0;
  bool writing = false;  // a piece is being written now
  bool closing = false;
  bool fellBehind = false;
  int error = 0;  // of the write that failed
  std::thread writer;

  // Runs on the writer's thread until closing is set and the queue is empty, so pieces already
  // queued still go out after closing. The lock is dropped around the write, which lets HandOver
  // go on queuing while a reader stalls.
  void Write() {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      changed.wait(held, [this] { return closing || !waiting.empty(); });
      if (waiting.empty()) return;
      std::string piece = std::move(waiting.front());
      waiting.pop_front();
      waitingBytes -= piece.size();
      writing = true;
      held.unlock();
      errno = 0;
      destination->write(piece.data(), static_cast<std::streamsize>(piece.size()));
      destination->flush();
      // A stream can fail and leave errno at 0; EIO takes its place, because an error of 0 means
      // that no write failed.
      const int failure = destination->fail() ? (errno != 0 ? errno : EIO) : 0;
      held.lock();
      writing = false;
      if (failure != 0 && error == 0) error = failure;
      if (error != 0) {  // nothing more goes to a file that failed
        waiting.clear();
        waitingBytes = 0;
      }
      changed.notify_all();
    }
  }
};

BackgroundOutput::BackgroundOutput(std::shared_ptr<std::ostream> destination,
                                   std::size_t mostWaiting)
    : shared_(std::make_shared<Shared>()) {
  shared_->destination = std::move(destination);
  shared_->mostWaiting = mostWaiting;
  shared_->writer = std::thread([shared = shared_] { shared->Write(); });
}

BackgroundOutput::~BackgroundOutput() {
  if (!finished_) Finish(std::chrono::milliseconds(300));
}

bool BackgroundOutput::FellBehind() const {
  std::lock_guard<std::mutex> held(shared_->lock);
  return shared_->fellBehind;
}

bool BackgroundOutput::Failed() const {
  std::lock_guard<std::mutex> held(shared_->lock);
  return shared_->fellBehind || shared_->error != 0;
}

int BackgroundOutput::HandOver() {
  std::lock_guard<std::mutex> held(shared_->lock);
  if (shared_->error != 0 || shared_->fellBehind) {
    pending_.clear();
    errno = shared_->error != 0 ? shared_->error : EAGAIN;
    return -1;
  }
  if (pending_.empty()) return 0;
  // Queued pieces count, the one being written does not. With a limit of 100 and 90 waiting, 10
  // more bytes still fit, while 11 mark the output as fallen behind.
  if (shared_->waitingBytes + pending_.size() > shared_->mostWaiting) {
    shared_->fellBehind = true;
    pending_.clear();
    errno = EAGAIN;
    return -1;
  }
  shared_->waitingBytes += pending_.size();
  shared_->waiting.push_back(std::move(pending_));
  pending_.clear();
  shared_->changed.notify_all();
  return 0;
}

bool BackgroundOutput::Finish(std::chrono::milliseconds patience) {
  finished_ = true;
  HandOver();
  std::unique_lock<std::mutex> held(shared_->lock);
  shared_->closing = true;
  shared_->changed.notify_all();
  // An empty queue is not enough: the writer takes a piece out before writing it, so writing must
  // be false as well.
  const bool done = shared_->changed.wait_for(
      held, patience, [this] { return shared_->waiting.empty() && !shared_->writing; });
  held.unlock();
  if (done) {
    shared_->writer.join();
  } else {
    shared_->writer.detach();  // stuck in a write: it keeps what it writes to
  }
  return done;
}

BackgroundOutput::Handover::int_type BackgroundOutput::Handover::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  owner_.pending_ += traits_type::to_char_type(c);
  return c;
}

std::streamsize BackgroundOutput::Handover::xsputn(const char* text, std::streamsize count) {
  owner_.pending_.append(text, static_cast<std::size_t>(count));
  return count;
}

// On -1 the stream's flush sets its badbit, which is how the game's side sees the failure.
int BackgroundOutput::Handover::sync() {
  return owner_.HandOver();
}

}  // namespace record
