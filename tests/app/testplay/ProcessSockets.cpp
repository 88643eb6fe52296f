/*
 * Finds, from /proc, a process's descendants and the TCP ports they listen on. ProcessTree reads
 * each numeric /proc entry's parent, then grows a list breadth-first from the root. ListeningPorts
 * collects socket inode numbers from the fd links of the given processes and keeps the listening
 * rows of /proc/net/tcp and /proc/net/tcp6 whose inode is among them.
 */
#include "ProcessSockets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Returns 0 when the stat file cannot be read, for example because the process already ended: the
// line is then empty and holds no ')'.
pid_t ParentOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // "pid (name) state ppid ...": the name may hold blanks and parentheses.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 1));
  std::string state;
  pid_t parent = 0;
  rest >> state >> parent;
  return parent;
}

std::set<std::string> SocketInodes(const std::vector<pid_t>& pids) {
  std::set<std::string> inodes;
  for (const pid_t pid : pids) {
    std::error_code error;
    // The error_code overloads make a process that vanished, or an fd folder that cannot be read,
    // yield no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
      const std::string target = fs::read_symlink(entry.path(), error).string();
      // Link targets look like "socket:[4711]". substr(8, size - 9) drops the 8-character prefix
      // and the closing bracket: size 13 gives substr(8, 4), which is "4711".
      if (target.rfind("socket:[", 0) == 0) inodes.insert(target.substr(8, target.size() - 9));
    }
  }
  return inodes;
}

} // namespace

std::vector<pid_t> ProcessTree(pid_t root) {
  std::vector<pid_t> tree{root};
  std::vector<std::pair<pid_t, pid_t>> parents;
  // This iterator has no error_code, so failing to open /proc throws out of ProcessTree.
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    const pid_t pid = std::stoi(name);
    parents.emplace_back(pid, ParentOf(pid));
  }
  // tree.size() is read again on each pass, so children appended during the walk are themselves
  // searched for children.
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (const auto& [pid, parent] : parents)
      if (parent == tree[i]) tree.push_back(pid);
  return tree;
}

std::vector<int> ListeningPorts(const std::vector<pid_t>& pids) {
  const std::set<std::string> inodes = SocketInodes(pids);
  std::vector<int> ports;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line); // the heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      const int listening = 0x0A;
      if (std::stoi(state, nullptr, 16) != listening || !inodes.count(inode)) continue;
      // The local address is "HEXADDR:HEXPORT". The port after the colon is parsed in base 16, so
      // "0100007F:1F90" gives 8080. IPv6 addresses hold no colon, so the same find works for both
      // tables.
      ports.push_back(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
    }
  }
  return ports;
}

} // namespace zt::test
