#!/usr/bin/python3
"""Speaks to the clipboard keeper over its channel the way the strip does, and the ways a strip
that breaks (or is killed) would: the keeper must go on serving what it owns whatever comes.

  keeper_channel.py memory KEEPER       starts KEEPER with a letter, then announces a text of
                                        4 GiB and sends 10 bytes of it; prints the keeper's
                                        memory (MB) before and after, as "owner_memory_short"
                                        and "owner_memory_announced" lines
  keeper_channel.py broken KEEPER       for each way the channel can break (a length of 4 GiB
                                        with a few bytes behind it, a text cut off by the strip's
                                        end, a length no text can have, garbage), starts KEEPER
                                        under a memory limit with a letter, breaks the channel,
                                        and checks that the letter is still pasted, exactly,
                                        within 2 s, and that the keeper holds no more than the
                                        letter
Ends with status 1 and a message on the first thing that goes wrong.
"""
import os
import resource
import socket
import struct
import subprocess
import sys
import time

from xwait import fail

NAME = "pastewren-clipboard-keeper"
LONGEST = 0xFFFFFFFF
LETTER = "Dear customer,\r\nGr\u00fc\u00dfe \u2713\r\n".encode()
# What the keeper may hold beyond what it had with the letter alone.
SLACK = 16 * 1024 * 1024


def start(keeper):
    """The keeper, started as the strip starts it, with our end of its channel."""
    ours, theirs = socket.socketpair()
    pid = os.posix_spawn(keeper, [NAME], os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, theirs.fileno(), 3)])
    theirs.close()
    ours.settimeout(5)
    return pid, ours


def hand(channel, text):
    channel.sendall(struct.pack("=Q", len(text)) + text)
    try:
        answer = channel.recv(1)
    except socket.timeout:
        answer = b""
    if answer != b"K":
        fail("the keeper answered %r to a text of %d bytes" % (answer, len(text)))


def status(pid, field):
    """A field of /proc/PID/status in bytes; None once the process has gone."""
    try:
        with open("/proc/%d/status" % pid) as lines:
            for line in lines:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) * 1024
    except FileNotFoundError:
        pass
    return None


def alive(pid):
    ended, _ = os.waitpid(pid, os.WNOHANG)
    return ended == 0


def pasted(what, text):
    try:
        got = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                             timeout=2).stdout
    except subprocess.TimeoutExpired:
        fail("%s: xclip got nothing within 2 s" % what)
    if got != text:
        fail("%s: xclip got %d bytes, not the %d of the letter" % (what, len(got), len(text)))


def memory(keeper):
    pid, channel = start(keeper)
    hand(channel, LETTER)
    time.sleep(0.3)
    print("owner_memory_short %.1f" % (status(pid, "VmRSS") / 1048576))
    channel.sendall(struct.pack("=Q", LONGEST) + b"x" * 10)
    time.sleep(0.5)
    if not alive(pid):
        fail("the keeper has ended")
    print("owner_memory_announced %.1f" % (status(pid, "VmRSS") / 1048576), flush=True)
    os.kill(pid, 15)
    os.waitpid(pid, 0)


def send(channel, data):
    """Sends what the keeper takes of the data within 10 s."""
    channel.setblocking(False)
    sent = 0
    deadline = time.monotonic() + 10
    while sent < len(data) and time.monotonic() < deadline:
        try:
            sent += channel.send(data[sent:])
        except BlockingIOError:
            time.sleep(0.01)
        except (BrokenPipeError, ConnectionResetError):
            break


def closed_by_keeper(channel):
    """Whether the keeper closes its end of the channel within a second."""
    channel.settimeout(1)
    try:
        while channel.recv(65536):
            pass
        return True
    except socket.timeout:
        return False
    except ConnectionResetError:
        return True


def broken(keeper):
    letter = LETTER
    # What is sent, and who ends the channel then: the strip (it has gone, or is killed in the
    # middle of its text) or the keeper (what came breaks the rules).
    for what, breaking, ender in [
            ("a length of 4 GiB, then 10 bytes", struct.pack("=Q", LONGEST) + b"x" * 10,
             "strip"),
            ("a text of 20 MB cut off after 8 MB", struct.pack("=Q", 20 << 20) + b"y" * (8 << 20),
             "strip"),
            ("a length over 4 GiB", struct.pack("=Q", 1 << 40) + b"z" * 10, "keeper"),
            ("garbage", b"\xff" * 64, "keeper")]:
        pid, channel = start(keeper)
        hand(channel, letter)
        held = status(pid, "VmRSS")
        size = status(pid, "VmSize")
        resource.prlimit(pid, resource.RLIMIT_AS, (size + SLACK, size + SLACK))
        send(channel, breaking)
        time.sleep(0.3)
        if not alive(pid):
            fail("%s: the keeper has ended" % what)
        pasted(what, letter)
        if ender == "strip":
            channel.close()
            time.sleep(0.3)
        elif not closed_by_keeper(channel):
            fail("%s: the keeper still reads the channel" % what)
        if not alive(pid):
            fail("%s: the keeper has ended with the channel" % what)
        pasted(what + ", the channel closed", letter)
        now = status(pid, "VmRSS")
        if now is None or now > held + SLACK:
            fail("%s: the keeper holds %s bytes, with %d for the letter" % (what, now, held))
        print("ok: %s: the letter is still pasted, the keeper holds %d kB (%d kB with the letter)"
              % (what, now // 1024, held // 1024), flush=True)
        os.kill(pid, 15)
        os.waitpid(pid, 0)


if __name__ == "__main__":
    if sys.argv[1] == "memory":
        memory(sys.argv[2])
    elif sys.argv[1] == "broken":
        broken(sys.argv[2])
    else:
        fail("unknown mode " + sys.argv[1])
