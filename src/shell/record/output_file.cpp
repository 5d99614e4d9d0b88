#include "shell/record/output_file.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"

namespace record {

bool OutputFile::Open(const std::string& path) {
  if (path == "-") {
    file_ = std::shared_ptr<std::ostream>(&std::cout, [](std::ostream*) {});
  } else {
    errno = 0;
    auto file =
        std::make_shared<std::ofstream>(path, std::ios::binary);  // the same bytes everywhere
    if (!*file) return false;
    file_ = std::move(file);
  }
  try {
    if (platform::OutputMayStall(path)) background_.emplace(file_);
  } catch (const std::system_error&) {
    background_.reset();  // no thread to be had: written as a file is
  }
  return true;
}

bool OutputFile::Close(bool& stuck) {
  stuck = false;
  if (background_) {
    // Short, so that a quit asked for by a signal ends within a second.
    stuck = !background_->Finish(std::chrono::milliseconds(300));
    if (stuck || background_->Failed()) return false;
  }
  errno = 0;
  file_->flush();
  if (auto* opened = dynamic_cast<std::ofstream*>(file_.get())) opened->close();
  return !file_->fail();
}

std::string OutputName(bool isTrace, const std::string& path) {
  return std::string(isTrace ? "the trace " : "the recording ") +
         (path == "-" ? std::string("standard output") : platform::Printable(path));
}

}  // namespace record
