// Parts lists from their files: the sample files, a file in a folder with a
// Chinese name saved as UTF-16 with CRLF (as Windows Notepad saves it), and
// the refusals that name the file.
#include "parts_file.h"
#include "parts_messages.h"
#include "standard_words.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/arrstr.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

wxString DataFile(const char* name)
{
    return wxString::FromUTF8(VOLTARO_TEST_DATA) + "/parts/" + name;
}

// A folder of its own under the system's temporary folder, removed after.
class TempFolder
{
public:
    explicit TempFolder(const wxString& name)
        : m_path(wxFileName::GetTempDir() + wxFileName::GetPathSeparator() + name)
    {
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    wxString Write(const wxString& name, const std::string& bytes) const
    {
        const wxString path = m_path + wxFileName::GetPathSeparator() + name;
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }

private:
    wxString m_path;
};

TEST(PartsFile, TheKitFileHoldsTheE12KitAndTheLeftovers)
{
    const PartsListReading r = ReadPartsFile(DataFile("kit-e12.txt"));
    ASSERT_TRUE(r.list) << r.message.utf8_string();
    std::vector<double> want;
    for (double decade : {1.0, 10.0, 100.0, 1e3, 1e4})
        for (double m : {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82})
            want.push_back(m * decade);
    want.push_back(1e6);
    want.push_back(4990);
    want.push_back(33200);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(PartValues(*r.list), want);
    EXPECT_EQ(PartsItemLabel(&*r.list), L"我的元件 (63)");
    EXPECT_EQ(PartsSummary(DataFile("kit-e12.txt"), *r.list), L"kit-e12.txt：63个阻值");
}

TEST(PartsFile, AKiCadBillOfMaterialsGivesItsResistorsAndCountsTheRest)
{
    const PartsListReading r = ReadPartsFile(DataFile("kicad-bom.csv"));
    ASSERT_TRUE(r.list) << r.message.utf8_string();
    // 2.2 MΩ is not fitted (quantity 0); the capacitors, the diode and the
    // regulator are skipped rows.
    EXPECT_EQ(PartValues(*r.list), (std::vector<double>{330, 1000, 4700, 10000, 49900}));
    EXPECT_EQ(r.list->skippedRows, 4u);
    EXPECT_EQ(PartsSummary(DataFile("kicad-bom.csv"), *r.list), L"kicad-bom.csv：5个阻值，跳过4行");
}

TEST(PartsFile, Utf16WithCrlfInAChineseFolder)
{
    const TempFolder folder(L"voltaro-元件清单");
    std::string bytes = "\xFF\xFE"; // UTF-16 LE, as Notepad saves «Unicode»
    for (char16_t c : std::u16string(u"# 抽屉里的电阻\r\n4k7\r\n10 kΩ\r\n"))
        bytes += {char(c & 0xFF), char(c >> 8)};
    const wxString path = folder.Write(L"我的电阻.txt", bytes);
    const PartsListReading r = ReadPartsFile(path);
    ASSERT_TRUE(r.list) << r.message.utf8_string();
    EXPECT_EQ(PartValues(*r.list), (std::vector<double>{4700, 10000}));
    EXPECT_EQ(PartsSummary(path, *r.list), L"我的电阻.txt：2个阻值");
}

TEST(PartsFile, RefusalsNameTheFileOrTheFault)
{
    const TempFolder folder(L"voltaro-parts-refusals");
    const wxString gone = folder.Write(L"gone.txt", "10k\n");
    wxRemoveFile(gone);
    EXPECT_EQ(ReadPartsFile(gone).message, wxString::Format(kMsgPartsMissing, gone));
    // Larger than a list may be: refused without reading it all.
    EXPECT_EQ(ReadPartsFile(folder.Write(L"large.txt", std::string(kMaxPartsFileBytes + 1, '1'))).message,
              kMsgPartsTooLarge);
    EXPECT_EQ(ReadPartsFile(folder.Write(L"bad.txt", "10k\n4k7\n1N4148\n")).message, L"第3行无法识别：1N4148");
    EXPECT_EQ(ReadPartsFile(folder.Write(L"empty.txt", "# nothing yet\n")).message, kMsgPartsEmpty);
    for (const wxString& path : {gone, folder.Write(L"x.txt", std::string("\0\1\2", 3))})
        EXPECT_FALSE(ReadPartsFile(path).list);
}

// The kit's best divider for 12 V → 3.3 V near 10 kΩ, found by trying every
// pair and every three parts of the file; each row of the page only of parts
// in the file.
TEST(PartsFile, TheKitsBestDividerIsTheBestOfEveryCombinationOfItsParts)
{
    const PartsListReading r = ReadPartsFile(DataFile("kit-e12.txt"));
    ASSERT_TRUE(r.list);
    const std::vector<double> kit = PartValues(*r.list);
    const double input = 12, wanted = 3.3, nearOhms = 10e3;
    // Every range takes the list's loosest part.
    double tolerance = 0;
    for (const OwnedPart& part : r.list->parts)
        tolerance = std::max(tolerance, part.tolerance);

    std::vector<Network> legs;
    for (double a : kit) {
        legs.push_back({Network::Shape::Single, a});
        for (double b : kit)
            if (a <= b) {
                legs.push_back({Network::Shape::Series, a, b});
                legs.push_back({Network::Shape::Parallel, a, b});
            }
    }
    // The rows of the best solutions of two parts, and of three.
    const auto bestRows = [&](int parts) {
        double best = HUGE_VAL;
        std::vector<wxString> rows;
        for (const Network& r1 : legs)
            for (const Network& r2 : legs) {
                const double total = r1.Ohms() + r2.Ohms();
                if (r1.Parts() + r2.Parts() != parts || total < nearOhms / 2 || total > nearOhms * 2)
                    continue;
                DividerSolution s{r1, r2, input * r2.Ohms() / total, 0, input / total};
                s.errorPercent = (s.output / wanted - 1) * 100;
                if (std::fabs(s.errorPercent) < best - 1e-9)
                    rows.clear();
                if (std::fabs(s.errorPercent) <= best + 1e-9) {
                    best = std::min(best, std::fabs(s.errorPercent));
                    GuaranteedSolution g;
                    g.solution = s;
                    g.range = BenchOutput(DividerKind::Divider, input, r1, r2, {tolerance, 0});
                    rows.push_back(DividerRowText(g));
                }
            }
        return rows;
    };

    // The page lists the best pairs, then the three-part solutions that
    // beat them, best first.
    const DividerAnswer answer = AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"10k", PartSource(r.list->parts));
    ASSERT_EQ(answer.rows.size(), kShownPairs + kShownTriples) << answer.message;
    const std::vector<wxString> pairs = bestRows(2), triples = bestRows(3);
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), answer.rows.front().whole), pairs.end())
        << answer.rows.front().whole << " is not the best pair, " << pairs.front();
    EXPECT_NE(std::find(triples.begin(), triples.end(), answer.rows[kShownPairs].whole), triples.end())
        << answer.rows[kShownPairs].whole << " is not the best of three parts, " << triples.front();
    std::set<wxString> owned;
    for (double v : kit)
        owned.insert(ShownPart(v));
    for (const ResultRow& r : answer.rows) {
        const wxString& row = r.whole;
        // «R1 a + b，R2 c：输出 …»: the parts between the labels.
        wxString parts = row.BeforeFirst(L'：');
        parts.Replace(L"R1 ", L"");
        for (const wchar_t* separator : {L"，R2 ", L" + ", L" ∥ "})
            parts.Replace(separator, L"|");
        for (const wxString& part : wxSplit(parts, L'|'))
            EXPECT_TRUE(owned.count(part)) << part << " in «" << row << "» is not in the file";
    }
}

} // namespace
