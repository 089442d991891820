"""What the end-to-end tests' small X clients share: ending with a message, and waiting a bounded
time for an event."""
import os
import select
import sys
import time


def fail(message):
    """Ends the script with status 1, its name and the message on standard error."""
    print("%s: %s" % (os.path.splitext(os.path.basename(sys.argv[0]))[0], message),
          file=sys.stderr)
    sys.exit(1)


def next_event(d, matches, seconds):
    """The next event of the display that matches, or None once the seconds have passed."""
    deadline = time.monotonic() + seconds
    d.flush()
    while True:
        while d.pending_events():
            e = d.next_event()
            if matches(e):
                return e
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([d.fileno()], [], [], left)
