#pragma once

/* A claimed pick channel as plain data, for handing it from the program that claimed it to the
   strip that listens on it (strip/stripentry.h): between the program and the strip's module
   only C crosses, never an object of either side's C++. The owner on each side is
   ClaimedPickChannel (claimedchannel.h). */

#include <stdint.h>

typedef struct PastewrenPickChannel {
    /* The listening socket's descriptor (POSIX) or the pipe's first instance (a Windows HANDLE);
       -1 when the channel is not held. */
    intptr_t listening;
    /* POSIX: the lock file's descriptor, locked for as long as the strip runs. Windows: -1. */
    intptr_t lock;
    /* POSIX: the socket's path, removed when the strip ends. Windows: the program folder, in
       UTF-8, that the pipe's further instances are named after. NULL when not held. */
    const char* name;
} PastewrenPickChannel;
