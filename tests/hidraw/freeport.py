#!/usr/bin/env python3
"""Prints a TCP port that is free on 127.0.0.1, chosen for one build folder.

    freeport.py BUILD_FOLDER

The end-to-end tests serve the update site at the port compiled into the
programs of their build, so two build folders on one machine (two suites run
side by side, or two engineers' builds) must not share it. The first port
tried follows from the folder's path, so that configuring the same folder
afresh finds the same port again; from there the first one that can be bound
is taken. Ports are taken below the kernel's range of ephemeral ports, which
it hands to outgoing connections and to servers that listen on port 0 (every
other test server of the suite): none of those can be holding it when the
tests want it.
"""

import hashlib
import socket
import sys

FIRST = 10000


def candidates():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            low, high = (int(n) for n in f.read().split())
    except (OSError, ValueError):
        low, high = 32768, 60999
    if low - FIRST >= 1000:
        return range(FIRST, low)
    if 65535 - high >= 1000:
        return range(high + 1, 65536)
    return range(1024, 65536)


def free(port):
    # No SO_REUSEADDR: a port that anything is bound to, or that a closed
    # connection still holds, is passed over.
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        try:
            s.bind(("127.0.0.1", port))
        except OSError:
            return False
    return True


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: freeport.py BUILD_FOLDER")
    ports = candidates()
    start = int(hashlib.sha256(sys.argv[1].encode()).hexdigest(), 16) % len(ports)
    for i in range(len(ports)):
        port = ports[(start + i) % len(ports)]
        if free(port):
            print(port)
            return
    sys.exit("freeport.py: no free port on 127.0.0.1")


main()
