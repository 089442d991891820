#pragma once

#include <QString>

namespace pastewren {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version the build was made as.
ProgramVersion CurrentVersion();

// The product's web page, with its scheme.
QString ProductPageUrl();

// Four lines, centred by leading spaces under the maker's line, joined by CR LF and with no
// break after the last.
QString AboutText(const ProgramVersion& version);

// A mailto address whose subject and body carry the maker's spam-filter code. Nothing in it is
// escaped: it is handed to the desktop as it is written here.
QString MailUrl();

} // namespace pastewren
