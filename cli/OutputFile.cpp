#include "cli/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "cli/Run.h"

namespace sextaro::cli {
namespace {

OutputError WriteError(const std::string& path, int error) {
  return OutputError("cannot write " + path + ": " + std::strerror(error));
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(path == "-" ? std::string() : std::move(path)) {
  if (path_.empty()) return;
  // A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written as it is:
  // renaming a file over it would replace the device with a plain file.
  struct stat target;
  if (stat(path_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    file_.open(path_, std::ios::binary);
    if (!file_) throw WriteError(path_, errno);
    return;
  }
  // mkstemp makes a file of its own, so two runs never share a temporary.
  std::string name = path_ + ".XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  int fd = mkstemp(buffer.data());
  if (fd < 0) throw WriteError(path_, errno);
  close(fd);
  temporary_ = buffer.data();
  file_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!file_) {
    int error = errno;
    std::remove(temporary_.c_str());
    throw WriteError(path_, error);
  }
}

OutputFile::~OutputFile() {
  if (!temporary_.empty() && !committed_) {
    file_.close();
    std::remove(temporary_.c_str());
  }
}

std::ostream& OutputFile::Stream() {
  return path_.empty() ? std::cout : file_;
}

void OutputFile::Commit() {
  if (path_.empty()) {
    std::cout.flush();
    if (!std::cout) throw OutputError("cannot write to standard output");
    committed_ = true;
    return;
  }
  file_.close();
  if (!file_) throw WriteError(path_, errno ? errno : EIO);
  if (temporary_.empty()) {
    committed_ = true;
    return;
  }
  // mkstemp made the file for its owner alone; give it the usual mode.
  mode_t mask = umask(0);
  umask(mask);
  chmod(temporary_.c_str(), 0666 & ~mask);
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) throw WriteError(path_, errno);
  committed_ = true;
}

}  // namespace sextaro::cli
