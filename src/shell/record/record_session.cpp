#include "shell/record/record_session.h"

#include <cerrno>
#include <fstream>
#include <iostream>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "shell/frm_vossik.h"
#include "shell/record/recording_host.h"

namespace record {
namespace {

using platform::Printable;

constexpr int kBadUsage = 2;

std::string Cause(int error) {
  return error != 0 ? platform::ErrnoWords(error) : std::string("the write failed");
}

}  // namespace

std::string SessionFilesProblem(const SessionFiles& files, bool outputClosed) {
  if (files.trace && *files.trace == "-" && outputClosed) {
    return "cannot write the trace to standard output: it is closed";
  }
  // Through a link, a second name or standard output: one file takes both, interleaved.
  // (A recording named "-" is a file of that name.)
  if (files.record && files.trace &&
      platform::NamesSameFile(*files.record == "-" ? "./-" : *files.record, *files.trace)) {
    return "the recording and the trace cannot both go to " + Printable(*files.record);
  }
  return "";
}

int RunRecorded(platform::Host& host, platform::Observer& observer, const SessionFiles& files) {
  std::ofstream scriptFile, traceFile;
  Outputs outputs;
  outputs.draws = files.draws;
  if (files.record) {
    errno = 0;
    scriptFile.open(*files.record, std::ios::binary);  // the same bytes on every system
    if (!scriptFile) {
      std::cerr << "vossik: cannot write the recording " << Printable(*files.record) << ": "
                << Cause(errno) << '\n';
      return kBadUsage;
    }
    outputs.script = &scriptFile;
  }
  if (files.trace) {
    if (*files.trace == "-") {
      outputs.trace = &std::cout;
    } else {
      errno = 0;
      traceFile.open(*files.trace, std::ios::binary);
      if (!traceFile) {
        std::cerr << "vossik: cannot write the trace " << Printable(*files.trace) << ": "
                  << Cause(errno) << '\n';
        return kBadUsage;
      }
      outputs.trace = &traceFile;
    }
  }
  // Told as soon as it happens; the game plays on, and ends with status 1.
  bool writeFailed = false;
  outputs.onWriteFailure = [&](bool isTrace, int error) {
    writeFailed = true;
    const std::string name =
        isTrace ? (*files.trace == "-" ? std::string("standard output") : Printable(*files.trace))
                : Printable(*files.record);
    std::cerr << "vossik: cannot write the " << (isTrace ? "trace " : "recording ") << name << ": "
              << Cause(error) << "; the game plays on without it\n";
  };
  RecordingHost recording(host, observer, outputs);
  int status = FrmVossik::RunProgram(recording, recording);
  recording.Finish(status);
  errno = 0;
  if (scriptFile.is_open()) scriptFile.close();
  if (traceFile.is_open()) traceFile.close();
  if (!writeFailed && (recording.Failed() || scriptFile.fail() || traceFile.fail())) {
    writeFailed = true;
    std::cerr << "vossik: the " << (scriptFile.fail() ? "recording " : "trace ")
              << Printable(scriptFile.fail() ? *files.record : files.trace.value_or(""))
              << " could not be written in full: " << Cause(errno) << '\n';
  }
  if (writeFailed && status == 0) status = 1;
  return status;
}

}  // namespace record
