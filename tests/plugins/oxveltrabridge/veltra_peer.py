#!/usr/bin/env python3
"""The Veltra application's side of the message map in the standard library
alone: makes the map NAME as it is laid out (six little-endian int32, the
"-ref" block and the "-lock" semaphore), holds it as the platform's holders
do (a shared flock on each entry) and leaves eVeltraBridge (8) waiting in it,
as when the Veltra application starts Nuvora. It prints "ready", then answers
each line "read" with the map and the "-ref" block; "quit" ends it.
Usage: veltra_peer.py NAME"""
import ctypes
import fcntl
import mmap
import os
import struct
import sys

name = sys.argv[1]
# Named objects live in the namespace the environment gives, as ours do.
if os.environ.get("NUVORA_SHM_NAMESPACE"):
    name = os.environ["NUVORA_SHM_NAMESPACE"] + "-" + name
libc = ctypes.CDLL("libc.so.6", use_errno=True)
libc.sem_open.restype = ctypes.c_void_p
libc.sem_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
libc.sem_wait.argtypes = [ctypes.c_void_p]
libc.sem_post.argtypes = [ctypes.c_void_p]
libc.sem_unlink.argtypes = [ctypes.c_char_p]
O_CREAT = 0o100
held = []


def let_go():
    """Closes this process's holds; the last holder removes the entries."""
    for fd, entry in held:
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            os.unlink("/dev/shm/" + entry)
        except OSError:
            pass
        os.close(fd)


def made(entry, size):
    fd = os.open("/dev/shm/" + entry, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o600)
    os.ftruncate(fd, size)
    # A mapping lives while someone holds it: this process does, until it ends.
    fcntl.flock(fd, fcntl.LOCK_SH)
    held.append((fd, entry))
    return mmap.mmap(fd, size)


semaphore = libc.sem_open(("/" + name + "-lock").encode(), O_CREAT, 0o600, 1)
if not semaphore:
    sys.exit("no semaphore: errno %d" % ctypes.get_errno())
libc.sem_wait(semaphore)
messages = made(name, 24)
reference = made(name + "-ref", 8)
struct.pack_into("<6i", messages, 0, 1, 0, 0, 0, 8, 0)
struct.pack_into("<II", reference, 0, 1, 24)
libc.sem_post(semaphore)
print("ready", flush=True)
for line in sys.stdin:
    if line.strip() == "read":
        libc.sem_wait(semaphore)
        values = struct.unpack_from("<6i", messages, 0) + struct.unpack_from("<II", reference, 0)
        libc.sem_post(semaphore)
        print("map %d %d %d %d %d %d ref %d %d" % values, flush=True)
    elif line.strip() == "quit":
        break
messages.close()
reference.close()
let_go()
libc.sem_unlink(("/" + name + "-lock").encode())
