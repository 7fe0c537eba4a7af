#include "e_series.h"

#include "eia96.h"

#include <iterator>

namespace {

// The series as IEC 60063 lists them. E6 to E24 have two significant
// digits; several of their members (2.7 to 4.7, 8.2) are not 10^(i/24)
// rounded, which is why every table is written out.
constexpr int kE6[] = {100, 150, 220, 330, 470, 680};

constexpr int kE12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};

constexpr int kE24[] = {
    100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
    330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910,
};

constexpr int kE48[] = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};

// E192 holds 920 where 10^(185/192) rounds to 919.
constexpr int kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// The vectors are made on first use, so that tables of other files built at
// start-up may already ask for them.
template <const auto& table>
const std::vector<int>& Members()
{
    static const std::vector<int> members(std::begin(table), std::end(table));
    return members;
}

} // namespace

const std::vector<int>& SeriesMembers(ESeries series)
{
    switch (series) {
    case ESeries::E6: return Members<kE6>();
    case ESeries::E12: return Members<kE12>();
    case ESeries::E24: return Members<kE24>();
    case ESeries::E48: return Members<kE48>();
    // E96 is the table the EIA-96 SMD codes index: one copy of its numbers.
    case ESeries::E96: return Members<eia96Values>();
    case ESeries::E192: break;
    }
    return Members<kE192>();
}

double SeriesTolerance(ESeries series)
{
    switch (series) {
    case ESeries::E6: return 20;
    case ESeries::E12: return 10;
    case ESeries::E24: return 5;
    case ESeries::E48: return 2;
    case ESeries::E96: return 1;
    case ESeries::E192: return 0.5;
    }
    return 0.5;
}

const wchar_t* SeriesName(ESeries series)
{
    switch (series) {
    case ESeries::E6: return L"E6";
    case ESeries::E12: return L"E12";
    case ESeries::E24: return L"E24";
    case ESeries::E48: return L"E48";
    case ESeries::E96: return L"E96";
    case ESeries::E192: return L"E192";
    }
    return L"E192";
}

int SeriesDigits(ESeries series)
{
    switch (series) {
    case ESeries::E6:
    case ESeries::E12:
    case ESeries::E24:
        return 2;
    case ESeries::E48:
    case ESeries::E96:
    case ESeries::E192:
        return 3;
    }
    return 3;
}
