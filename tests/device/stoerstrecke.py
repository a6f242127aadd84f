#!/usr/bin/env python3
"""A faulty line for the serial tests: forwards bytes between two serial
devices (typically one end each of two socat pseudo-terminal pairs) and spoils
one byte on the way, as a noisy radio link or cable does.

Usage: stoerstrecke.py PATH_A PATH_B [--direction b-a|a-b] [--fault drop|dup|flip|none]
                       [--at N] [--count K]

PATH_A is the program's side, PATH_B the device's side. The fault hits the
byte with index N (counted from 0) of the stream in the given direction
(default b-a: from the device to the program) and, with --count, the K-1
bytes after it too: drop leaves them out, dup sends them twice, flip inverts
their lowest bit. Prints "ready" once both devices are open, and on ending a
line "faulted=K" with the number of bytes actually spoiled. Ends on SIGTERM or
when either side goes away.
"""

import argparse
import os
import select
import signal
import sys
import termios
import tty


def oeffnen(pfad):
    fd = os.open(pfad, os.O_RDWR | os.O_NOCTTY)
    if os.isatty(fd):
        tty.setraw(fd, termios.TCSANOW)
    return fd


def main():
    p = argparse.ArgumentParser()
    p.add_argument("a")
    p.add_argument("b")
    p.add_argument("--direction", choices=["b-a", "a-b"], default="b-a")
    p.add_argument("--fault", choices=["drop", "dup", "flip", "none"], default="none")
    p.add_argument("--at", type=int, default=0)
    p.add_argument("--count", type=int, default=1)
    args = p.parse_args()

    fd_a = oeffnen(args.a)
    fd_b = oeffnen(args.b)
    quelle = fd_b if args.direction == "b-a" else fd_a
    gezaehlt = 0   # bytes seen so far in the faulted direction
    gestoert = 0

    laufen = True

    def ende(_signum, _frame):
        nonlocal laufen
        laufen = False

    signal.signal(signal.SIGTERM, ende)
    signal.signal(signal.SIGINT, ende)
    print("ready", flush=True)

    ziel_von = {fd_a: fd_b, fd_b: fd_a}
    try:
        while laufen:
            try:
                bereit, _, _ = select.select([fd_a, fd_b], [], [], 0.2)
            except InterruptedError:
                continue
            for fd in bereit:
                try:
                    daten = os.read(fd, 4096)
                except OSError:
                    daten = b""
                if not daten:
                    laufen = False
                    break
                if fd == quelle and args.fault != "none":
                    aus = bytearray()
                    for byte in daten:
                        im_fenster = args.at <= gezaehlt < args.at + args.count
                        gezaehlt += 1
                        if not im_fenster:
                            aus.append(byte)
                            continue
                        gestoert += 1
                        if args.fault == "dup":
                            aus += bytes([byte, byte])
                        elif args.fault == "flip":
                            aus.append(byte ^ 1)
                        # drop: nothing goes on
                    daten = bytes(aus)
                if daten:
                    os.write(ziel_von[fd], daten)
    finally:
        print("faulted=%d" % gestoert, flush=True)
        os.close(fd_a)
        os.close(fd_b)
    return 0


if __name__ == "__main__":
    sys.exit(main())
