// The temporary files a run is writing, removed if the run is ended by a
// signal (SIGINT, SIGTERM, SIGHUP, or SIGPIPE when a reader went away), so
// that an interrupted run leaves nothing behind. The process then dies by
// that signal, as the shell expects.
//
// The handler is async-signal-safe: it only unlinks the names recorded in a
// fixed table, which is filled and cleared with those signals blocked.
#pragma once

#include <string>

namespace sextaro::cli {

// MakeTemporaryFile
//   Given:    pattern   a name ending in XXXXXX, as mkstemp takes it
//   Returned:           an open descriptor of the new file (mode 0600), or -1
//                       with errno set; `pattern` then names the file
//   Notes:    The name is recorded before any of the signals can arrive, so
//             a signal never leaves the file behind. A name longer than
//             PATH_MAX is -1 with ENAMETOOLONG. A run writes a few
//             temporaries at once at most (a text and a picture): more than
//             the table holds is a std::logic_error.
int MakeTemporaryFile(std::string& pattern);

// Renames the temporary file `temporary` over `target` and forgets it.
// Returns rename's result (errno set when it failed; the file is then still
// recorded, to be removed).
int RenameTemporaryFile(const std::string& temporary, const std::string& target);

// Removes the temporary file and forgets it.
void RemoveTemporaryFile(const std::string& temporary);

}  // namespace sextaro::cli
