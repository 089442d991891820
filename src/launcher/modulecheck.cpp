/*
 * Decides from an ELF file's bytes alone, fetched through a read callback, whether it is a whole
 * shared object for this computer that bears this build's stamp. Check reads the ELF header first
 * and picks the 32- or 64-bit Layout from its class. It then walks the program headers and the
 * section headers, testing each region against the file size with Within and raising the claimed
 * length to each end it finds. Last, the section-name table locates the stamp section, whose first
 * bytes are compared with the stamp. Each failure returns at once through Fault or one of its
 * helpers, with a verdict and a few words for the user.
 */
#include "launcher/modulecheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace pastewren::modulecheck {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{0x7f, 'E', 'L', 'F'};
constexpr std::size_t kIdentLength = 16;
constexpr std::uint8_t kClass32 = 1;
constexpr std::uint8_t kClass64 = 2;
constexpr std::uint8_t kLittleEndian = 1;
constexpr std::uint8_t kBigEndian = 2;
constexpr std::uint8_t kCurrentVersion = 1;
constexpr std::uint64_t kTypeExecutable = 2; // ET_EXEC
constexpr std::uint64_t kTypeShared = 3;     // ET_DYN
constexpr std::uint64_t kSectionNull = 0;    // SHT_NULL
constexpr std::uint64_t kSectionStrings = 3; // SHT_STRTAB
constexpr std::uint64_t kSectionNoBits = 8;  // SHT_NOBITS: takes no room in the file

// Where the fields are in each ELF class's headers: offsets in bytes, `word` the size of an
// address or offset.
struct Layout {
    std::size_t word;
    std::size_t header;
    std::size_t phoff, shoff, phentsize, phnum, shentsize, shnum, shstrndx;
    std::size_t programHeader, pOffset, pFileSize;
    std::size_t sectionHeader, shName, shType, shOffset, shSize;
};
// The values follow the order of Layout's fields: word, header, then the ELF header fields, then
// the program header and section header fields.
constexpr Layout kLayout32{4, 52, 28, 32, 42, 44, 46, 48, 50, 32, 4, 16, 40, 0, 4, 16, 20};
constexpr Layout kLayout64{8, 64, 32, 40, 54, 56, 58, 60, 62, 56, 8, 32, 64, 0, 4, 24, 32};

// An unsigned number of `width` bytes at `at`, in the file's byte order.
std::uint64_t Number(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width,
                     bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | bytes[bigEndian ? at + i : at + width - 1 - i];
    return value;
}

// Whether `length` bytes from `offset` lie within `size`, however large the numbers a damaged
// header holds.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    // Subtracts instead of adding, so no sum can wrap: offset 10 and length 5 in a file of 12
    // bytes fail because 5 > 12 - 10.
    return offset <= size && length <= size - offset;
}

std::uint64_t EndOf(std::uint64_t offset, std::uint64_t length)
{
    // Saturates at UINT64_MAX, so the size shown to the user never wraps to a small number.
    return length > UINT64_MAX - offset ? UINT64_MAX : offset + length;
}

Result Fault(Verdict verdict, std::string detail = {})
{
    // A failure has no claimed length or stamp offset.
    return Result{verdict, std::move(detail), 0, 0};
}

Result CutShort(std::uint64_t size, std::uint64_t claimed)
{
    return Fault(Verdict::CutShort, "it holds " + std::to_string(size) + " bytes of at least " +
                                        std::to_string(claimed));
}

Result Damaged()
{
    return Fault(Verdict::NotModule, "its ELF headers are damaged");
}

Result NoStamp()
{
    return Fault(Verdict::OtherBuild, "it bears no stamp of Pastewren's");
}

} // namespace

std::string ComputerName(const Computer& computer)
{
    std::string name;
    switch (computer.machine) {
    case 3:
        name = "x86";
        break;
    case 62:
        name = "x86-64";
        break;
    case 40:
    case 183:
        name = "ARM";
        break;
    case 243:
        name = "RISC-V";
        break;
    case 20:
    case 21:
        name = "POWER";
        break;
    case 22:
        name = "IBM Z";
        break;
    case 8:
        name = "MIPS";
        break;
    case 258:
        name = "LoongArch";
        break;
    default:
        name = "ELF machine " + std::to_string(computer.machine);
        break;
    }
    // Any class other than 32-bit is named 64-bit; {2, 1, 62} reads "x86-64 (64-bit)".
    name += computer.elfClass == kClass32 ? " (32-bit" : " (64-bit";
    name += computer.byteOrder == kBigEndian ? ", big-endian)" : ")";
    return name;
}

