// Where a command's output goes: standard output, or a file written whole or
// not at all. A file's text goes to a temporary file beside it, which Commit
// renames over the target; without Commit (an error, an exception, a signal:
// cli/TemporaryFiles.h) the temporary file is removed and the target is left
// as it was. A replaced file keeps its permission bits. A target that is not
// a regular file (a device such as /dev/null, a pipe) is written directly.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/DescriptorBuffer.h"

namespace sextaro::cli {

class OutputFile {
 public:
  // An empty path or "-" is standard output. Throws OutputError when the
  // file (or its temporary) cannot be made.
  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Write here as the output is made; nothing is kept in memory.
  std::ostream& Stream() { return stream_; }
  // Flushes and closes the file, checking that every write went through; a
  // file is not yet in place. Throws OutputError (cli/Run.h) naming the file.
  void Finish();
  // Finishes the file if need be and puts it in place. Throws OutputError.
  void Commit();
  // Throws the OutputError of a write that failed, if one did: for a writer
  // (cairo) that reports a failed stream in its own words.
  void ThrowIfWriteFailed() const;

  bool IsStandardOutput() const { return path_.empty(); }

 private:
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  std::unique_ptr<DescriptorBuffer> buffer_;
  std::ostream stream_{nullptr};
  bool finished_ = false;
  bool committed_ = false;
};

}  // namespace sextaro::cli
