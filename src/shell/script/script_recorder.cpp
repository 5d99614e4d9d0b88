#include "shell/script/script_recorder.h"

#include <ctime>

#include "shell/script/recording_lines.h"
#include "shell/script/script_keys.h"

#include "build_id.h"  // made at every build from the source's git state

namespace input_script {
namespace {

void PutKey(std::ostream& out, uint8_t code) {
  for (const ScriptKey& key : kScriptKeys) {
    if (key.code == code) {
      out << key.name;
      return;
    }
  }
  out << int{code};
}

}  // namespace

void ScriptRecorder::KeyboardRead(long frame, const platform::KeyboardState& state) {
  for (std::size_t code = 0; code < state.size(); ++code) {
    const bool down = state[code] != 0;
    if (down == (last_[code] != 0)) continue;
    out_ << frame << (down ? " down " : " up ");
    PutKey(out_, static_cast<uint8_t>(code));
    out_ << '\n';
  }
  last_ = state;
}

void ScriptRecorder::Click(long frame, platform::Point at) {
  out_ << frame << " click " << at.x << ' ' << at.y << '\n';
}

void ScriptRecorder::Comment(const std::string& text) {
  out_ << "# " << text << '\n';
}

std::string RecordingHeader() {
  const std::time_t now = std::time(nullptr);
  char when[32] = "an unknown time";
  // One thread, so the shared result of gmtime is safe, and it is in every C library.
  if (const std::tm* utc = std::gmtime(&now)) {
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", utc);
  }
  return std::string(kRecordingHeaderStart) + when + " by build " + VOSSIK_BUILD_ID;
}

}  // namespace input_script
