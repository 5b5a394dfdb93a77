#include "standarddescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace StandardDescriptors {

void ensureOpen()
{
    for (int wanted = 0; wanted <= 2; ++wanted) {
        if (::fcntl(wanted, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one: the ones below it are open.
        const int fd = ::open("/dev/null", wanted == 0 ? O_RDONLY : O_WRONLY);
        if (fd >= 0 && fd != wanted) {
            ::dup2(fd, wanted);
            ::close(fd);
        }
    }
}

} // namespace StandardDescriptors
