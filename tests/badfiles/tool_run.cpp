/*
 * Runs a program as a child process and reports how it ended, what it wrote to standard error and
 * its peak memory. The errors go to a temporary file, not a pipe, so a child that writes a lot
 * cannot block on a full buffer while the parent polls. The loop looks every 5 ms for the child's
 * exit, the caller's `enough` and the deadline; the lines are read once the child is gone.
 */
#include "tool_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace badfiles {

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args, int seconds,
                unsigned closed, const std::function<bool()>& enough) {
  char errName[] = "/tmp/vossik-stderr-XXXXXX";
  const int errFile = ::mkstemp(errName);
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, errFile, STDERR_FILENO);
  // These come last because the actions run in order; 5 closes descriptors 0 and 2.
  for (int fd = 0; fd <= 2; ++fd) {
    if (closed & (1u << fd)) posix_spawn_file_actions_addclose(&files, fd);
  }
  pid_t child = -1;
  ToolRun run;
  if (posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&files);
    ::close(errFile);
    ::unlink(errName);
    return run;
  }
  posix_spawn_file_actions_destroy(&files);

  int wait = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (::wait4(child, &wait, WNOHANG, &usage) == 0) {
    // The signal is sent once; a child that ignores it still meets the deadline.
    if (!run.stopped && enough && enough()) {
      run.stopped = true;
      ::kill(child, SIGTERM);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      run.timedOut = true;
      ::kill(child, SIGKILL);
      ::wait4(child, &wait, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A death by signal gives 128 plus its number, so SIGKILL (9) gives 137.
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
  run.peakKilobytes = usage.ru_maxrss;

  ::close(errFile);
  std::ifstream errors(errName, std::ios::binary);
  for (std::string line; std::getline(errors, line);) run.lines.push_back(line);
  ::unlink(errName);
  return run;
}

}  // namespace badfiles
