#pragma once

/* The stamp of the strip's module: a text that names the build it belongs to, in a section of
   its own (stamp.cpp). The program reads it from the module's file, through the ELF section
   headers, before it loads the module (launcher/modulecheck.h): loading runs the module's code,
   so nothing of it may be called to ask. The text is PASTEWREN_MODULE_STAMP, which the build
   gives both (src/CMakeLists.txt tells what it is made of). */

#define PASTEWREN_STAMP_SECTION ".pastewren.stamp"
