#!/usr/bin/python3
"""Readers of the CLIPBOARD that break the rules, the way broken or hostile X clients do.

  hostile_reader.py string-readers N     N windows ask for STRING and never read the INCR pieces
  hostile_reader.py readers TARGET N     the same with another target (UTF8_STRING, TEXT)
  hostile_reader.py multiple N           one MULTIPLE of N (STRING, property) pairs, never read
  hostile_reader.py multiple-flood R N M R MULTIPLE requests of N (UTF8_STRING, property) pairs,
                                         never read; fails if the owner converted more than M
                                         pairs of any of them
  hostile_reader.py own-window TARGET... asks for each target with the owner's own window as
                                         the requestor, as if the owner asked itself
  hostile_reader.py fake-clear           sends the owner SelectionClear events of its own making,
                                         as if another program had taken the clipboard
  hostile_reader.py no-window N          N SelectionRequests naming a window that does not exist
  hostile_reader.py multiple-garbage     MULTIPLE lists that break the rules (odd count, huge,
                                         8-bit, nested) and a long list with a pair nobody
                                         offers: the owner must refuse the first, and mark only
                                         the failed pair of the others
string-readers, readers, multiple and multiple-flood print "ready" once answered and then hold on, unread, until killed; the others
end when done. Any answer that breaks ICCCM ends the script with a message and status 1.
"""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

import xwait
from xwait import fail

d = display.Display()
root = d.screen().root
CLIPBOARD = d.intern_atom("CLIPBOARD")
MULTIPLE = d.intern_atom("MULTIPLE")
ATOM_PAIR = d.intern_atom("ATOM_PAIR")
UTF8_STRING = d.intern_atom("UTF8_STRING")
INCR = d.intern_atom("INCR")


def new_window():
    return root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
                              event_mask=X.PropertyChangeMask)


def selection_notify(window, seconds=60):
    """The owner's answer to this window's request."""
    e = xwait.next_event(
        d, lambda e: e.type == X.SelectionNotify and e.requestor.id == window.id, seconds)
    if e is None:
        fail("the owner did not answer")
    return e


def hold():
    print("ready", flush=True)
    while True:
        time.sleep(60)


def readers(target, count):
    prop = d.intern_atom("PASTEWREN_HOSTILE")
    for _ in range(count):
        window = new_window()
        window.convert_selection(CLIPBOARD, target, prop, X.CurrentTime)
        selection_notify(window)  # ... and the INCR property is never deleted
    hold()


def owner():
    window = d.get_selection_owner(CLIPBOARD)
    if window == X.NONE:
        fail("nobody owns the clipboard")
    return window


def own_window(targets):
    # Nothing answers this client: the owner would be answering itself.
    window = owner()
    for target in targets:
        window.convert_selection(CLIPBOARD, d.intern_atom(target),
                                 d.intern_atom("PASTEWREN_HOSTILE"), X.CurrentTime)
    d.sync()


def fake_clear():
    window = owner()
    for time in (X.CurrentTime, 0xFFFFFFFF, 0x7FFFFFFF):
        clear = event.SelectionClear(time=time, window=window, atom=CLIPBOARD)
        window.send_event(clear, event_mask=0)
    d.sync()


def put_pairs(window, prop, values, type_atom=None, format=32):
    type_atom = ATOM_PAIR if type_atom is None else type_atom
    # In slices, as one request may carry at most 256 kB without BIG-REQUESTS.
    window.change_property(prop, type_atom, format, values[:40000], X.PropModeReplace)
    for at in range(40000, len(values), 40000):
        window.change_property(prop, type_atom, format, values[at:at + 40000], X.PropModeAppend)


def ask_multiple(values, type_atom=None, format=32):
    window = new_window()
    prop = d.intern_atom("PASTEWREN_HOSTILE_MULTIPLE")
    put_pairs(window, prop, values, type_atom, format)
    window.convert_selection(CLIPBOARD, MULTIPLE, prop, X.CurrentTime)
    return window, prop, selection_notify(window)


def multiple(count):
    pairs = []
    for i in range(count):
        pairs += [Xatom.STRING, d.intern_atom("PASTEWREN_HOSTILE_%d" % i)]
    _, _, answer = ask_multiple(pairs)
    if answer.property == X.NONE:
        fail("a MULTIPLE of %d STRING pairs was refused" % count)
    hold()


