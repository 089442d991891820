// macOS: login items need the program to be a bundle, which it is not.
#include "app/autostart.h"

namespace pastewren {

std::shared_ptr<Autostart> MakeAutostart(const QString&)
{
    return nullptr;
}

} // namespace pastewren
