/*
 * Resolves the address once, opens one socket for the first result and sends each string as a
 * datagram of its own, stopping with an OutputError at the first failure.
 */
#include "cli/UdpDatagrams.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "cli/Run.h"

namespace sextaro::cli {

void SendDatagrams(const gps::HostPort& to, const std::vector<std::string>& datagrams) {
  addrinfo hints{};
  // Lets the host resolve to IPv4 or IPv6; the socket then takes its family from the result.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (const int e = getaddrinfo(to.Host.c_str(), to.Port.c_str(), &hints, &found))
    throw OutputError("--udp: " + gps::AddressText(to) + ": " + gai_strerror(e));
  // Frees the list on every way out, throws included; sendto reads the address from it until then.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
  const int fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (fd < 0) throw OutputError(std::string("--udp: no socket: ") + std::strerror(errno));
  for (const std::string& datagram : datagrams) {
    if (sendto(fd, datagram.data(), datagram.size(), 0, found->ai_addr, found->ai_addrlen) < 0) {
      // Saved first, because close may change errno before the message is built.
      const int error = errno;
      close(fd);
      throw OutputError("--udp: cannot send to " + gps::AddressText(to) + ": " +
                        std::strerror(error));
    }
  }
  close(fd);
}

}  // namespace sextaro::cli
