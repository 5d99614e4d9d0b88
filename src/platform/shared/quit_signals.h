// The signals that end a game, and those that a failed write would raise.
//
// A hang-up, SIGTERM or Ctrl+C asks the game to quit as closing its window
// does, so that it ends its trace and recording with their last lines; the
// backends look for the request in their message pumps. A second one ends the
// program at once. A write past the end of a pipe or over the file size limit
// fails with its error, which the game reports naming the file, rather than
// killing the game without a word.
#pragma once

namespace platform {

// Ignores SIGPIPE and SIGXFSZ where the system has them.
void IgnoreWriteSignals();

// From here on SIGHUP, SIGTERM and SIGINT only set the request that
// QuitSignalled reads (those that whoever started the game ignores stay ignored).
void CatchQuitSignals();

// The signal that asked the game to quit, or 0.
int QuitSignalled();

}  // namespace platform
