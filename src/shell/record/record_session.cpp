#include "shell/record/record_session.h"

#include <fstream>
#include <iostream>

#include "platform/file_read.h"
#include "shell/frm_vossik.h"
#include "shell/record/recording_host.h"

namespace record {
namespace {

constexpr int kBadUsage = 2;

}  // namespace

std::string SessionFilesProblem(const SessionFiles& files, bool outputClosed) {
  if (files.trace && *files.trace == "-" && outputClosed) {
    return "cannot write the trace to standard output: it is closed";
  }
  if (files.record && files.trace && *files.trace != "-" &&
      platform::NamesSameFile(*files.record, *files.trace)) {
    return "the recording and the trace cannot both go to " + *files.record;
  }
  return "";
}

int RunRecorded(platform::Host& host, const SessionFiles& files) {
  std::ofstream scriptFile, traceFile;
  Outputs outputs;
  outputs.draws = files.draws;
  if (files.record) {
    scriptFile.open(*files.record);
    if (!scriptFile) {
      std::cerr << "vossik: cannot write the recording " << *files.record << '\n';
      return kBadUsage;
    }
    outputs.script = &scriptFile;
  }
  if (files.trace) {
    if (*files.trace == "-") {
      outputs.trace = &std::cout;
    } else {
      traceFile.open(*files.trace);
      if (!traceFile) {
        std::cerr << "vossik: cannot write the trace " << *files.trace << '\n';
        return kBadUsage;
      }
      outputs.trace = &traceFile;
    }
  }
  RecordingHost recording(host, outputs);
  int status = FrmVossik::RunProgram(recording);
  recording.Finish(status);
  if (scriptFile.is_open()) scriptFile.close();
  if (traceFile.is_open()) traceFile.close();
  if (recording.Failed() || scriptFile.fail() || traceFile.fail()) {
    std::cerr << "vossik: the recording or the trace could not be written in full\n";
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace record
