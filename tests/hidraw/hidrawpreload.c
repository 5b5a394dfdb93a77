/*
 * Preloaded into a program that runs against emulated hidraw nodes, ahead of
 * umockdev's preload library. The nodes are pseudo-terminals that the unit
 * emulator symlinked into the testbed's /dev; a PTY knows nothing of the
 * hidraw ioctls and reports itself as a PTY, so this library answers
 * HIDIOCGRDESCSIZE, HIDIOCGRDESC and HIDIOCGRAWINFO and fixes up fstat() for
 * the file descriptors opened on those nodes, and forwards every other call.
 * It also tells the emulator when a node is opened and closed, because a real
 * unit's first report reaches only a reader that has the node open.
 *
 * The node table is the file "quilmo-hidraw/nodes" in $UMOCKDEV_DIR, one line
 * per node: "<device path> <major> <minor> <vendor hex> <product hex>
 * <report descriptor hex> <microseconds a write takes> <1: may not be opened>". The events go to the
 * FIFO "quilmo-hidraw/events" there, one line each: "open <device path>" or "close <device path>". A node
 * that may not be opened fails open() with EACCES, as a node without the udev rule does for a user
 * (root included here).
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#define MAX_NODES 32
#define MAX_FDS 4096
#define MAX_DESCRIPTOR 4096

struct node {
    char path[64];
    unsigned major, minor;
    unsigned vendor, product;
    unsigned char descriptor[MAX_DESCRIPTOR];
    unsigned descriptor_size;
    unsigned write_us;
    unsigned denied;
};

static struct node nodes[MAX_NODES];
static int node_count;
static int events_fd = -1;
/* Which node each file descriptor is open on, plus one; 0 for none. */
static unsigned char fd_nodes[MAX_FDS];
static pthread_once_t loaded = PTHREAD_ONCE_INIT;
static pthread_mutex_t events_lock = PTHREAD_MUTEX_INITIALIZER;

