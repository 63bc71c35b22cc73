// Where a command's output goes: standard output, or a file written whole or
// not at all. A file's text goes to a temporary file beside it, which Commit
// renames over the target; without Commit (an error, an exception) the
// temporary file is removed and the target is left as it was. A target that
// is not a regular file (a device such as /dev/null, a pipe) is written
// directly.
#pragma once

#include <fstream>
#include <ostream>
#include <string>

namespace sextaro::cli {

class OutputFile {
 public:
  // An empty path or "-" is standard output. Throws OutputError when the
  // temporary file cannot be made.
  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Write here as the output is made; nothing is kept in memory.
  std::ostream& Stream();
  // Flushes, checks every write went through, and puts the file in place.
  // Throws OutputError (cli/Run.h) naming the file when anything failed.
  void Commit();

  bool IsStandardOutput() const { return path_.empty(); }

 private:
  std::string path_;
  std::string temporary_;
  std::ofstream file_;
  bool committed_ = false;
};

}  // namespace sextaro::cli
