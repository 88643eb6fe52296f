#pragma once
// The client side of the remote framebuffer protocol, as far as tests need
// it to work a program that shows its windows on the toolkit's VNC
// platform: keys, clicks and the colour of a pixel. Raw pixels only, in
// 32-bit true colour.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zt::test {

class VncClient {
 public:
  // Key symbols of the keys the tests press.
  static constexpr std::uint32_t kReturn = 0xff0d;
  static constexpr std::uint32_t kControl = 0xffe3;

  // Connects to a server on the loopback address, trying again until it
  // listens or `patience` has passed; nullopt then.
  static std::optional<VncClient> Connect(int port, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        VncClient client(fd);
        client.Handshake();
        return client;
      }
      ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

  VncClient(VncClient&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  VncClient& operator=(VncClient&&) = delete;
  ~VncClient() {
    if (fd_ >= 0) ::close(fd_);
  }

  // A key pressed and released, with Control held when asked.
  void Key(std::uint32_t keysym, bool control = false) {
    if (control) KeyEvent(kControl, true);
    KeyEvent(keysym, true);
    KeyEvent(keysym, false);
    if (control) KeyEvent(kControl, false);
  }
  // The left button pressed and released at a screen position.
  void Click(int x, int y) {
    Pointer(1, x, y);
    Pointer(0, x, y);
  }
  // The colour (0xRRGGBB) of a screen pixel as the server shows it now.
  std::uint32_t Pixel(int x, int y) {
    Send({3, 0, Hi(x), Lo(x), Hi(y), Lo(y), 0, 1, 0, 1}); // a full update of one pixel
    std::optional<std::uint32_t> colour;
    while (!colour) {
      const std::uint8_t type = Receive(1)[0];
      if (type == 2) continue; // the bell
      if (type == 1) {         // colour map entries
        const std::vector<std::uint8_t> head = Receive(5);
        Receive(6u * ((head[3] << 8) | head[4]));
        continue;
      }
      if (type == 3) { // cut text
        const std::vector<std::uint8_t> head = Receive(7);
        Receive((std::size_t{head[3]} << 24) | (head[4] << 16) | (head[5] << 8) | head[6]);
        continue;
      }
      const std::vector<std::uint8_t> head = Receive(3);
      const int rectangles = (head[1] << 8) | head[2];
      for (int i = 0; i < rectangles; ++i) {
        const std::vector<std::uint8_t> r = Receive(12);
        const int left = (r[0] << 8) | r[1], top = (r[2] << 8) | r[3];
        const int width = (r[4] << 8) | r[5], height = (r[6] << 8) | r[7];
        const std::vector<std::uint8_t> pixels = Receive(4u * static_cast<std::size_t>(width * height));
        if (x < left || y < top || x >= left + width || y >= top + height) continue;
        const std::size_t at = 4u * static_cast<std::size_t>((y - top) * width + (x - left));
        colour = (std::uint32_t{pixels[at + 2]} << 16) | (pixels[at + 1] << 8) | pixels[at];
      }
    }
    return *colour;
  }

 private:
  explicit VncClient(int fd) : fd_(fd) {}

  static std::uint8_t Hi(int value) { return static_cast<std::uint8_t>(value >> 8); }
  static std::uint8_t Lo(int value) { return static_cast<std::uint8_t>(value); }

  void Handshake() {
    const std::vector<std::uint8_t> version = Receive(12);
    if (std::string(version.begin(), version.end()) == "RFB 003.003\n") {
      SendText("RFB 003.003\n");
      Receive(4); // the security type the server chose: none
    } else {
      SendText("RFB 003.008\n");
      Receive(Receive(1)[0]); // the security types offered
      Send({1});              // none
      Receive(4);             // the result
    }
    Send({1}); // shared
    const std::vector<std::uint8_t> init = Receive(24);
    Receive((std::size_t{init[20]} << 24) | (init[21] << 16) | (init[22] << 8) | init[23]); // the name
    // 32 bits per pixel, depth 24, little endian, true colour, red at bit 16.
    Send({0, 0, 0, 0, 32, 24, 0, 1, 0, 255, 0, 255, 0, 255, 16, 8, 0, 0, 0, 0});
    Send({2, 0, 0, 1, 0, 0, 0, 0}); // raw encoding only
  }
  void KeyEvent(std::uint32_t keysym, bool down) {
    Send({4, static_cast<std::uint8_t>(down), 0, 0, static_cast<std::uint8_t>(keysym >> 24),
          static_cast<std::uint8_t>(keysym >> 16), static_cast<std::uint8_t>(keysym >> 8),
          static_cast<std::uint8_t>(keysym)});
  }
  void Pointer(std::uint8_t buttons, int x, int y) { Send({5, buttons, Hi(x), Lo(x), Hi(y), Lo(y)}); }

  void SendText(const std::string& text) { Send({text.begin(), text.end()}); }
  void Send(const std::vector<std::uint8_t>& bytes) {
    if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("the VNC server went away");
  }
  std::vector<std::uint8_t> Receive(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t got = 0; got < count;) {
      const ssize_t n = ::recv(fd_, bytes.data() + got, count - got, 0);
      if (n <= 0) throw std::runtime_error("the VNC server went away");
      got += static_cast<std::size_t>(n);
    }
    return bytes;
  }

  int fd_;
};

} // namespace zt::test
