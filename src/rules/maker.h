#pragma once

namespace pastewren::maker {

// Who makes Pastewren and how to reach them. The domain is a reserved example domain until the
// product has a home of its own.
inline constexpr char16_t kDisplayName[] = u"KZ Pastewren";
inline constexpr char16_t kFullName[] = u"Kay Zeller";
inline constexpr char16_t kEmailAddress[] = u"kz@example.org";
inline constexpr char16_t kWebHost[] = u"www.example.org";
inline constexpr char16_t kTownAndCountry[] = u"Bristol, UK";

// The maker's mail filter lets through only mail whose subject carries this number.
inline constexpr char16_t kSpamFilterCode[] = u"4817";

} // namespace pastewren::maker
