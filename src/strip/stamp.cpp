// The module's stamp (modulestamp.h). Kept although nothing refers to it: the program looks for
// it in the file. A section name that is no C identifier makes the linker add no
// __start_/__stop_ symbols for it, and the variable is local, so the module exports nothing more.
#include "strip/modulestamp.h"

[[gnu::used, gnu::section(PASTEWREN_STAMP_SECTION)]] static const char kModuleStamp[] =
    PASTEWREN_MODULE_STAMP;
