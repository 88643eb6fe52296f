#pragma once
// Which TCP ports a process and its children listen on, read from /proc.

#include <vector>

#include <sys/types.h>

namespace zt::test {

// The process and every process descended from it.
std::vector<pid_t> ProcessTree(pid_t root);
// The local TCP ports (IPv4 and IPv6) in the listening state whose sockets
// one of `pids` holds open.
std::vector<int> ListeningPorts(const std::vector<pid_t>& pids);

} // namespace zt::test
