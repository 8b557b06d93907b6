#include "platform/posix/output_buffer.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include "console/text_slice.h"

namespace {

// Waits until fd takes bytes again, for ever when the bound is negative; false when waiting
// itself fails or the bound passes.
bool waitUntilWritable(int fd, int milliseconds = -1) {
  pollfd output{fd, POLLOUT, 0};
  for (;;) {
    const int ready = poll(&output, 1, milliseconds);
    if (ready > 0) return (output.revents & POLLNVAL) == 0;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // A non-blocking output that is full (a pipe, or a terminal held by Ctrl-S): no byte is lost
    // while a reader lives. When the reader is gone, the next write fails for good.
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilWritable(fd)) continue;
    // Any other failure is not examined: the device has failed, and the run goes on.
    return;
  }
}

void writeAllWithin(int fd, std::string_view bytes, int milliseconds) {
  // A blocking fd is written only once poll says it takes bytes: a stopped terminal takes none.
  while (!bytes.empty() && waitUntilWritable(fd, milliseconds)) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      return;
    }
  }
}

void OutputBuffer::append(std::string_view bytes) {
  while (!bytes.empty()) {
    if (size_ == bytes_.size()) flush();
    const std::size_t room = bytes_.size() - size_;
    const std::size_t count = bytes.size() < room ? bytes.size() : room;
    copyText(textSlice(bytes, 0, count), bytes_.data() + size_);
    size_ += count;
    bytes.remove_prefix(count);
  }
}

void OutputBuffer::appendNumber(unsigned number) {
  std::array<char, 10> digits{};
  std::size_t count = 0;
  do {
    digits[digits.size() - 1 - count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  append(std::string_view(digits.data() + digits.size() - count, count));
}

void OutputBuffer::flush() {
  writeAll(fd_, std::string_view(bytes_.data(), size_));
  size_ = 0;
}
