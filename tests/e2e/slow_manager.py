#!/usr/bin/python3
"""A clipboard manager that saves the clipboard as GNOME's and Xfce's do, but slowly.

  slow_manager.py answer SECONDS   on SAVE_TARGETS: reads the text, takes the clipboard, waits
                                   SECONDS, then writes to the asking window and answers, as
                                   Xfce's manager does; prints "answered" if that window was
                                   still there, "gone" if it had gone; then serves the text
  slow_manager.py silent           reads the text and takes the clipboard, but never answers

Xfce's settings daemon dies of the X error it gets when the window it answers has gone, and the
text with it: a keeper must stay until it has the answer. Prints "ready" once it owns
CLIPBOARD_MANAGER, and runs until killed.
"""
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

from xwait import fail

d = display.Display()
root = d.screen().root
CLIPBOARD = d.intern_atom("CLIPBOARD")
CLIPBOARD_MANAGER = d.intern_atom("CLIPBOARD_MANAGER")
SAVE_TARGETS = d.intern_atom("SAVE_TARGETS")
TARGETS = d.intern_atom("TARGETS")
UTF8_STRING = d.intern_atom("UTF8_STRING")
SAVED = d.intern_atom("_SLOW_MANAGER_SAVED")
NULL = d.intern_atom("NULL")

mode = sys.argv[1]
pause = float(sys.argv[2]) if mode == "answer" else 0.0

window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
                            event_mask=X.PropertyChangeMask)
window.set_selection_owner(CLIPBOARD_MANAGER, X.CurrentTime)
d.sync()
if d.get_selection_owner(CLIPBOARD_MANAGER) != window:
    fail("cannot own CLIPBOARD_MANAGER")
print("ready", flush=True)

saving = None  # the SAVE_TARGETS request being worked on
text = None  # what was saved, once it was


def notify(request, prop, onerror=None):
    answer = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                   selection=request.selection, target=request.target,
                                   property=prop)
    request.requestor.send_event(answer, onerror=onerror)


def serve(request):
    if text is not None and request.target == TARGETS:
        request.requestor.change_property(request.property, Xatom.ATOM, 32, [TARGETS, UTF8_STRING])
        notify(request, request.property)
    elif text is not None and request.target == UTF8_STRING:
        request.requestor.change_property(request.property, UTF8_STRING, 8, text)
        notify(request, request.property)
    else:
        notify(request, X.NONE)


def answer_save(request):
    gone = error.CatchError(error.BadWindow)
    request.requestor.change_property(request.property, Xatom.ATOM, 32, [NULL], onerror=gone)
    notify(request, request.property, onerror=gone)
    d.sync()
    print("gone" if gone.get_error() else "answered", flush=True)


while True:
    e = d.next_event()
    if e.type == X.SelectionRequest and e.selection == CLIPBOARD_MANAGER:
        if e.target == SAVE_TARGETS and saving is None:
            saving = e
            window.convert_selection(CLIPBOARD, UTF8_STRING, SAVED, e.time)
        else:
            notify(e, X.NONE)
    elif e.type == X.SelectionRequest and e.selection == CLIPBOARD:
        serve(e)
    elif e.type == X.SelectionNotify and e.selection == CLIPBOARD and saving is not None:
        if e.property == X.NONE:
            notify(saving, X.NONE)
        else:
            text = window.get_full_property(SAVED, X.AnyPropertyType).value
            window.delete_property(SAVED)
            window.set_selection_owner(CLIPBOARD, e.time)
            d.flush()
            if mode == "answer":
                time.sleep(pause)
                answer_save(saving)
        saving = None
    d.flush()