static int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static void load_nodes(void)
{
    const char *root = getenv("UMOCKDEV_DIR");
    if (!root)
        return;
    char name[4096];
    snprintf(name, sizeof name, "%s/quilmo-hidraw/nodes", root);
    FILE *file = fopen(name, "re");
    if (!file)
        return;
    char line[2 * MAX_DESCRIPTOR + 256];
    while (node_count < MAX_NODES && fgets(line, sizeof line, file)) {
        struct node *n = &nodes[node_count];
        char hex[2 * MAX_DESCRIPTOR + 1];
        n->write_us = 0;
        n->denied = 0;
        if (sscanf(line, "%63s %u %u %x %x %8192s %u %u", n->path, &n->major, &n->minor, &n->vendor, &n->product, hex,
                   &n->write_us, &n->denied)
            < 6)
            continue;
        size_t length = strlen(hex) / 2;
        n->descriptor_size = 0;
        for (size_t i = 0; i < length && i < MAX_DESCRIPTOR; ++i) {
            int high = hex_value(hex[2 * i]), low = hex_value(hex[2 * i + 1]);
            if (high < 0 || low < 0)
                break;
            n->descriptor[n->descriptor_size++] = (unsigned char)(high * 16 + low);
        }
        ++node_count;
    }
    fclose(file);

    int (*real_open)(const char *, int, ...) = dlsym(RTLD_NEXT, "open");
    snprintf(name, sizeof name, "%s/quilmo-hidraw/events", root);
    events_fd = real_open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

static void tell(const char *what, const struct node *n)
{
    if (events_fd < 0)
        return;
    char line[128];
    int length = snprintf(line, sizeof line, "%s %s\n", what, n->path);
    pthread_mutex_lock(&events_lock);
    /* One write below PIPE_BUF: the line arrives whole or not at all. */
    ssize_t written = write(events_fd, line, (size_t)length);
    (void)written;
    pthread_mutex_unlock(&events_lock);
}

static const struct node *node_of_fd(int fd)
{
    if (fd < 0 || fd >= MAX_FDS || fd_nodes[fd] == 0)
        return NULL;
    return &nodes[fd_nodes[fd] - 1];
}

static int opened(const char *path, int fd)
{
    if (fd < 0 || fd >= MAX_FDS || !path)
        return fd;
    pthread_once(&loaded, load_nodes);
    for (int i = 0; i < node_count; ++i) {
        if (strcmp(nodes[i].path, path) == 0) {
            fd_nodes[fd] = (unsigned char)(i + 1);
            tell("open", &nodes[i]);
            break;
        }
    }
    return fd;
}

static int is_node_path(const char *path)
{
    return path && strncmp(path, "/dev/hidraw", 11) == 0;
}

static int is_denied(const char *path)
{
    if (!is_node_path(path))
        return 0;
    pthread_once(&loaded, load_nodes);
    for (int i = 0; i < node_count; ++i)
        if (strcmp(nodes[i].path, path) == 0)
            return nodes[i].denied != 0;
    return 0;
}

#define DENY(path) do { if (is_denied(path)) { errno = EACCES; return -1; } } while (0)

#define NEXT(name) static __typeof__(name) *next; if (!next) next = dlsym(RTLD_NEXT, #name)

int open(const char *path, int flags, ...)
{
    NEXT(open);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    DENY(path);
    int fd = next(path, flags, mode);
    return is_node_path(path) ? opened(path, fd) : fd;
}

int open64(const char *path, int flags, ...)
{
    NEXT(open64);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    DENY(path);
    int fd = next(path, flags, mode);
    return is_node_path(path) ? opened(path, fd) : fd;
}

int __open_2(const char *path, int flags)
{
    NEXT(__open_2);
    DENY(path);
    int fd = next(path, flags);
    return is_node_path(path) ? opened(path, fd) : fd;
}

int __open64_2(const char *path, int flags)
{
    NEXT(__open64_2);
    DENY(path);
    int fd = next(path, flags);
    return is_node_path(path) ? opened(path, fd) : fd;
}

int close(int fd)
{
    NEXT(close);
    const struct node *n = node_of_fd(fd);
    if (n) {
        fd_nodes[fd] = 0;
        tell("close", n);
    }
    return next(fd);
}

static int answer_ioctl(const struct node *n, unsigned long request, void *arg)
{
    if (request == HIDIOCGRDESCSIZE) {
        *(int *)arg = (int)n->descriptor_size;
        return 0;
    }
    if (request == HIDIOCGRDESC) {
        struct hidraw_report_descriptor *d = arg;
        if (d->size > n->descriptor_size || d->size > HID_MAX_DESCRIPTOR_SIZE) {
            errno = EINVAL;
            return -1;
        }
        memcpy(d->value, n->descriptor, d->size);
        return 0;
    }
    if (request == HIDIOCGRAWINFO) {
        struct hidraw_devinfo *info = arg;
        info->bustype = BUS_USB;
        info->vendor = (__s16)n->vendor;
        info->product = (__s16)n->product;
        return 0;
    }
    return 1; /* not ours */
}

int ioctl(int fd, unsigned long request, ...)
{
    NEXT(ioctl);
    va_list ap;
    va_start(ap, request);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    const struct node *n = node_of_fd(fd);
    if (n) {
        int result = answer_ioctl(n, request, arg);
        if (result <= 0)
            return result;
    }
    return next(fd, request, arg);
}

static long long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

/* A write to a unit takes as long as the USB link needs for it; a PTY takes
 * it at once. The time is spent here, in the caller's thread. */
ssize_t write(int fd, const void *data, size_t length)
{
    NEXT(write);
    const struct node *n = node_of_fd(fd);
    if (!n || n->write_us == 0)
        return next(fd, data, length);
    const long long until = now_us() + n->write_us;
    ssize_t result = next(fd, data, length);
    while (now_us() < until) {
        long long left = until - now_us();
        if (left > 200) {
            struct timespec pause = {0, (left - 100) * 1000};
            nanosleep(&pause, NULL);
        }
    }
    return result;
}

static void as_node(const struct node *n, struct stat *st)
{
    st->st_mode = S_IFCHR | 0660;
    st->st_rdev = makedev(n->major, n->minor);
}

int fstat(int fd, struct stat *st)
{
    NEXT(fstat);
    int result = next(fd, st);
    const struct node *n = node_of_fd(fd);
    if (result == 0 && n)
        as_node(n, st);
    return result;
}

int fstat64(int fd, struct stat64 *st)
{
    NEXT(fstat64);
    int result = next(fd, st);
    const struct node *n = node_of_fd(fd);
    if (result == 0 && n) {
        st->st_mode = S_IFCHR | 0660;
        st->st_rdev = makedev(n->major, n->minor);
    }
    return result;
}