def no_window(count):
    owner = d.get_selection_owner(CLIPBOARD)
    if owner == X.NONE:
        fail("nobody owns the clipboard")
    # The last ids of this client's range: no window of it has them, and no later client's
    # window can have them either while this client is connected.
    info = d.display.info
    for i in range(count):
        nowhere = info.resource_id_base | (info.resource_id_mask - i)
        request = event.SelectionRequest(time=X.CurrentTime, owner=owner, requestor=nowhere,
                                         selection=CLIPBOARD,
                                         target=Xatom.STRING,
                                         property=d.intern_atom("PASTEWREN_HOSTILE_%d" % i))
        owner.send_event(request, event_mask=0)
    d.sync()
    # Connected until the owner has answered every request (it answers in order).
    window = new_window()
    window.convert_selection(CLIPBOARD, d.intern_atom("TARGETS"), d.intern_atom("PASTEWREN_T"),
                             X.CurrentTime)
    selection_notify(window)


def multiple_flood(requests, count, most):
    windows = []
    pairs = []
    for i in range(count):
        pairs += [UTF8_STRING, d.intern_atom("PASTEWREN_HOSTILE_%d" % i)]
    for r in range(requests):
        window, prop, answer = ask_multiple(pairs)
        windows.append(window)
        if answer.property == X.NONE:
            continue  # refused whole: nothing converted
        answered = window.get_full_property(prop, X.AnyPropertyType).value.tolist()
        converted = sum(1 for i in range(1, len(answered), 2) if answered[i] != X.NONE)
        if converted > most:
            fail("request %d of %d pairs had %d converted, more than %d"
                 % (r + 1, count, converted, most))
    hold()


def multiple_garbage():
    targets = [Xatom.STRING, d.intern_atom("PASTEWREN_HOSTILE_A")]
    for name, values, fmt in [("an odd count", targets + [Xatom.STRING], 32),
                              ("a huge list", targets * 50000, 32),
                              ("8-bit values", b"garbage!", 8)]:
        _, _, answer = ask_multiple(values, format=fmt)
        if answer.property != X.NONE:
            fail("a MULTIPLE with %s was answered as converted" % name)

    # Nested: a MULTIPLE inside a MULTIPLE fails alone; the other pair is converted.
    inner = d.intern_atom("PASTEWREN_HOSTILE_INNER")
    text = d.intern_atom("PASTEWREN_HOSTILE_TEXT")
    window, prop, answer = ask_multiple([MULTIPLE, inner, UTF8_STRING, text])
    if answer.property == X.NONE:
        fail("a nested MULTIPLE was refused whole")
    answered = window.get_full_property(prop, X.AnyPropertyType).value.tolist()
    if answered != [MULTIPLE, X.NONE, UTF8_STRING, text]:
        fail("the nested MULTIPLE came back as %s" % answered)
    converted = window.get_full_property(text, X.AnyPropertyType)
    if converted is None or converted.property_type not in (UTF8_STRING, INCR):
        fail("the UTF8_STRING beside a nested MULTIPLE was not converted")

    # A long list, read whole: only the pair nobody offers is marked None, and nothing is cut.
    # (TARGETS, small: the text itself is sent only a few times to one request.)
    targets = d.intern_atom("TARGETS")
    pairs = []
    for i in range(200):
        target = d.intern_atom("PASTEWREN_NO_SUCH_TARGET") if i == 150 else targets
        pairs += [target, d.intern_atom("PASTEWREN_HOSTILE_%d" % i)]
    window, prop, answer = ask_multiple(pairs)
    if answer.property == X.NONE:
        fail("a MULTIPLE of 200 pairs was refused")
    expected = list(pairs)
    expected[301] = X.NONE
    answered = window.get_full_property(prop, X.AnyPropertyType).value.tolist()
    if answered != expected:
        fail("the 200 pairs came back changed beyond the failed one (%d values)" % len(answered))


mode = sys.argv[1]
if mode == "string-readers":
    readers(Xatom.STRING, int(sys.argv[2]))
elif mode == "readers":
    readers(d.intern_atom(sys.argv[2]), int(sys.argv[3]))
elif mode == "multiple-flood":
    multiple_flood(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
elif mode == "own-window":
    own_window(sys.argv[2:])
elif mode == "fake-clear":
    fake_clear()
elif mode == "multiple":
    multiple(int(sys.argv[2]))
elif mode == "no-window":
    no_window(int(sys.argv[2]))
elif mode == "multiple-garbage":
    multiple_garbage()
else:
    fail("unknown mode " + mode)
