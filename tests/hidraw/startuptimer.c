/*
 * startup-timer PROGRAM [ARGS...]: starts PROGRAM and prints the
 * milliseconds until its first top-level window is mapped on $DISPLAY (a
 * display of the caller's own: any window mapped there is the program's),
 * then ends the program. Exit status 1 when no window came within 30 s.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fputs("usage: startup-timer PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    /* A display whose last client has just left may refuse a connection
     * for a moment while it resets: the timer's own connection is tried
     * again, before the clock starts. */
    Display *display = NULL;
    for (int attempt = 0; attempt < 50 && !(display = XOpenDisplay(NULL)); ++attempt)
        usleep(100000);
    if (!display) {
        fputs("startup-timer: no display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(argv[1], argv + 1);
        perror(argv[1]);
        _exit(127);
    }
    int found = 0;
    struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
    while (!found && now_ms() - start < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
                found = 1;
                break;
            }
        }
        if (!found)
            poll(&p, 1, 100);
    }
    const double elapsed = now_ms() - start;
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(display);
    if (!found)
        return 1;
    printf("%.1f\n", elapsed);
    return 0;
}
