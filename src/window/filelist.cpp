/*
 * Refresh replaces the held names with a fresh listing of the path.
 */
#include "window/filelist.h"

#include "app/Functions.h"

namespace pastewren {

void FileList::Refresh()
{
    m_names = ListTextFiles(m_path);
}

} // namespace pastewren
