// qrxpm: build tool that turns a text into a QR code picture stored as XPM 3
// data, ready to be #included by C++ code and handed to wxBitmap.
//
//     qrxpm TEXT OUTPUT_FILE ARRAY_NAME [SCALE]
//
// The picture is 152 x 152 pixels: black modules (#000000) on white
// (#FFFFFF), one character per pixel, a whole number of pixels per module,
// the symbol centred with at least four modules of white quiet zone on every
// side. TEXT is encoded byte for byte (8-bit mode, so UTF-8 text stays UTF-8)
// at error-correction level M or higher: the highest level that keeps the
// modules as large as level M allows is chosen. If the text does not fit at
// MIN_MODULE_PIXELS pixels per module, the tool fails.
//
// SCALE (1, the default, or 2) makes the same picture for a screen of that
// pixel density: every pixel of the 152 x 152 picture becomes SCALE x SCALE
// pixels, so the 2x picture is the 1x one drawn at twice the resolution,
// module for module.
//
// OUTPUT_FILE is only rewritten when its content would change, so that
// rebuilding does not recompile the code that includes it.

#include <qrencode.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int imagePixels = 152;
constexpr int quietZoneModules = 4;
// Below two pixels per module the code is hard to read from a screen.
constexpr int minModulePixels = 2;

constexpr char whitePixel = '.';
constexpr char blackPixel = '#';

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeDeleter>;

struct Symbol {
    QrCodePtr code;
    QRecLevel level = QR_ECLEVEL_M;
    int modulePixels = 0;
};

int modulePixelsFor(int symbolModules)
{
    return imagePixels / (symbolModules + 2 * quietZoneModules);
}

const char* levelName(QRecLevel level)
{
    switch (level) {
    case QR_ECLEVEL_L: return "L";
    case QR_ECLEVEL_M: return "M";
    case QR_ECLEVEL_Q: return "Q";
    case QR_ECLEVEL_H: return "H";
    }
    return "?";
}

bool isIdentifier(const std::string& name)
{
    if (name.empty())
        return false;
    auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isLetter(name[0]))
        return false;
    for (char c : name) {
        if (!isLetter(c) && !isDigit(c))
            return false;
    }
    return true;
}

// Encodes text at level M, then at Q and H for as long as the module size
// stays the same. Returns an empty symbol (and prints why) on failure.
Symbol encode(const std::string& text)
{
    Symbol best;
    const QRecLevel levels[] = {QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    for (QRecLevel level : levels) {
        errno = 0;
        QrCodePtr code(QRcode_encodeData(static_cast<int>(text.size()),
                                         reinterpret_cast<const unsigned char*>(text.data()),
                                         0, level));
        if (!code) {
            if (best.code)
                break; // too long for a stronger level: keep the weaker one
            if (errno == ERANGE) {
                std::cerr << "qrxpm: the text (" << text.size()
                          << " bytes) is too long for a QR code at error-correction level "
                          << levelName(level) << "\n";
            } else {
                std::cerr << "qrxpm: libqrencode failed: " << std::strerror(errno) << "\n";
            }
            return {};
        }
        const int pixels = modulePixelsFor(code->width);
        if (!best.code) {
            if (pixels < minModulePixels) {
                std::cerr << "qrxpm: the text (" << text.size() << " bytes) needs a "
                          << code->width << " x " << code->width
                          << " module QR code, which does not fit into " << imagePixels
                          << " x " << imagePixels << " pixels with a " << quietZoneModules
                          << "-module quiet zone at " << minModulePixels
                          << " or more pixels per module\n";
                return {};
            }
        } else if (pixels < best.modulePixels) {
            break; // a stronger level would make the modules smaller
        }
        best.code = std::move(code);
        best.level = level;
        best.modulePixels = pixels;
    }
    return best;
}

std::string renderXpm(const Symbol& symbol, const std::string& arrayName, int scale)
{
    const int modules = symbol.code->width;
    const int modulePixels = symbol.modulePixels * scale;
    const int symbolPixels = modules * modulePixels;
    // left and top margin, as in the 1x picture
    const int offset = (imagePixels - modules * symbol.modulePixels) / 2 * scale;
    const int picturePixels = imagePixels * scale;

    std::ostringstream out;
    out << "/* XPM */\n"
        << "static const char* const " << arrayName << "[] = {\n"
        << "\"" << picturePixels << ' ' << picturePixels << " 2 1\",\n"
        << "\"" << whitePixel << " c #FFFFFF\",\n"
        << "\"" << blackPixel << " c #000000\",\n";

    for (int y = 0; y < picturePixels; ++y) {
        std::string row(static_cast<std::size_t>(picturePixels), whitePixel);
        const int moduleY = y - offset;
        if (moduleY >= 0 && moduleY < symbolPixels) {
            const unsigned char* moduleRow =
                symbol.code->data + (moduleY / modulePixels) * modules;
            for (int x = 0; x < symbolPixels; ++x) {
                if (moduleRow[x / modulePixels] & 1)
                    row[static_cast<std::size_t>(offset + x)] = blackPixel;
            }
        }
        out << '"' << row << '"' << (y + 1 < picturePixels ? ",\n" : "\n");
    }
    out << "};\n";
    return out.str();
}

bool readFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& content)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            out.close();
            if (out)
                return true;
        }
    }
    std::cerr << "qrxpm: cannot write " << path << ": " << std::strerror(errno) << "\n";
    std::remove(path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: qrxpm TEXT OUTPUT_FILE ARRAY_NAME [SCALE]\n"
                     "Writes TEXT as a " << imagePixels << " x " << imagePixels
                  << " black-on-white QR code in XPM 3 format,\n"
                     "as the C array `static const char* const ARRAY_NAME[]`.\n"
                     "SCALE 2 draws the same picture at twice the width and height.\n";
        return 2;
    }
    const std::string text = argv[1];
    const std::string outputPath = argv[2];
    const std::string arrayName = argv[3];
    const std::string scaleText = argc == 5 ? argv[4] : "1";
    if (scaleText != "1" && scaleText != "2") {
        std::cerr << "qrxpm: SCALE must be 1 or 2, not '" << scaleText << "'\n";
        return 1;
    }
    const int scale = scaleText == "2" ? 2 : 1;

    if (text.empty()) {
        std::cerr << "qrxpm: the text to encode is empty\n";
        return 1;
    }
    if (!isIdentifier(arrayName)) {
        std::cerr << "qrxpm: '" << arrayName << "' is not a valid C identifier\n";
        return 1;
    }

    const Symbol symbol = encode(text);
    if (!symbol.code)
        return 1;

    const std::string xpm = renderXpm(symbol, arrayName, scale);
    std::string existing;
    if (readFile(outputPath, existing) && existing == xpm)
        return 0;
    if (!writeFile(outputPath, xpm))
        return 1;
    std::cout << "qrxpm: wrote " << outputPath << " (QR version " << symbol.code->version
              << ", level " << levelName(symbol.level) << ", " << symbol.code->width
              << " modules of " << symbol.modulePixels * scale << " pixels)\n";
    return 0;
}
