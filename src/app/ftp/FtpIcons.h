#pragma once
// The pictures of the FTP window's listing rows.

#include "net/core/FtpListingRows.h"

#include <QIcon>

namespace zt {

QIcon FtpIconPicture(FtpIcon icon);

} // namespace zt
