#!/usr/bin/env python3
"""The modeller's side of the bridge in the standard library alone: reads the
message map and its "-ref" block as they are laid out, and posts one message
under the block's semaphore.  Usage: modeller_peer.py NAME CODE PARAMETER"""
import ctypes
import mmap
import os
import struct
import sys
import time

name, code, parameter = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
# Named objects live in the namespace the environment gives, as ours do.
if os.environ.get("NUVORA_SHM_NAMESPACE"):
    name = os.environ["NUVORA_SHM_NAMESPACE"] + "-" + name
libc = ctypes.CDLL("libc.so.6", use_errno=True)
libc.sem_open.restype = ctypes.c_void_p
libc.sem_open.argtypes = [ctypes.c_char_p, ctypes.c_int]
libc.sem_timedwait.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
libc.sem_post.argtypes = [ctypes.c_void_p]
libc.sem_close.argtypes = [ctypes.c_void_p]


class Timespec(ctypes.Structure):
    _fields_ = [("tv_sec", ctypes.c_long), ("tv_nsec", ctypes.c_long)]


def mapped(entry, size):
    fd = os.open("/dev/shm/" + entry, os.O_RDWR)
    try:
        return mmap.mmap(fd, size)
    finally:
        os.close(fd)


semaphore = libc.sem_open(("/" + name + "-lock").encode(), 0)
if not semaphore:
    sys.exit("no semaphore: errno %d" % ctypes.get_errno())
deadline = Timespec(int(time.time()) + 5, 0)
if libc.sem_timedwait(semaphore, ctypes.byref(deadline)) != 0:
    sys.exit("the lock was not had")
messages = mapped(name, 16)
reference = mapped(name + "-ref", 8)
state, out_code, _, out_parameter, in_state = struct.unpack_from("<BBHIB", messages, 0)
count, size = struct.unpack_from("<II", reference, 0)
if in_state == 1:
    struct.pack_into("<BxxI", messages, 9, code, parameter)
    messages[8] = 0
libc.sem_post(semaphore)
libc.sem_close(semaphore)
print("out %d %d %d ref %d %d" % (state, out_code, out_parameter, count, size))
