// The calculation memorial as File > Print Memory appends it, byte for byte.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Memorial.h"
#include "PrintMemorial.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::FileBytes;
using test::FileLines;
using test::Message;

// Labels in code page 1252.
constexpr std::array<std::string_view, 16> kInputLabels{
    "  fck(MPa)= ", "  Gamma_c= ", "  fyk(MPa)= ", "  Gamma_s= ", "  P(kN)= ",  "  Gamma_f= ",
    "  qa(kPa)= ",  "  hc(cm)= ",  "  B(m)= ",     "  bc(cm)= ",  "  L(m)= ",   "  lc(cm)= ",
    "  h(cm)= ",    "  d(cm)= ",   "  \xF8" "b(mm)= ", "  \xF8" "l(mm)= "};
// One label per output line, in the order the memorial writes them; the entry at index i labels
// outputs[i] in MemorialBytes.
constexpr std::array<std::string_view, 43> kOutputLabels{
    "  Pd(kN)= ",      "  fcd(kN/cm\xB2)= ", "  fyd(kN/cm\xB2)= ", "  Af(m\xB2)= ",
    "  G(kN)= ",       "  Pt(kN)= ",         "  qt(kPa)= ",        "  q(kPa)= ",
    "  q(kN/cm\xB2)= ", "  Mb(kN.cm)= ",     "  Mbd(kN.cm)= ",     "  mib(kN.cm)= ",
    "  wb(kN.cm)= ",   "  Asb(cm\xB2)= ",    "  A1b(cm\xB2)= ",    "  Nb = ",
    "  sb(cm)= ",      "  Ml(kN.cm)= ",      "  Mld(kN.cm)= ",     "  mil(kN.cm)= ",
    "  wl(kN.cm)= ",   "  Asl(cm\xB2)= ",    "  A1l(cm\xB2)= ",    "  Nl = ",
    "  sl(cm)= ",      "  lb(cm)= ",         "  Vb(kN)= ",         "  Vbd(kN)= ",
    "  Rob = ",        "  VRbdc(kN)= ",      "  ll(cm)= ",         "  Vl(kN)= ",
    "  Vld(kN)= ",     "  Rol = ",           "  VRldc(kN)= ",      "  K = ",
    "  Vmin(kN)= ",    "  Ro = ",            "  Ap(m\xB2) = ",     "  App(m\xB2) = ",
    "  Pc(kN) = ",     "  Taud(kPa)= ",      "  TauRd(kPa)= "};

using Inputs = std::array<std::string_view, 16>;
using Outputs = std::array<std::string_view, 43>;

// Every input is a plain number, so a zero prints as the single digit "0".
const Inputs kZeroInputs{"0", "0", "0", "0", "0", "0", "0", "0",
                         "0", "0", "0", "0", "0", "0", "0", "0"};
// Each output is written through a pattern, so a zero shows the digits its pattern forces: "0.00",
// "00.00" and "0000" are all zero.
const Outputs kZeroOutputs{
    "0",    "0.00",   "00.00",  "0.00",   "0.00",   "0",     "0",     "0",    "0.0000",
    "0",    "0",      "0.0000", "0.0000", "0.00",   "0.00",  "00",    "00",   "0",
    "0",    "0.0000", "0.0000", "00.00",  "00.00",  "00",    "00",    "0",    "0",
    "0",    "0.00",   "0",      "0",      "0",      "0",     "0.00",  "0000", "0.00",
    "0000", "0.00",   "0.00",   "0.00",   "0",      "0",     "0"};

const Inputs kDefaultInputs{"10",  "1.4", "300", "1.15", "500", "1.5", "200", "110",
                            "150", "30",  "200", "40",   "35",  "30",  "10",  "10"};
