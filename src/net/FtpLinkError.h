#pragma once
// A control or data connection that failed, timed out or was refused; the
// FTP client turns it into the failure text of the operation that ran.

#include <stdexcept>

namespace zt {

class FtpLinkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

} // namespace zt
