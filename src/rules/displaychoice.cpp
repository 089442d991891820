#include "rules/displaychoice.h"

namespace pastewren {

DisplayChoice ChooseDisplay(const DisplayEnvironment& env)
{
    if (env.platformChosen)
        return DisplayChoice::AsConfigured;
    if (!env.x11Display && !env.waylandDisplay)
        return DisplayChoice::NoDesktop;
    if ((env.waylandSession || env.waylandDisplay) && env.x11Display)
        return DisplayChoice::ThroughX11;
    return DisplayChoice::AsConfigured;
}

} // namespace pastewren