// Traced from kDefaultInputs: Pd 750 = P 500 × Gamma_f 1.5, fyd 26.09 = 300 / 1.15 / 10, and Af
// 3.00 = B 1.5 m × L 2.0 m.
const Outputs kDefaultOutputs{
    "750",  "0.71",   "26.09",  "3.00",   "26.25", "526",  "175",  "167",  "0.0167",
    "6000", "9000",   "0.1400", "0.1515", "9.95",  "0.79", "13",   "16",   "8000",
    "12000", "0.1867", "0.2084", "13.69", "00.79", "17",   "09",   "30",   "50",
    "75",   "0.02",   "1902",   "50",     "83",    "125",  "0.02", "1902", "1.82",
    "0813", "0.02",   "0.78",   "0.90",   "350",   "673",  "888"};

// The first Calc of the program with B 100 and L 100 stops at the soil
// pressure: the stages after it were never reached.
const Inputs kSoilStopInputs{"10",  "1.4", "300", "1.15", "500", "1.5", "200", "110",
                             "100", "30",  "100", "40",   "35",  "30",  "10",  "10"};
// The first seven outputs were reached and keep their values; the others stay at their zero text
// from kZeroOutputs.
Outputs SoilStopOutputs() {
  Outputs outputs = kZeroOutputs;
  // Af here is 1.00 because B and L are both 1 m.
  const Outputs::value_type reached[] = {"750", "0.71", "26.09", "1.00", "8.75", "509", "509"};
  std::copy(std::begin(reached), std::end(reached), outputs.begin());
  return outputs;
}

// One memorial as its bytes; values are given with a point, written with
// the separator.
std::string MemorialBytes(const Inputs& inputs, const Outputs& outputs, char separator) {
  // Swaps every point for the separator, so "26.09" with ',' becomes "26,09".
  const auto local = [separator](std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
  };
  // The leading CR LF ends any unended line already in the file, and also makes the first line of
  // the memorial an empty one.
  std::string bytes = "\r\nProgram ZAVOK\r\nMemorial File\r\nFooting N\xBA\r\n Input:\r\n";
  // For example, "  fck(MPa)= " + " " + "10" + " " gives "  fck(MPa)=  10 ", the line that
  // SpacesAroundTheValues reads back.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The sign position of a plain number item, then its trailing space.
    bytes += std::string(kInputLabels[i]) + (inputs[i].starts_with('-') ? "" : " ") +
             local(inputs[i]) + " \r\n";
  }
  bytes += " Output:\r\n";
  // Output values come from patterns, so they have no sign position and no trailing space before
  // the CR LF.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    bytes += std::string(kOutputLabels[i]) + local(outputs[i]) + "\r\n";
  }
  return bytes;
}

// The exact text a successful append must show, wording included.
const Message kConfirmation{MessageKind::Information,
                            "The ZAVOK-Memorial.txt file was wrote in append mode"};

class MemorialFile : public test::ReportTest {
 protected:
  // Reads back the whole memorial file from the fixture's current directory.
  std::string File() const { return FileBytes("ZAVOK-Memorial.txt"); }
};

using MemorialRow = test::ReportRow;

class MemorialRows : public MemorialFile, public testing::WithParamInterface<MemorialRow> {};

TEST_P(MemorialRows, AppendsTheMemorialOfTheRecord) {
  const MemorialRow& r = GetParam();
  // The separator is set before Calc and the print, so both of them use it.
  window.separator = r.separator;
  // The BeforeAnyCalc row skips Calc, so the record keeps its untouched zeros.
  if (r.calc) Calc(r.texts);
  PrintMemorial(record, window);
  EXPECT_EQ(File(), r.bytes);
  // A successful print shows exactly one message, the confirmation.
  EXPECT_EQ(window.messages, std::vector<Message>{kConfirmation});
  // The text that the benchmark builds in memory is the file's.
  EXPECT_EQ(MemorialText(record, r.separator), r.bytes);
}

