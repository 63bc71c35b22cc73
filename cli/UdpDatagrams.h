// Datagrams sent over UDP, as a chart plotter's network input takes NMEA
// sentences (one sentence a datagram).
#pragma once

#include <string>
#include <vector>

#include "gps/Gpsd.h"

namespace sextaro::cli {

// Where --udp sends unless told otherwise: this machine, on the port
// IANA assigns to NMEA 0183 over the network.
inline const gps::HostPort kUdpDefault{"127.0.0.1", "10110"};

// Sends each datagram to the address. Throws OutputError for an address
// that does not resolve or a send that fails.
void SendDatagrams(const gps::HostPort& to, const std::vector<std::string>& datagrams);

}  // namespace sextaro::cli
