// Windows: the strip is within the program, which starts as fast with it as without.
#include "launcher/findstrip.h"

namespace pastewren {

PastewrenRunStrip FindStrip()
{
    return &pastewren_run_strip;
}

} // namespace pastewren