Result Check(std::uint64_t size, const ReadAt& read, const Computer& computer,
             std::string_view stamp)
{
    // The header read below must not ask for zero bytes.
    if (size == 0)
        return Fault(Verdict::CutShort, "it is empty");

    // The ELF header, or as much of it as there is: the identification tells its length.
    std::array<std::uint8_t, kLayout64.header> header{};
    // Never asks for more than the file holds: a 10-byte file has 10 bytes read here.
    const std::span<std::uint8_t> present =
        std::span(header).first(std::size_t(std::min<std::uint64_t>(size, header.size())));
    if (!read(0, present))
        return Fault(Verdict::Unreadable);
    // The magic is compared only over the bytes present, so a 2-byte file that is not ELF is
    // reported as not a module rather than as cut short.
    const std::size_t magicSeen = std::min(present.size(), kMagic.size());
    if (!std::equal(present.begin(), present.begin() + std::ptrdiff_t(magicSeen), kMagic.begin()))
        return Fault(Verdict::NotModule, "it is not an ELF file");
    if (present.size() < kIdentLength)
        return CutShort(size, kIdentLength);
    const std::uint8_t elfClass = header[4];
    const std::uint8_t byteOrder = header[5];
    if ((elfClass != kClass32 && elfClass != kClass64) ||
        (byteOrder != kLittleEndian && byteOrder != kBigEndian) || header[6] != kCurrentVersion)
        return Damaged();
    const Layout& layout = elfClass == kClass32 ? kLayout32 : kLayout64;
    const bool bigEndian = byteOrder == kBigEndian;
    // The identification fits in 16 bytes, but the rest of the header needs the whole
    // layout.header bytes before any field beyond it is read.
    if (size < layout.header)
        return CutShort(size, layout.header);
    const auto field = [&](std::size_t at, std::size_t width) {
        return Number(header, at, width, bigEndian);
    };

    // The machine is checked before the type, so a module for another architecture is named as
    // such and not judged by headers it may lay out differently.
    const Computer made{elfClass, byteOrder, std::uint16_t(field(18, 2))};
    if (made != computer)
        return Fault(Verdict::OtherComputer, "it is for " + ComputerName(made) +
                                                 ", and this computer is " +
                                                 ComputerName(computer));
    const std::uint64_t type = field(16, 2);
    if (type == kTypeExecutable)
        return Fault(Verdict::NotModule, "it is a program, not a module");
    if (type != kTypeShared)
        return Fault(Verdict::NotModule, "it is no module to load");

    // Raised to the furthest end that any table, segment or section reaches in the file.
    std::uint64_t claimed = layout.header;

    // The program headers: what the loader maps.
    const std::uint64_t phoff = field(layout.phoff, layout.word);
    const std::uint64_t phnum = field(layout.phnum, 2);
    if (phnum == 0)
        return Fault(Verdict::NotModule, "it has nothing to load");
    // The loop below steps by the layout's entry size, so any other size would read fields at the
    // wrong offsets.
    if (field(layout.phentsize, 2) != layout.programHeader)
        return Damaged();
    // At most 65535 entries of 56 bytes, so the product cannot overflow.
    const std::uint64_t programTable = phnum * layout.programHeader;
    if (!Within(phoff, programTable, size))
        return CutShort(size, EndOf(phoff, programTable));
    std::vector<std::uint8_t> programs(programTable);
    if (!read(phoff, programs))
        return Fault(Verdict::Unreadable);
    for (std::uint64_t i = 0; i < phnum; ++i) {
        const std::size_t at = std::size_t(i * layout.programHeader);
        const std::uint64_t offset = Number(programs, at + layout.pOffset, layout.word, bigEndian);
        const std::uint64_t length =
            Number(programs, at + layout.pFileSize, layout.word, bigEndian);
        if (!Within(offset, length, size))
            return CutShort(size, EndOf(offset, length));
        // Both sums were bounded by Within above, so neither can wrap.
        claimed = std::max({claimed, phoff + programTable, offset + length});
    }

    // The section headers: where the stamp is found.
    const std::uint64_t shoff = field(layout.shoff, layout.word);
    const std::uint64_t shnum = field(layout.shnum, 2);
    // Without a section table no stamp section can be named.
    if (shoff == 0 || shnum == 0)
        return NoStamp();
    if (field(layout.shentsize, 2) != layout.sectionHeader)
        return Damaged();
    const std::uint64_t sectionTable = shnum * layout.sectionHeader;
    if (!Within(shoff, sectionTable, size))
        return CutShort(size, EndOf(shoff, sectionTable));
    std::vector<std::uint8_t> sections(sectionTable);
    if (!read(shoff, sections))
        return Fault(Verdict::Unreadable);
    claimed = std::max(claimed, shoff + sectionTable);
    const auto sectionField = [&](std::uint64_t index, std::size_t at, std::size_t width) {
        return Number(sections, std::size_t(index * layout.sectionHeader) + at, width, bigEndian);
    };
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const std::uint64_t sectionType = sectionField(i, layout.shType, 4);
        // Null and no-bits sections take no bytes of the file, so their offset and size are not
        // held to it.
        if (sectionType == kSectionNull || sectionType == kSectionNoBits)
            continue;
        const std::uint64_t offset = sectionField(i, layout.shOffset, layout.word);
        const std::uint64_t length = sectionField(i, layout.shSize, layout.word);
        if (!Within(offset, length, size))
            return CutShort(size, EndOf(offset, length));
        claimed = std::max(claimed, offset + length);
    }

    // The sections' names, to find the stamp's among them. (An index of SHN_XINDEX, for files of
    // more sections than a module has, is out of the table too.)
    const std::uint64_t names = field(layout.shstrndx, 2);
    // Index 0 is the ELF value for "no section-name table".
    if (names == 0)
        return NoStamp();
    if (names >= shnum || sectionField(names, layout.shType, 4) != kSectionStrings)
        return Damaged();
    const std::uint64_t namesOffset = sectionField(names, layout.shOffset, layout.word);
    const std::uint64_t namesLength = sectionField(names, layout.shSize, layout.word);
    // sizeof takes the whole array, so for a string literal its closing NUL is compared too, and a
    // longer name that only begins with the wanted one does not match.
    const std::string_view wanted(PASTEWREN_STAMP_SECTION, sizeof PASTEWREN_STAMP_SECTION);
    std::string name(wanted.size(), '\0');
    // The same buffer is reused for each section's name and viewed as bytes for the callback.
    const auto nameBytes = std::span(reinterpret_cast<std::uint8_t*>(name.data()), name.size());
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const std::uint64_t nameAt = sectionField(i, layout.shName, 4);
        const std::uint64_t sectionType = sectionField(i, layout.shType, 4);
        // The name table is a string section, so the loop above already held it within the file;
        // this test keeps each name's bytes within that table.
        if (sectionType == kSectionNull || sectionType == kSectionNoBits ||
            !Within(nameAt, wanted.size(), namesLength))
            continue;
        if (!read(namesOffset + nameAt, nameBytes))
            return Fault(Verdict::Unreadable);
        if (name != wanted)
            continue;
        // Its stamp, and the NUL that ends it. (The section lies within the file: every one that
        // takes room in it was checked above.)
        const std::uint64_t stampOffset = sectionField(i, layout.shOffset, layout.word);
        // The section must hold the stamp plus its NUL: a stamp of 8 bytes needs at least 9.
        if (sectionField(i, layout.shSize, layout.word) <= stamp.size())
            return Fault(Verdict::OtherBuild);
        std::string found(stamp.size() + 1, '\0');
        if (!read(stampOffset,
                  std::span(reinterpret_cast<std::uint8_t*>(found.data()), found.size())))
            return Fault(Verdict::Unreadable);
        // The byte after the stamp must be NUL, so a stamp that merely begins with this one is
        // another build.
        if (std::string_view(found).substr(0, stamp.size()) != stamp || found.back() != '\0')
            return Fault(Verdict::OtherBuild);
        // The first section with the wanted name decides; later ones are not looked at.
        return Result{Verdict::Trusted, {}, claimed, stampOffset};
    }
    // No section bears the stamp's name.
    return NoStamp();
}

} // namespace pastewren::modulecheck
