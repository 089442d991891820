#pragma once

// A frame in twips as a column of a test's table, and as QCOMPARE shows one that differs.

#include "rules/striplimits.h"

#include <QTest>

Q_DECLARE_METATYPE(pastewren::TwipRect)

namespace pastewren {

inline char* toString(const TwipRect& r)
{
    return QTest::toString(QStringLiteral("TwipRect(%1, %2, %3 x %4)")
                               .arg(r.left)
                               .arg(r.top)
                               .arg(r.width)
                               .arg(r.height));
}

} // namespace pastewren
