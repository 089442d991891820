#include "rules/displaychoice.h"

namespace pastewren {

DisplayChoice ChooseDisplay(const DisplayEnvironment& env)
{
    if (env.platformChosen)
        return DisplayChoice::AsConfigured;
    if (!env.x11Display)
        return env.waylandDisplay ? DisplayChoice::AsConfigured : DisplayChoice::NoDesktop;
    if (env.waylandSession || env.waylandDisplay)
        return DisplayChoice::ThroughX11;
    return DisplayChoice::X11;
}

} // namespace pastewren
