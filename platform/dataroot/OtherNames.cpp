/*
 * Tells whether a plain file has more than one hard link; false also covers a file that cannot be
 * opened or examined.
 */
#include "platform/dataroot/OtherNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dataroot/DataRoot.h"

namespace platform::dataroot {

bool hasOtherNames(const QString& path)
{
    const int fd = openFile(path, O_RDONLY);
    if (fd < 0) return false;
    struct stat st
    {
    };
    const bool shared = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
    ::close(fd);
    return shared;
}

}  // namespace platform::dataroot
