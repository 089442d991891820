// Runs a libFuzzer harness where libFuzzer is not at hand (GCC builds): over its seed inputs,
// then over a fixed number of mutations of them, the same in every run, so that a failure can
// be run again. Usage: fuzz_<name> RUNS SEED_FOLDER
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Supplied by the harness this driver is linked with; its return value is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& input)
{
    // The size comes from the string, so embedded NUL bytes reach the harness too.
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Pieces that the inputs' formats give a meaning to, inserted whole.
const std::vector<std::string> kTokens = {"\"",
                                          "'",
                                          "\\",
                                          "\\\\",
                                          "%",
                                          "%%",
                                          "%U",
                                          " ",
                                          "\t",
                                          "\n",
                                          "\r\n",
                                          "=",
                                          "[Desktop Entry]\n",
                                          "Exec=",
                                          "Hidden=true\n",
                                          "X-GNOME-Autostart-enabled=false\n",
                                          "\\s",
                                          "\\n",
                                          "#",
                                          "[",
                                          "\xff",
                                          "\xc3\xa9",
                                          "\xe2\x9c\x93",
                                          std::string(1, '\0'),
                                          "\x02",
                                          "\x03"};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS SEED_FOLDER\n", argv[0]);
        return 2;
    }
    // std::stol throws on a non-numeric count, which ends the program.
    const long runs = std::stol(argv[1]);
    std::vector<std::string> seeds;
    // Directory order is whatever the filesystem lists, so the same mutations repeat only when it
    // lists the folder alike.
    for (const auto& file : std::filesystem::directory_iterator(argv[2])) {
        std::ifstream in(file.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The empty input is always tried, and it keeps seeds non-empty so that picking a seed below
    // never indexes an empty vector.
    seeds.emplace_back();
    for (const std::string& seed : seeds)
        Run(seed);

    // A fixed seed makes every run draw the same mutations.
    std::mt19937 random(20240521);
    // below(n) gives a value in [0, n), and 0 when n is 0, so positions in an empty input stay 0.
    const auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    for (long i = 0; i < runs; ++i) {
        std::string input = seeds[below(seeds.size())];
        for (std::size_t edits = 1 + below(8); edits > 0; --edits) {
            switch (below(5)) {
            case 0:
                if (!input.empty())
                    input[below(input.size())] = char(random());
                break;
            case 1:
                // Positions run up to size, so a byte can also be appended at the end.
                input.insert(below(input.size() + 1), 1, char(random()));
                break;
            case 2:
                if (!input.empty())
                    input.erase(below(input.size()), 1 + below(8));
                break;
            case 3:
                input.insert(below(input.size() + 1), kTokens[below(kTokens.size())]);
                break;
            default: {
                const std::string& other = seeds[below(seeds.size())];
                // Appends a slice of some seed: with a 10-byte seed and from 7, the length is 0 to
                // 3; an empty seed gives from 0 and an empty slice.
                const std::size_t from = below(other.size());
                input += other.substr(from, below(other.size() - from + 1));
            }
            }
        }
        Run(input);
    }
    // Reached only if no input made the harness abort or crash.
    std::printf("%zu seeds and %ld mutations: no fault\n", seeds.size(), runs);
    return 0;
}
