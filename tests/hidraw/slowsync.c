/* Makes every fsync and fdatasync of the program it is preloaded into take
 * two seconds more, as on a disk that is slow to flush: for the measures of
 * how the window's event loop fares while the disk is waited for. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

static void slowly(void)
{
    struct timespec two = {2, 0};
    while (nanosleep(&two, &two) != 0) {
    }
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    slowly();
    return real(fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    slowly();
    return real(fd);
}
