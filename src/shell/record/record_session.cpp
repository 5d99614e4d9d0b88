#include "shell/record/record_session.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "shell/frm_vossik.h"
#include "shell/record/output_file.h"
#include "shell/record/recording_host.h"

namespace record {
namespace {

using platform::Printable;

constexpr int kBadUsage = 2;

std::string Cause(int error) {
  return error != 0 ? platform::ErrnoWords(error) : std::string("the write failed");
}

// The error of an output that failed, in the game's words.
std::string FailureWords(const OutputFile& output, int error) {
  return output.FellBehind() ? "nothing has read it for too long" : Cause(error);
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

int CloseOutputs(const SessionFiles& files, OutputFile& trace, OutputFile& script, bool failureTold,
                 int status) {
  bool anyStuck = false;
  for (const bool isTrace : {true, false}) {
    const std::optional<std::string>& path = isTrace ? files.trace : files.record;
    if (!path) continue;
    bool stuck = false;
    errno = 0;
    if (!(isTrace ? trace : script).Close(stuck)) {
      if (!failureTold || stuck) {
        std::cerr << "vossik: " << OutputName(isTrace, *path) << " could not be written in full: "
                  << (stuck ? "its reader stopped taking it" : Cause(errno)) << '\n';
      }
      failureTold = true;
    }
    anyStuck = anyStuck || stuck;
  }
  if (failureTold && status == 0) status = 1;
  // A write that never ends would hold up the program's own end.
  if (anyStuck) std::_Exit(status);
  return status;
}

int RunRecorded(platform::Host& host, platform::Observer& observer, const SessionFiles& files) {
  OutputFile script, trace;
  Outputs outputs;
  outputs.draws = files.draws;
  for (const bool isTrace : {false, true}) {
    const std::optional<std::string>& path = isTrace ? files.trace : files.record;
    if (!path) continue;
    OutputFile& output = isTrace ? trace : script;
    if (!output.Open(*path)) {
      std::cerr << "vossik: cannot write " << OutputName(isTrace, *path) << ": " << Cause(errno)
                << '\n';
      return kBadUsage;
    }
    (isTrace ? outputs.trace : outputs.script) = &output.Stream();
  }
  // Told as soon as it happens; the game plays on, and ends with status 1.
  bool writeFailed = false;
  outputs.onWriteFailure = [&](bool isTrace, int error) {
    writeFailed = true;
    std::cerr << "vossik: cannot write "
              << OutputName(isTrace, isTrace ? *files.trace : *files.record) << ": "
              << FailureWords(isTrace ? trace : script, error)
              << "; the game plays on without it\n";
  };
  RecordingHost recording(host, observer, outputs);
  const int status = FrmVossik::RunProgram(recording, recording);
  recording.Finish(status);
  return CloseOutputs(files, trace, script, writeFailed || recording.Failed(), status);
}

}  // namespace record
