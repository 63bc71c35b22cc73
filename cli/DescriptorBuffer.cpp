/*
 * Gathers stream output in a 64 KiB block and passes it to write(2). A full block, a flush and a
 * piece too long for the room left all go through Drain; WriteOut keeps the first errno in error_.
 */
#include "cli/DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>

namespace sextaro::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorBuffer::WriteOut(const char* text, std::size_t count) {
  while (count > 0 && error_ == 0) {
    const ssize_t written = write(fd_, text, count);
    if (written < 0) {
      // An interrupted write is tried again; any other errno is kept and ends the loop.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    text += written;
    count -= static_cast<std::size_t>(written);
  }
  return error_ == 0;
}

bool DescriptorBuffer::Drain() {
  const bool ok = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // With eof there is no character to store, and not_eof gives a result that does not read as
  // failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize count) {
  const auto room = epptr() - pptr();
  if (count <= room) {
    traits_type::copy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  // A long piece goes straight out after what is buffered.
  if (!Drain() || !WriteOut(text, static_cast<std::size_t>(count))) return 0;
  return count;
}

int DescriptorBuffer::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace sextaro::cli