// The rows cover an untouched record, the default run, the early stop at the soil pressure, and a
// comma separator.
INSTANTIATE_TEST_SUITE_P(
    States, MemorialRows,
    testing::Values(
        MemorialRow{"BeforeAnyCalc", false, {}, '.',
                    MemorialBytes(kZeroInputs, kZeroOutputs, '.')},
        MemorialRow{"DefaultRun", true, {}, '.',
                    MemorialBytes(kDefaultInputs, kDefaultOutputs, '.')},
        MemorialRow{"SoilPressureStopOfFirstCalc", true, {{"txtB", "100"}, {"txtL", "100"}}, '.',
                    MemorialBytes(kSoilStopInputs, SoilStopOutputs(), '.')},
        MemorialRow{"CommaLocale", true, {}, ',',
                    MemorialBytes(kDefaultInputs, kDefaultOutputs, ',')}));

TEST_F(MemorialFile, SpacesAroundTheValues) {
  Calc();
  PrintMemorial(record, window);
  const std::vector<std::string> lines = FileLines(File());
  // 65 = 1 empty line + 3 header lines + " Input:" + 16 inputs + " Output:" + 43 outputs.
  ASSERT_EQ(lines.size(), 65u);
  EXPECT_EQ(lines[5], "  fck(MPa)=  10 ");
  EXPECT_EQ(lines[22], "  Pd(kN)= 750");
  EXPECT_EQ(lines[37], "  Nb = 13");
}

TEST_F(MemorialFile, NegativeValuesCarryTheirSign) {
  // With d 70 and h 75 the listed outputs come out negative.
  Calc({{"txtd", "70"}, {"txth", "75"}});
  PrintMemorial(record, window);
  const std::vector<std::string> lines = FileLines(File());
  ASSERT_EQ(lines.size(), 65u);
  // A pattern output writes its minus sign directly after the label.
  EXPECT_EQ(lines[47], "  lb(cm)= -10");
  EXPECT_EQ(lines[48], "  Vb(kN)= -17");
  EXPECT_EQ(lines[49], "  Vbd(kN)= -25");
  EXPECT_EQ(lines[62], "  Pc(kN) = -10");
  EXPECT_EQ(lines[63], "  Taud(kPa)= -5");
}

TEST_F(MemorialFile, ValueWiderThanItsPatternKeepsEveryDigit) {
  // Pd = 80000 × 1.5 = 120000, which has six digits.
  Calc({{"txtP", "80000"}});
  PrintMemorial(record, window);
  const std::vector<std::string> lines = FileLines(File());
  ASSERT_EQ(lines.size(), 65u);
  EXPECT_EQ(lines[9], "  P(kN)=  80000 ");
  // All six digits are written, even though this is wider than the pattern.
  EXPECT_EQ(lines[22], "  Pd(kN)= 120000");
}

TEST_F(MemorialFile, TwoPrintsAppendTwoMemorials) {
  Calc();
  PrintMemorial(record, window);
  // The file is opened for appending, so the second memorial follows the first unchanged.
  PrintMemorial(record, window);
  const std::string memorial = MemorialBytes(kDefaultInputs, kDefaultOutputs, '.');
  EXPECT_EQ(File(), memorial + memorial);
  EXPECT_EQ(window.messages, (std::vector<Message>{kConfirmation, kConfirmation}));
}

// The memorial's first line end completes the unended line, and
// "Program ZAVOK" starts a line of its own.
TEST_F(MemorialFile, CompletesAnUnendedLastLine) {
  // The earlier file ends mid-line, with no CR LF.
  test::PutFile("ZAVOK-Memorial.txt", "Earlier notes\r\nno line end");
  PrintMemorial(record, window);
  // Nothing is inserted between the old text and the new memorial; the memorial's own first CR LF
  // ends the old line.
  EXPECT_EQ(File(), "Earlier notes\r\nno line end" + MemorialBytes(kZeroInputs, kZeroOutputs, '.'));
}

}  // namespace
}  // namespace zavok
