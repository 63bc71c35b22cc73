// A stream buffer that writes to an open file descriptor and keeps the errno
// of the first write that failed, so that a failed output is reported with
// its reason ("No space left on device") however late it is noticed.
#pragma once

#include <streambuf>
#include <vector>

namespace sextaro::cli {

class DescriptorBuffer : public std::streambuf {
 public:
  // Writes to `fd`, which stays the caller's to close. What is still
  // buffered is written by a flush (sync), not on destruction.
  explicit DescriptorBuffer(int fd);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // 0 while every write went through; else the first failure's errno. Once
  // a write failed, nothing more is written.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteOut(const char* text, std::size_t count);
  bool Drain();

  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

}  // namespace sextaro::cli
