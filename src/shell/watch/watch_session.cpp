/*
 * Checks a watch request, reads its recording, then runs the game on it. LoadRecording yields the
 * Recording that RunWatched plays. RunWatched puts a RecordingHost over a WatchHost over the given
 * host and starts the program on the topmost, so its calls pass through the trace first.
 */
#include "shell/watch/watch_session.h"

#include <cerrno>
#include <iostream>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "shell/frm_vossik.h"
#include "shell/record/recording_host.h"
#include "shell/record/session_outputs.h"
#include "shell/script/script_file.h"
#include "shell/watch/watch_controls.h"
#include "shell/watch/watch_host.h"

namespace watch {
namespace {

constexpr int kBadUsage = 2;

}  // namespace

// The options are checked first and the file is read last, so a bad option is reported without
// reading the recording.
std::optional<Recording> LoadRecording(const WatchRequest& request,
                                       const record::SessionFiles& files, std::string& error) {
  // The message takes it that --speed was given, so call this only when at least one of the two
  // options is set.
  if (!request.recording) {
    error = "--speed needs --play FILE";
    return std::nullopt;
  }
  if (files.record) {
    error = "--record cannot be used with --play";
    return std::nullopt;
  }
  Recording recording;
  if (request.speed) {
    const auto speed = ParseSpeed(*request.speed);
    if (!speed) {
      error = "--speed takes 1, 2, 4 or 8, not " + platform::Printable(*request.speed, 20);
      return std::nullopt;
    }
    recording.speed = *speed;
  }
  const std::string& path = *request.recording;
  // RunWatched opens the trace after the script is in memory, so play itself would not notice the
  // clash, but the file on disk would be lost.
  if (path != "-" && files.trace && platform::NamesSameFile(path, *files.trace)) {
    error = "the trace would overwrite the recording " + platform::Printable(path);
    return std::nullopt;
  }
  // Read with the replay tool's limits: no folder, FIFO or device, nothing without end.
  auto script = input_script::ReadScriptFile(path, false, error, "recording");
  if (!script) {
    error = platform::Printable(error, platform::kMessageLimit);  // it quotes the path
    return std::nullopt;
  }
  recording.name = path;
  recording.script = std::move(*script);
  return recording;
}

int RunWatched(platform::Host& host, platform::Observer& observer, const Recording& recording,
               const record::SessionFiles& files) {
  record::SessionOutputs outputFiles(files);
  record::Outputs outputs;
  // Opening comes before the hosts are built, so a failure here ends the run before the game
  // starts.
  if (!outputFiles.Open(outputs)) return kBadUsage;
  WatchHost watching(host, observer, ScriptFeed(recording.script), recording.speed);
  // The trace is taken above the watching host, where a replay takes it.
  record::RecordingHost traced(watching, watching, outputs);
  // Stays 0 when WatchStopped leaves RunProgram, since the assignment below is then never made.
  int status = 0;
  try {
    status = FrmVossik::RunProgram(traced, traced);
    traced.Finish(status);
    // Compared only when the program ended by itself. A difference is printed but leaves the
    // status as it was.
    if (const auto told = input_script::EndDiffers(recording.script, traced.Pass(), status)) {
      std::cerr << "vossik: " << platform::Printable(recording.name) << ": " << *told << '\n';
    }
  } catch (const WatchStopped&) {
    traced.Stopped();
  }
  // Stands after the try block so that it is said for a finished and a stopped run alike.
  if (recording.script.CutShort()) {
    std::cerr << "vossik: " << platform::Printable(recording.name) << ": "
              << input_script::CutShortWords(recording.script) << '\n';
  }
  return outputFiles.Close(traced.Failed(), status);
}

}  // namespace watch
