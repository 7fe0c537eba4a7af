/* Starts a program and measures, from outside, how long it takes until its
 * first top-level window is mapped on the X display, and its peak resident
 * memory (VmHWM) a moment later, after its first paint. Then it ends the
 * program.
 *
 *     launch_probe SETTLE_MS PROGRAM [ARGUMENT...]
 *
 * Prints one line: "<milliseconds to mapped window> <VmHWM in KiB>".
 * Exits 1 when the program ends or maps nothing within 30 s. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* The process id a window's client put on it, or 0. */
static long WindowPid(Display* d, Window w)
{
    Atom netPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = 0;
    if (XGetWindowProperty(d, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        if (count == 1 && format == 32)
            pid = *(long*)data;
        XFree(data);
    }
    return pid;
}

static long PeakRssKiB(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

static void Stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int settleMs = atoi(argv[1]);
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "launch_probe: cannot open the display\n");
        return 2;
    }
    /* Without a window manager top-level windows are children of the root:
     * their MapNotify reaches whoever listens for the root's substructure. */
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        perror("launch_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(d));
        execvp(argv[2], argv + 2);
        fprintf(stderr, "launch_probe: cannot run %s: %s\n", argv[2], strerror(errno));
        _exit(127);
    }

    double mapped = -1;
    const int fd = ConnectionNumber(d);
    while (mapped < 0) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect &&
                WindowPid(d, e.xmap.window) == (long)child) {
                mapped = Now();
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "launch_probe: %s ended without mapping a window\n", argv[2]);
            return 1;
        }
        if (Now() - start > 30000) {
            fprintf(stderr, "launch_probe: %s mapped no window within 30 s\n", argv[2]);
            Stop(child);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 20000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }

    usleep((useconds_t)settleMs * 1000);
    const long hwm = PeakRssKiB(child);
    Stop(child);
    XCloseDisplay(d);
    if (hwm < 0) {
        fprintf(stderr, "launch_probe: could not read the peak memory of %s\n", argv[2]);
        return 1;
    }
    printf("%.1f %ld\n", mapped - start, hwm);
    return 0;
}
