// The drawing-data file as File > Print Lisp File rewrites it, byte for byte.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DrawingData.h"
#include "PrintLispFile.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::FileBytes;
using test::Message;

// Thirteen plain number items, each a space, the digits, a space and CR LF.
std::string DrawingBytes(const std::vector<std::string>& values) {
  // Each item takes five bytes beyond its digits, so thirteen items of "0" come to 13 × 5 = 65
  // bytes.
  std::string bytes;
  for (const std::string& value : values) bytes += " " + value + " \r\n";
  return bytes;
}

// These texts have 26 digits in all, so the file is 26 + 13 × 4 = 78 bytes.
const std::string kDefaultFile =
    DrawingBytes({"150", "200", "30", "40", "110", "35", "30", "1", "1", "13", "17", "16", "9"});
// The record before any Calc: every value is zero.
const std::string kZeroFile =
    DrawingBytes({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});

// Compared exactly, so the message must match character for character.
const Message kConfirmation{MessageKind::Information,
                            "The ZAVOK-PrintL.txt file was wrote in output mode"};

class DrawingDataFile : public test::ReportTest {
 protected:
  std::string File() const { return FileBytes("ZAVOK-PrintL.txt"); }
};

using DrawingRow = test::ReportRow;

class DrawingRows : public DrawingDataFile, public testing::WithParamInterface<DrawingRow> {};

TEST_P(DrawingRows, RewritesTheThirteenValues) {
  const DrawingRow& r = GetParam();
  // Set before Calc and PrintLispFile, since both read the window's separator.
  window.separator = r.separator;
  // Rows with calc false check the record as the fixture leaves it.
  if (r.calc) Calc(r.texts);
  PrintLispFile(record, window);
  EXPECT_EQ(File(), r.bytes);
  EXPECT_EQ(window.messages, std::vector<Message>{kConfirmation});
  // The file must equal the text DrawingDataText builds for the same record and separator.
  EXPECT_EQ(DrawingDataText(record, r.separator), r.bytes);
  // Only the report file is left in the folder, so no temporary file remains after a write.
  EXPECT_EQ(test::Entries(), std::vector<std::string>{"ZAVOK-PrintL.txt"});
}

// In the rows for 8 mm bars, the eighth value is written in plain form as ".8", or ",8" under a
// comma locale. When the soil-pressure check stops the first calculation, only the seven inputs
// are stored and the six values after them stay zero.
INSTANTIATE_TEST_SUITE_P(
    States, DrawingRows,
    testing::Values(
        DrawingRow{"BeforeAnyCalc", false, {}, '.', kZeroFile},
        DrawingRow{"DefaultRun", true, {}, '.', kDefaultFile},
        // The punching check fails after the whole bar layout was stored.
        DrawingRow{"PunchingStop", true, {{"txtd", "25"}, {"txth", "30"}}, '.',
                   DrawingBytes({"150", "200", "30", "40", "110", "30", "25", "1", "1", "16",
                                 "22", "13", "7"})},
        DrawingRow{"BarsOf8mm", true, {{"txtfibmm", "8"}}, '.',
                   DrawingBytes({"150", "200", "30", "40", "110", "35", "30", ".8", "1", "20",
                                 "17", "10", "9"})},
        DrawingRow{"SoilPressureStopOfFirstCalc", true, {{"txtB", "100"}, {"txtL", "100"}}, '.',
                   DrawingBytes({"100", "100", "30", "40", "110", "35", "30", "0", "0", "0", "0",
                                 "0", "0"})},
        DrawingRow{"CommaLocale", true, {{"txtfibmm", "8"}}, ',',
                   DrawingBytes({"150", "200", "30", "40", "110", "35", "30", ",8", "1", "20",
                                 "17", "10", "9"})}));

TEST_F(DrawingDataFile, SizesOfTheExamples) {
  PrintLispFile(record, window);
  EXPECT_EQ(std::filesystem::file_size("ZAVOK-PrintL.txt"), 65u);
  Calc();
  PrintLispFile(record, window);
  EXPECT_EQ(std::filesystem::file_size("ZAVOK-PrintL.txt"), 78u);
}

// The earlier file is longer than the new text, so matching kDefaultFile shows it was cut to the
// new length.
TEST_F(DrawingDataFile, ReplacesALongerFileWhole) {
  test::PutFile("ZAVOK-PrintL.txt", std::string(500, 'x') + "\r\n");
  Calc();
  PrintLispFile(record, window);
  EXPECT_EQ(File(), kDefaultFile);
  // A default FootingDesign, not the fixture's record, writes the zero file, so what is written
  // comes from the record passed in.
  PrintLispFile(FootingDesign{}, window);
  EXPECT_EQ(File(), kZeroFile);
  EXPECT_EQ(window.messages, (std::vector<Message>{kConfirmation, kConfirmation}));
}

// A new drawing file is an ordinary file of the user's, with the mode that
// the umask leaves of 0666, not a private one.
TEST_F(DrawingDataFile, NewFileHasTheModeOfAnOrdinaryFile) {
  // 0666 with the 027 mask removed is 0640.
  const test::Umask mask(027);
  PrintLispFile(record, window);
  struct stat status {};
  ASSERT_EQ(stat("ZAVOK-PrintL.txt", &status), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission and special bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace zavok
