// Writes the About page's build-time texts and the first facts of its QR code
// picture to a file, one per line, so that a test can compare them with the
// values the build was configured with. Also proves that both generated files
// compile as C++17 and can be used in constant expressions.
//
//     print_about_constants OUTPUT_FILE
//
// Output lines: organisation name, web address, phone number, QQ number,
// the XPM header line, the number of strings in the XPM array.

#include "about_constants.h"
#include "about_qr.xpm"

#include <cstdio>
#include <string>

static_assert(sizeof(aboutOrganisationName) > 1, "the organisation name is empty");
static_assert(sizeof(aboutWebAddress) > 1, "the web address is empty");
static_assert(sizeof(aboutPhoneNumber) > 1, "the phone number is empty");
static_assert(sizeof(aboutQqNumber) > 1, "the QQ number is empty");

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_about_constants OUTPUT_FILE\n");
        return 2;
    }
    const std::size_t xpmStrings = sizeof(about_qr_xpm) / sizeof(about_qr_xpm[0]);
    const std::string lines[] = {aboutOrganisationName, aboutWebAddress, aboutPhoneNumber,
                                 aboutQqNumber, about_qr_xpm[0], std::to_string(xpmStrings)};

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
