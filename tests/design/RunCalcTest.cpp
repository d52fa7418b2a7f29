// One Calc on a fresh record: the messages it shows, the texts it leaves in
// the output boxes and the values it stores, for the worked examples of the
// design model.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "RecordFields.h"
#include "RunCalc.h"

namespace zavok::test {
namespace {

// Builds an expected message of kind Error. Messages compare by kind as well as text, so an Error
// never matches a Plain message with the same words.
Message Error(const char* text) { return {MessageKind::Error, text}; }
// Builds an expected message of kind Plain. In the table only the soil-pressure message (kSoil) is
// expected with this kind; every other text is expected as an Error.
Message Plain(const char* text) { return {MessageKind::Plain, text}; }

// The rows expect this text whenever a box cannot be read as a number: empty, letters, or beyond
// float range. They also expect it where the name says the arithmetic went wrong, such as a zero
// side, a zero effective depth, one bar, or a spacing beyond int16.
const char* const kFill = "Fill all text boxes";
const char* const kNoSingly = "No singly reinforcement, increase d";
// Per the table, the sb spacing messages do not end the run. BarB16WarnsAndGoesOn and
// ZeroBarsAreAResult show one of them and still expect all four output texts.
const char* const kSbHigh = "sb > 25 cm, decrease øb";
const char* const kSbLow = "sb < 5 cm, increase øb";
// Per the table, an sl spacing message ends the run. Every row that expects kSlHigh or kSlLow
// expects empty output boxes.
const char* const kSlHigh = "sl > 25 cm, decrease øl";
const char* const kSlLow = "sl < 5 cm, increase øl";
// This is the one message the rows expect as Plain. It stops the run before flexure, so
// SoilPressureAbove expects q and every bar count to stay 0.
const char* const kSoil = "q > qa -> increase B and/or L";
// Each of the three shear texts ends the run. The rows that expect them leave the output boxes
// empty.
const char* const kShearB = "One way shear in B direction needs reinforcement, increase d";
const char* const kShearL = "One way shear in L direction needs reinforcement, increase d";
const char* const kPunching = "Two way shear needs reinforcement, increase d";

// Each row sets some input boxes, runs Calc once on a fresh record and window, and then checks
// four things: the exact message list, the four output texts, the listed float fields and, when
// present, the bar counts.
struct RunCase {
  const char* name;
  // Pairs of box name and text, applied in order over the FakeWindow's default texts.
  std::vector<std::pair<const char*, const char*>> inputs;  // the rest are defaults
  std::vector<Message> messages;
  // The test expands an empty list to four empty strings. A row therefore cannot leave this out to
  // skip the check: {} asserts that all four boxes stayed empty.
  std::vector<std::string> outputs;  // {} when the run leaves the boxes empty
  // Only the fields the row lists are checked. The Defaults row lists every stage, and the other
  // rows list just the values their case turns on.
  std::vector<FloatField> fields;
  // Left empty, the counts go unchecked. SpacingOfLTooWide, for example, expects Bars{5, 48, 5,
  // 35} although its output boxes stay empty.
  std::optional<Bars> bars;  // stored even where the run stops after the layout
};

// Google Test uses this to print a parameter in a failure message. Printing only the name keeps a
// failing row readable instead of dumping the whole struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// The fixture holds no state. Each run builds its own window and record, so no row sees what
// another row stored.
class OneRun : public testing::TestWithParam<RunCase> {};

TEST_P(OneRun, MessagesOutputsAndRecord) {
  const RunCase& c = GetParam();
  FakeWindow window;
  // Overrides only the named boxes; every other box keeps the text FakeWindow starts with.
  for (const auto& [box, text] : c.inputs) window.boxes.at(box) = text;
  // A default-constructed record, so any stage that the run never reaches keeps its initial value.
  // This is what lets FirstRunStopsAtBarDiameter expect Pd and qt of 0.
  FootingDesign record;
  RunCalc(record, window);

  // The lists are compared whole, so order, kind and count all matter. An extra warning ahead of a
  // stop fails just as a missing one does.
  EXPECT_EQ(window.messages, c.messages);
  // Turns the table's {} into four empty strings, the texts the boxes hold when the run stops
  // before it writes them.
  const std::vector<std::string> outputs =
      c.outputs.empty() ? std::vector<std::string>(4) : c.outputs;
  EXPECT_EQ(window.Outputs(), outputs);
  ExpectFields(record, c.fields);
  // Bars are compared only where the row gives them.
  if (c.bars) ExpectBars(record, *c.bars);
}

const RunCase kRuns[] = {
    {"Defaults", {}, {}, {"13", "16", "17", "9"},
     {RECORD_FIELD(fck, 10), RECORD_FIELD(fyk, 300), RECORD_FIELD(Gamma_c, 1.4f),
      RECORD_FIELD(Gamma_s, 1.15f), RECORD_FIELD(Gamma_f, 1.5f), RECORD_FIELD(P, 500),
      RECORD_FIELD(qa, 200), RECORD_FIELD(hc, 110), RECORD_FIELD(B, 150), RECORD_FIELD(bc, 30),
      RECORD_FIELD(L, 200), RECORD_FIELD(lc, 40), RECORD_FIELD(h, 35), RECORD_FIELD(d, 30),
      RECORD_FIELD(fibmm, 10), RECORD_FIELD(filmm, 10),
      RECORD_FIELD(Pd, 750), RECORD_FIELD(fcd, 0.71428573f), RECORD_FIELD(fyd, 26.086958f),
      RECORD_FIELD(Af, 3), RECORD_FIELD(G, 26.25f), RECORD_FIELD(Pt, 526.25f),
      RECORD_FIELD(qt, 175.41667f),
      RECORD_FIELD(q, 166.66667f), RECORD_FIELD(qkNcm2, 0.016666668f), RECORD_FIELD(Mb, 6000.0005f),
      RECORD_FIELD(Ml, 8000.0005f), RECORD_FIELD(Mbd, 9000.001f), RECORD_FIELD(mib, 0.14000002f),
      RECORD_FIELD(wb, 0.15147188f), RECORD_FIELD(Asb, 9.953866f), RECORD_FIELD(Asmin, 3.9f),
      RECORD_FIELD(fibcm, 1), RECORD_FIELD(A1b, 0.7854f), RECORD_FIELD(Mld, 12000.001f),
      RECORD_FIELD(mil, 0.18666668f), RECORD_FIELD(wl, 0.20837721f), RECORD_FIELD(Asl, 13.693359f),
      RECORD_FIELD(filcm, 1), RECORD_FIELD(A1l, 0.7854f),
      RECORD_FIELD(lb, 30), RECORD_FIELD(Vb, 50.000004f), RECORD_FIELD(Vbd, 75.00001f),
      RECORD_FIELD(Rob, 0.02f), RECORD_FIELD(dmm, 300), RECORD_FIELD(K, 1.8164966f),
      RECORD_FIELD(VRbdc, 1901.8531f), RECORD_FIELD(Vmin, 812.9076f), RECORD_FIELD(ll, 50),
      RECORD_FIELD(Vl, 83.333336f), RECORD_FIELD(Vld, 125), RECORD_FIELD(Rol, 0.02f),
      RECORD_FIELD(VRldc, 1901.8531f), RECORD_FIELD(Ro, 0.02f), RECORD_FIELD(TauRd, 887.5315f),
      RECORD_FIELD(Ap, 0.78f), RECORD_FIELD(App, 0.9f), RECORD_FIELD(Pc, 350),
      RECORD_FIELD(Taud, 673.07697f)},
     Bars{13, 16, 17, 9}},

    // Bar diameters: 8 mm and 16 mm pass, the first failing test ends the run.
    {"BarB8Passes", {{"txtfibmm", "8"}}, {}, {"20", "10", "17", "9"}, {}, {}},
    {"BarB16WarnsAndGoesOn", {{"txtfibmm", "16"}}, {Error(kSbHigh)}, {"5", "48", "17", "9"},
     {RECORD_FIELD(A1b, 2.0106242f)}, Bars{5, 48, 17, 9}},
    {"BarB79", {{"txtfibmm", "7.9"}}, {Error("øb < 8 mm -> increase øb")}, {},
     {RECORD_FIELD(fibmm, 7.9f)}, {}},
    {"BarB161", {{"txtfibmm", "16.1"}}, {Error("øb > 16 mm -> decrease øb")}, {}, {}, {}},
    {"BarL8Passes", {{"txtfilmm", "8"}}, {}, {"13", "16", "27", "5"}, {}, {}},
    {"BarL16Passes", {{"txtfilmm", "16"}}, {}, {"13", "16", "7", "23"}, {}, {}},
    {"BarL79", {{"txtfilmm", "7.9"}}, {Error("øl < 8 mm -> increase øl")}, {}, {}, {}},
    {"BarL161", {{"txtfilmm", "16.1"}}, {Error("øl > 16 mm -> decrease øl")}, {}, {}, {}},
    {"FirstBarTestWins", {{"txtfibmm", "7"}, {"txtfilmm", "20"}},
     {Error("øb < 8 mm -> increase øb")}, {}, {RECORD_FIELD(Pd, 0)}, {}},
    {"ConversionBeforeBarTests", {{"txtfibmm", "20"}, {"txtP", ""}}, {Error(kFill)}, {}, {}, {}},
    {"BarTestsBeforeArithmetic", {{"txtfibmm", "20"}, {"txtB", "0"}},
     {Error("øb > 16 mm -> decrease øb")}, {}, {}, {}},

    // Soil pressure: qt equal to qa passes.
    {"SoilPressureEqualPasses", {{"txtP", "570"}, {"txth", "40"}}, {}, {"15", "14", "20", "7"},
     {RECORD_FIELD(Af, 3), RECORD_FIELD(G, 30), RECORD_FIELD(Pt, 600), RECORD_FIELD(qt, 200)}, {}},
    {"SoilPressureAbove", {{"txtP", "571"}, {"txth", "40"}}, {Plain(kSoil)}, {},
     {RECORD_FIELD(qt, 200.33333f), RECORD_FIELD(q, 0)}, Bars{0, 0, 0, 0}},
    {"SoilPressureQa175", {{"txtqakPa", "175"}}, {Plain(kSoil)}, {},
     {RECORD_FIELD(qt, 175.41667f)}, {}},
    {"SoilPressureQa176", {{"txtqakPa", "176"}}, {}, {"13", "16", "17", "9"}, {}, {}},
    {"ZeroSideDividesByZero", {{"txtB", "0"}}, {Error(kFill)}, {},
     {RECORD_FIELD(Pd, 750), RECORD_FIELD(fcd, 0.71428573f), RECORD_FIELD(fyd, 26.086958f),
      RECORD_FIELD(Af, 0), RECORD_FIELD(G, 0), RECORD_FIELD(Pt, 500), RECORD_FIELD(qt, 0)}, {}},

    // Conversion errors.
    {"Letters", {{"txtL", "abc"}}, {Error(kFill)}, {},
     {RECORD_FIELD(B, 150), RECORD_FIELD(L, 0)}, {}},
    {"BeyondFloatRange", {{"txtqakPa", "1000000000000000000000000000000000000000"}},
     {Error(kFill)}, {}, {RECORD_FIELD(filmm, 10), RECORD_FIELD(qa, 0)}, {}},

    // Flexure and bar layout.
    {"SpacingTieToEvenAlongL", {{"txtL", "208"}}, {}, {"13", "16", "19", "8"}, {}, {}},
    {"SpacingTieToEvenAlongB", {{"txtB", "146"}}, {}, {"12", "17", "17", "8"}, {}, {}},
    {"SpacingTieAtLowerLimit", {{"txtL", "100"}, {"txtP", "768"}, {"txtqakPa", "1000"}},
     {Error(kSbLow)}, {"21", "4", "7", "23"}, {}, {}},
    {"BothMinimumAreas", {{"txtd", "80"}}, {}, {"13", "16", "13", "12"},
     {RECORD_FIELD(Asmin, 10.4f), RECORD_FIELD(Asb, 10.4f), RECORD_FIELD(Asl, 10.4f)}, {}},
    {"MinimumAreaOfLLeavesAsb", {{"txtL", "90"}, {"txtd", "40"}, {"txtqakPa", "400"}}, {},
     {"9", "10", "7", "23"},
     {RECORD_FIELD(Asb, 7.195452f), RECORD_FIELD(Asmin, 5.2f), RECORD_FIELD(Asl, 5.2f)}, {}},
    {"RelativeMomentLimitB", {{"txtd", "15"}}, {Error(kNoSingly)}, {},
     {RECORD_FIELD(mib, 0.56000006f), RECORD_FIELD(wb, 0)}, {}},
    {"RelativeMomentEqualLimitGoesOn", {{"txtqakPa", "400"}, {"txtP", "991.07141"}},
     {Error(kSlLow)}, {},
     {RECORD_FIELD(mil, 0.37f), RECORD_FIELD(wl, 0.49009806f), RECORD_FIELD(Asl, 32.206444f)},
     Bars{28, 7, 41, 4}},
    {"RelativeMomentAboveLimitL", {{"txtqakPa", "400"}, {"txtP", "991.07153"}},
     {Error(kNoSingly)}, {}, {RECORD_FIELD(mil, 0.37000003f), RECORD_FIELD(wl, 0)}, {}},
    {"SpacingOfLTooWide", {{"txtP", "150"}}, {Error(kSbHigh), Error(kSlHigh)}, {}, {},
     Bars{5, 48, 5, 35}},
    {"SpacingOfLTooNarrow", {{"txtB", "64"}, {"txtP", "372"}, {"txtqakPa", "400"}},
     {Error(kSbHigh), Error(kSlLow)}, {}, {}, Bars{5, 48, 13, 4}},
    {"LightLoad", {{"txtP", "20"}}, {Error(kSbHigh), Error(kSlHigh)}, {}, {}, {}},
    {"OneBarAlongL", {{"txtP", "20"}, {"txtL", "50"}, {"txtd", "8"}},
     {Error(kSbHigh), Error(kFill)}, {}, {}, {}},
    {"OneBarAlongB", {{"txtP", "50"}, {"txtd", "20"}, {"txtfibmm", "16"}}, {Error(kFill)}, {},
     {RECORD_FIELD(Asb, 2.6f), RECORD_FIELD(Asmin, 2.6f)}, Bars{1, 0, 0, 0}},
    {"ZeroBars", {{"txtP", "10"}, {"txtd", "7"}, {"txtfibmm", "16"}, {"txtfilmm", "8"}},
     {Error(kSbLow), Error(kSlHigh)}, {}, {RECORD_FIELD(Asb, 0.91f), RECORD_FIELD(Asmin, 0.91f)},
     Bars{0, -190, 2, 140}},
    {"ZeroBarsThenOneBar", {{"txtP", "10"}, {"txtd", "7"}, {"txtfibmm", "16"}},
     {Error(kSbLow), Error(kFill)}, {}, {}, Bars{0, -190, 1, 0}},
    {"ZeroBarsAreAResult", {{"txtP", "20"}, {"txtB", "50"}, {"txtd", "5"}, {"txtfibmm", "16"}},
     {Error(kSbLow)}, {"0", "-190", "4", "13"}, {}, {}},
    {"SpacingBeyondInt16", {{"txtL", "400000"}}, {Error(kFill)}, {}, {}, Bars{13, 0, 0, 0}},
    {"ZeroEffectiveDepth", {{"txtd", "0"}}, {Error(kFill)}, {},
     {RECORD_FIELD(q, 166.66667f), RECORD_FIELD(Mb, 6000.0005f), RECORD_FIELD(Mbd, 9000.001f),
      RECORD_FIELD(mib, 0)}, {}},

    // Shear and punching.
    {"Punching", {{"txtd", "25"}}, {Error(kPunching)}, {},
     {RECORD_FIELD(Vbd, 87.5f), RECORD_FIELD(Vld, 137.5f), RECORD_FIELD(VRbdc, 1652.8713f),
      RECORD_FIELD(VRldc, 1652.8713f), RECORD_FIELD(TauRd, 925.608f), RECORD_FIELD(Ap, 0.6f),
      RECORD_FIELD(App, 0.72f), RECORD_FIELD(Pc, 380), RECORD_FIELD(Taud, 949.99994f)}, {}},
    {"OneWayShearB",
     {{"txtB", "40"}, {"txtL", "15"}, {"txtbc", "15"}, {"txtlc", "5"}, {"txtd", "5"},
      {"txtP", "200"}, {"txtqakPa", "5000"}, {"txtfibmm", "16"}, {"txtfilmm", "8"}},
     {Error(kShearB)}, {},
     {RECORD_FIELD(dmm, 50), RECORD_FIELD(K, 2), RECORD_FIELD(lb, 7.5f), RECORD_FIELD(Vb, 250),
      RECORD_FIELD(Vbd, 375), RECORD_FIELD(VRbdc, 348.99655f), RECORD_FIELD(Vmin, 156.52477f),
      RECORD_FIELD(ll, 0), RECORD_FIELD(Taud, 0)}, {}},
    {"OneWayShearL",
     {{"txtB", "15"}, {"txtL", "40"}, {"txtbc", "5"}, {"txtlc", "15"}, {"txtd", "5"},
      {"txtP", "200"}, {"txtqakPa", "5000"}, {"txtfibmm", "8"}, {"txtfilmm", "16"}},
     {Error(kShearL)}, {},
     {RECORD_FIELD(lb, 0), RECORD_FIELD(Vbd, 0), RECORD_FIELD(ll, 7.5f), RECORD_FIELD(Vl, 250),
      RECORD_FIELD(Vld, 375), RECORD_FIELD(VRldc, 348.99655f)}, {}},
    {"SizeFactorCapped", {{"txtP", "200"}, {"txtd", "15"}}, {}, {"11", "19", "15", "10"},
     {RECORD_FIELD(dmm, 150), RECORD_FIELD(K, 2), RECORD_FIELD(VRbdc, 1046.9896f),
      RECORD_FIELD(VRldc, 1046.9896f), RECORD_FIELD(Vmin, 469.57428f),
      RECORD_FIELD(TauRd, 977.1903f), RECORD_FIELD(Ap, 0.3f), RECORD_FIELD(App, 0.42f),
      RECORD_FIELD(Pc, 172), RECORD_FIELD(Taud, 859.99994f)}, {}},
    {"SizeFactorExactlyTwo", {{"txtP", "300"}, {"txtd", "20"}}, {}, {"12", "17", "16", "9"},
     {RECORD_FIELD(dmm, 200), RECORD_FIELD(K, 2)}, {}},
    {"RatioAboveBoundUnchanged",
     {{"txtfckMPa", "35"}, {"txtB", "300"}, {"txtd", "15"}, {"txtP", "300"}, {"txtfilmm", "12"}},
     {}, {"41", "5", "14", "22"},
     {RECORD_FIELD(Rob, 0.021701423f), RECORD_FIELD(VRbdc, 1633.495f), RECORD_FIELD(Rol, 0.02f),
      RECORD_FIELD(VRldc, 1589.6387f), RECORD_FIELD(Ro, 0.020833349f),
      RECORD_FIELD(TauRd, 1503.9897f), RECORD_FIELD(Taud, 1395)}, {}},
    {"ResistanceRaisedToVmin", {{"txtGmc", "4"}, {"txtd", "40"}}, {}, {"10", "21", "14", "11"},
     {RECORD_FIELD(K, 1.7071068f), RECORD_FIELD(Vmin, 987.45905f), RECORD_FIELD(VRbdc, 987.45905f),
      RECORD_FIELD(VRldc, 987.45905f)}, {}},
    {"NegativeForcesPass", {{"txtd", "75"}, {"txtP", "2000"}, {"txtqakPa", "1000"}}, {},
     {"20", "10", "27", "5"},
     {RECORD_FIELD(lb, -15), RECORD_FIELD(Vb, -100.00001f), RECORD_FIELD(Vbd, -150.00002f),
      RECORD_FIELD(App, 3.42f), RECORD_FIELD(Pc, -280.00012f), RECORD_FIELD(Taud, -127.27278f)},
     {}},
    {"WarningThenShearStop",
     {{"txtB", "100"}, {"txtL", "16"}, {"txtbc", "40"}, {"txtlc", "30"}, {"txtd", "15"},
      {"txtP", "800"}, {"txtqakPa", "10000"}, {"txtfibmm", "8"}, {"txtfilmm", "8"}},
     {Error(kSbLow), Error(kShearB)}, {},
     {RECORD_FIELD(Vbd, 1125), RECORD_FIELD(VRbdc, 1046.9896f)}, {}},
    {"NegativeStrength", {{"txtfckMPa", "-10"}}, {Error(kFill)}, {}, {}, {}},

    // Record stages of a first run.
    {"FirstRunStopsAtBarDiameter", {{"txtfibmm", "20"}}, {Error("øb > 16 mm -> decrease øb")}, {},
     {RECORD_FIELD(fibmm, 20), RECORD_FIELD(P, 500), RECORD_FIELD(Pd, 0), RECORD_FIELD(qt, 0)},
     Bars{0, 0, 0, 0}},
    {"WarnThenStopAtSl",
     {{"txtB", "100"}, {"txtL", "250"}, {"txtP", "200"}, {"txtd", "20"}, {"txtfibmm", "8"},
      {"txtfilmm", "8"}},
     {Error(kSbHigh), Error(kSlLow)}, {}, {}, Bars{6, 48, 23, 4}},
    {"BothAreasRaised",
     {{"txtB", "100"}, {"txtL", "100"}, {"txtP", "100"}, {"txtd", "20"}, {"txtfibmm", "8"},
      {"txtfilmm", "8"}},
     {}, {"5", "22", "5", "22"}, {RECORD_FIELD(Asb, 2.6f), RECORD_FIELD(Asl, 2.6f)}, {}},
};

// The name lambda turns each row's name into its test name. Google Test requires these names to be
// unique and to use only letters, digits and underscores, which every name in kRuns does.
INSTANTIATE_TEST_SUITE_P(DesignExamples, OneRun, testing::ValuesIn(kRuns),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zavok::test
