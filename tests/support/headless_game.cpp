/*
 * Runs the game's code in a test on one headless host, which serves as both the platform's host
 * and its observer. SetUp installs it over a data folder shared by the process, and UseDataWithout
 * swaps in a folder of the test's own, so it has to come before the code that loads the files.
 * Tests that call the game's code directly use StartMedia first; RunProgram drives the whole
 * program instead and counts its passes through the host's pass-end hook.
 */
#include "support/headless_game.h"

#include <filesystem>
#include <system_error>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dinput.h"
#include "media/dsound.h"
#include "platform/system.h"
#include "shell/frm_vossik.h"
#include "support/fixture_data.h"

namespace test_support {
namespace {

// One copy of the stand-in data serves every test of a process that needs nothing
// missing; it goes when the process ends, as every test runs in one of its own.
const std::string& SharedAppFolder() {
  struct Folder {
    std::string path = MakeTempFolder("shared");
    // The initializer of path has run by now, so the folder exists before data goes into it.
    Folder() { WriteFixtureData(path + "/data"); }
    ~Folder() {
      // With an error code remove_all reports failure without throwing, which a destructor must
      // not do.
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace

void HeadlessGame::SetUp() {
  host.appFolder = SharedAppFolder();
  platform::SetHost(&host);
  platform::SetObserver(&host);
  FrmVossik::ResetAllModules();
}

void HeadlessGame::TearDown() {
  platform::SetObserver(nullptr);
  platform::SetHost(nullptr);
  if (!ownFolder_.empty()) std::filesystem::remove_all(ownFolder_);
}

void HeadlessGame::UseDataWithout(const std::set<std::string>& missing) {
  ownFolder_ = MakeTempFolder("partial");
  WriteFixtureData(ownFolder_ + "/data", missing);
  host.appFolder = ownFolder_;
}

void HeadlessGame::StartMedia() {
  DDraw::InitDirectDraw(platform::FormWindowHandle());
  DInput::InitDirectInput(platform::FormWindowHandle());
  DSound::InitDirectSound(platform::FormWindowHandle());
  Cursor::InitCursor();
}

std::optional<int> HeadlessGame::RunProgram(
    int maxPasses, const std::function<void(int pass, const char* screen)>& eachPass) {
  int pass = 0;
  host.onPassEnd = [&](const char* screen) {
    ++pass;
    if (eachPass) eachPass(pass, screen);
    // Comes after eachPass, so with maxPasses 3 the third pass is still reported; the throw skips
    // the assignment to status, which stays empty.
    if (pass >= maxPasses) throw StopRun{};
  };
  std::optional<int> status;
  try {
    status = FrmVossik::RunProgram(host, host);
  } catch (const StopRun&) {
  }
  // The hook refers to locals of this call and must not outlive it.
  host.onPassEnd = nullptr;
  platform::SetHost(&host);  // the run let go of them
  platform::SetObserver(&host);
  return status;
}

std::vector<std::string> HeadlessGame::DrawnPictures() const {
  std::vector<std::string> names;
  for (const auto& d : host.draws) names.push_back(d.picture);
  return names;
}

}  // namespace test_support
