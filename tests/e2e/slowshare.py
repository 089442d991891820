#!/usr/bin/python3
"""A network share made here: a FUSE file system that passes a folder through, slowly.

Usage: slowshare.py SOURCE MOUNTPOINT STOP_MARKER [DELAY_MS]

Files can be written as well as read (created, written, renamed, removed). Every operation waits
DELAY_MS (default 0) before it answers, and waits without end while the
file STOP_MARKER exists, as a share does that has stopped answering. Remove the marker before
unmounting (fusermount3 -u MOUNTPOINT), or the unmount waits for the stuck operations.
"""
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations


class SlowShare(Operations):
    def __init__(self, source, marker, delay):
        self.source = source
        self.marker = marker
        self.delay = delay

    def _wait(self):
        while os.path.exists(self.marker):
            time.sleep(0.02)
        if self.delay:
            time.sleep(self.delay)

    def _path(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    @staticmethod
    def _attributes(st):
        keys = ("st_mode", "st_nlink", "st_size", "st_uid", "st_gid", "st_atime", "st_mtime",
                "st_ctime")
        return {key: getattr(st, key) for key in keys}

    def getattr(self, path, fh=None):
        self._wait()
        try:
            return self._attributes(os.lstat(self._path(path)))
        except OSError as error:
            raise FuseOSError(error.errno)

    def readdir(self, path, fh):
        self._wait()
        folder = self._path(path)
        entries = [(".", {"st_mode": 0o40755}, 0), ("..", {"st_mode": 0o40755}, 0)]
        for name in os.listdir(folder):
            # The mode lets the kernel give each entry's type without asking for it.
            mode = os.lstat(os.path.join(folder, name)).st_mode
            entries.append((name, {"st_mode": mode}, 0))
        return entries

    def access(self, path, amode):
        self._wait()
        if not os.access(self._path(path), amode):
            raise FuseOSError(errno.EACCES)

    def open(self, path, flags):
        self._wait()
        return os.open(self._path(path), flags)

    def read(self, path, size, offset, fh):
        self._wait()
        os.lseek(fh, offset, os.SEEK_SET)
        return os.read(fh, size)

    def release(self, path, fh):
        return os.close(fh)

    def mkdir(self, path, mode):
        self._wait()
        return os.mkdir(self._path(path), mode)

    def create(self, path, mode, fi=None):
        self._wait()
        return os.open(self._path(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def write(self, path, data, offset, fh):
        self._wait()
        os.lseek(fh, offset, os.SEEK_SET)
        return os.write(fh, data)

    def truncate(self, path, length, fh=None):
        self._wait()
        os.truncate(self._path(path), length)

    def flush(self, path, fh):
        self._wait()

    def fsync(self, path, datasync, fh):
        self._wait()
        os.fsync(fh)

    def chmod(self, path, mode):
        self._wait()
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        self._wait()

    def utimens(self, path, times=None):
        self._wait()
        os.utime(self._path(path), times)

    def rename(self, old, new):
        self._wait()
        os.rename(self._path(old), self._path(new))

    def unlink(self, path):
        self._wait()
        os.unlink(self._path(path))

    def statfs(self, path):
        self._wait()
        st = os.statvfs(self._path(path))
        keys = ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
                "f_flag", "f_frsize", "f_namemax")
        return {key: getattr(st, key) for key in keys}


def main():
    source, mountpoint, marker = sys.argv[1:4]
    delay = int(sys.argv[4]) / 1000 if len(sys.argv) > 4 else 0
    # Threads, so that a stuck operation does not hold up the unmount; attributes and names kept
    # for a second, as a share's attribute cache does.
    FUSE(SlowShare(source, marker, delay), mountpoint, foreground=True, nothreads=False,
         attr_timeout=1.0, entry_timeout=1.0)


if __name__ == "__main__":
    main()
