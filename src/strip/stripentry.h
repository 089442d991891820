#pragma once

/* How the program starts a strip: on Linux the one thing the strip's module offers
   (launcher/findstrip_posix.cpp), on Windows a call within the program
   (launcher/findstrip_win.cpp), the same on both. Plain C: nothing of either side's C++, its
   standard library or its objects' layouts, crosses between the program and the module. */

#include "pick/pickhandover.h"

/* What the user's key asked the strip to open at once; or, for `pastewren --copy` with no strip
   running, what to copy with no strip ever shown, the program ending once it is on the
   clipboard. */
enum {
    PASTEWREN_OPEN_NOTHING = 0,
    PASTEWREN_OPEN_TEMPLATES = 1,
    PASTEWREN_OPEN_SNIPPETS = 2,
    PASTEWREN_COPY_TEMPLATE = 3,
    PASTEWREN_COPY_SNIPPET = 4,
};

/* What the program hands the strip it starts. */
typedef struct PastewrenStripStart {
    /* The toolkit's arguments: the program's name and those that are the toolkit's own. They
       stay valid until the strip has ended. */
    int argc;
    char** argv;
    /* The pick channel claimed for the strip (not held when another strip of the program folder
       listens). The strip takes it over when it is called: it closes it when it ends, however
       it ends. */
    PastewrenPickChannel pickChannel;
    /* One of PASTEWREN_OPEN_... */
    int openAtStart;
    /* Nonzero when the program runs as the clipboard keeper if started under the keeper's name:
       where no keeper program is found, the strip starts its own program as the keeper. */
    int programIsKeeper;
    /* PASTEWREN_COPY_...: the name of what to copy, in UTF-8, as the user gave it; and where the
       strip writes, as one line of UTF-8 ended by a zero byte, why nothing was copied. */
    const char* copyName;
    char* problem;
    int problemSize;
    /* Nonzero when what the user picks or the strip copies is pasted, too, into the window the
       user was typing in (pastewren --paste). */
    int paste;
} PastewrenStripStart;

/* Shows the strip and returns, with the exit status, once it has closed; or copies, and returns
   0 once the text is on the clipboard, 1 when it copied nothing (strip/entry.cpp). */
typedef int (*PastewrenRunStrip)(const PastewrenStripStart* start);

#ifdef __cplusplus
extern "C" {
#endif

int pastewren_run_strip(const PastewrenStripStart* start);

#ifdef __cplusplus
}
#endif
