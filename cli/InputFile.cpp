/*
 * Reads a whole input, a file or standard input, into memory and adds the options that name such
 * files.
 */
#include "cli/InputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/FileRoles.h"
#include "cli/Run.h"

namespace sextaro::cli {

InputText ReadInput(const std::string& path) {
  InputText input{path == "-" ? "standard input" : path, ""};
  const int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A directory opens but does not read: read() says EISDIR.
  int error = fd < 0 ? errno : 0;
  char chunk[1 << 16];
  // A read cut short by a signal (EINTR) is tried again; another failure is kept in `error` and
  // ends the loop.
  while (error == 0) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got > 0)
      input.Text.append(chunk, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      error = errno;
  }
  // Leaves standard input open and skips the -1 of a failed open. Closing comes before the throw,
  // so a failed read leaks no descriptor.
  if (fd > STDIN_FILENO) close(fd);
  if (error) throw UsageError("cannot read " + input.Name, std::strerror(error));
  return input;
}

CLI::Option* AddInputOption(CLI::App& cmd, const std::string& name, std::string& path,
                            const std::string& help) {
  return MarkInputFile(cmd.add_option(name, path, help)->type_name("FILE"));
}

}  // namespace sextaro::cli
