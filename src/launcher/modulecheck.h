#pragma once

// Whether a file is a strip module the program can load: whole, for this kind of computer, and
// of this very build, told from its ELF headers alone. Loading a module runs its code (its
// constructors) at once, and the system's loader maps it without asking whether it is whole: a
// module cut short by an interrupted copy crashes the program inside the loader. So everything
// is decided here, from bytes read out of the file, before it is loaded. No system calls: the
// bytes come through a callback (modulefile_posix.cpp reads them from the file).

#include "strip/modulestamp.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pastewren::modulecheck {

// The kind of computer an ELF file is made for, as its header says: e_ident's class and byte
// order, and e_machine.
struct Computer {
    std::uint8_t elfClass = 0;  // 1: 32-bit, 2: 64-bit
    std::uint8_t byteOrder = 0; // 1: little-endian, 2: big-endian
    std::uint16_t machine = 0;
    bool operator==(const Computer&) const = default;
};

// A few words naming the kind of computer, for the user ("x86-64 (64-bit)", "ARM (32-bit)").
std::string ComputerName(const Computer& computer);

enum class Verdict {
    Trusted,
    CutShort,      // shorter than its headers say it is, or empty
    NotModule,     // not an ELF module at all, or its headers make no sense
    OtherComputer, // an ELF file for another class, byte order or machine
    OtherBuild,    // without this build's stamp
    Unreadable,    // the callback could not read it
};

struct Result {
    Verdict verdict = Verdict::NotModule;
    // A few words for the user on what is wrong, where they help ("it holds 10 bytes of at
    // least 64"); empty when trusted.
    std::string detail;
    // When trusted: how long the file is by its headers (no longer than the file), and where
    // its stamp is.
    std::uint64_t claimedLength = 0;
    std::uint64_t stampOffset = 0;
};

// Fills `into` with the file's bytes from `offset` on; false when they cannot be read. The check
// asks only for bytes within the size it was told.
using ReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> into)>;

// Checks a file of `size` bytes: an ELF shared object for `computer` that is as long as every
// program header, section and the section header table say, and whose stamp section begins with
// `stamp` and a NUL (strip/modulestamp.h).
Result Check(std::uint64_t size, const ReadAt& read, const Computer& computer,
             std::string_view stamp);

} // namespace pastewren::modulecheck
