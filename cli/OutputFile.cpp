#include "cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/Run.h"
#include "cli/TemporaryFiles.h"

namespace sextaro::cli {
namespace {

OutputError WriteError(const std::string& path, int error) {
  const std::string where = path.empty() ? "standard output" : path;
  return OutputError("cannot write " + where + ": " + std::strerror(error));
}

// A new file gets the usual mode; a replaced one keeps its own.
mode_t ModeFor(const struct stat* target) {
  if (target) return target->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(path == "-" ? std::string() : std::move(path)) {
  if (path_.empty()) {
    // Whatever was printed through std::cout goes out first.
    std::cout.flush();
    buffer_ = std::make_unique<DescriptorBuffer>(STDOUT_FILENO);
    stream_.rdbuf(buffer_.get());
    return;
  }
  struct stat target;
  const bool exists = stat(path_.c_str(), &target) == 0;
  if (exists && !S_ISREG(target.st_mode)) {
    // A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written as it
    // is: renaming a file over it would replace it with a plain file.
    fd_ = open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) throw WriteError(path_, errno);
  } else {
    // mkstemp makes a file of its own, so two runs never share a temporary.
    temporary_ = path_ + ".XXXXXX";
    fd_ = MakeTemporaryFile(temporary_);
    if (fd_ < 0) {
      temporary_.clear();
      throw WriteError(path_, errno);
    }
    if (fchmod(fd_, ModeFor(exists ? &target : nullptr)) != 0) {
      const int error = errno;
      close(fd_);
      fd_ = -1;
      RemoveTemporaryFile(temporary_);
      temporary_.clear();
      throw WriteError(path_, error);
    }
  }
  buffer_ = std::make_unique<DescriptorBuffer>(fd_);
  stream_.rdbuf(buffer_.get());
}

OutputFile::~OutputFile() {
  if (committed_) return;
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) RemoveTemporaryFile(temporary_);
}

void OutputFile::ThrowIfWriteFailed() const {
  if (buffer_->Error()) throw WriteError(path_, buffer_->Error());
  if (stream_.bad()) throw WriteError(path_, EIO);
}

void OutputFile::Finish() {
  if (finished_) return;
  stream_.flush();
  ThrowIfWriteFailed();
  if (fd_ >= 0) {
    // The descriptor is closed now, before anything else is opened: a run
    // whose standard output was closed must not find this file at fd 1.
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) throw WriteError(path_, errno);
  }
  finished_ = true;
}

void OutputFile::Commit() {
  Finish();
  if (!temporary_.empty() && RenameTemporaryFile(temporary_, path_) != 0)
    throw WriteError(path_, errno);
  committed_ = true;
}

}  // namespace sextaro::cli
