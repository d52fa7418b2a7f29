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

Message Error(const char* text) { return {MessageKind::Error, text}; }
Message Plain(const char* text) { return {MessageKind::Plain, text}; }

const char* const kFill = "Fill all text boxes";
const char* const kNoSingly = "No singly reinforcement, increase d";
const char* const kSbHigh = "sb > 25 cm, decrease øb";
const char* const kSbLow = "sb < 5 cm, increase øb";
const char* const kSlHigh = "sl > 25 cm, decrease øl";
const char* const kSlLow = "sl < 5 cm, increase øl";
const char* const kSoil = "q > qa -> increase B and/or L";
const char* const kShearB = "One way shear in B direction needs reinforcement, increase d";
const char* const kShearL = "One way shear in L direction needs reinforcement, increase d";
const char* const kPunching = "Two way shear needs reinforcement, increase d";

struct RunCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> inputs;  // the rest are defaults
  std::vector<Message> messages;
  std::vector<std::string> outputs;  // {} when the run leaves the boxes empty
  std::vector<FloatField> fields;
  std::optional<Bars> bars;  // stored even where the run stops after the layout
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class OneRun : public testing::TestWithParam<RunCase> {};

TEST_P(OneRun, MessagesOutputsAndRecord) {
  const RunCase& c = GetParam();
  FakeWindow window;
  for (const auto& [box, text] : c.inputs) window.boxes.at(box) = text;
  FootingDesign record;
  RunCalc(record, window);

  EXPECT_EQ(window.messages, c.messages);
  const std::vector<std::string> outputs =
      c.outputs.empty() ? std::vector<std::string>(4) : c.outputs;
  EXPECT_EQ(window.Outputs(), outputs);
  ExpectFields(record, c.fields);
  if (c.bars) ExpectBars(record, *c.bars);
}

const RunCase kRuns[] = {
    {"Defaults", {}, {}, {"13", "16", "17", "9"},
     {F(fck, 10), F(fyk, 300), F(Gamma_c, 1.4f), F(Gamma_s, 1.15f), F(Gamma_f, 1.5f), F(P, 500),
      F(qa, 200), F(hc, 110), F(B, 150), F(bc, 30), F(L, 200), F(lc, 40), F(h, 35), F(d, 30),
      F(fibmm, 10), F(filmm, 10),
      F(Pd, 750), F(fcd, 0.71428573f), F(fyd, 26.086958f), F(Af, 3), F(G, 26.25f),
      F(Pt, 526.25f), F(qt, 175.41667f),
      F(q, 166.66667f), F(qkNcm2, 0.016666668f), F(Mb, 6000.0005f), F(Ml, 8000.0005f),
      F(Mbd, 9000.001f), F(mib, 0.14000002f), F(wb, 0.15147188f), F(Asb, 9.953866f),
      F(Asmin, 3.9f), F(fibcm, 1), F(A1b, 0.7854f), F(Mld, 12000.001f), F(mil, 0.18666668f),
      F(wl, 0.20837721f), F(Asl, 13.693359f), F(filcm, 1), F(A1l, 0.7854f),
      F(lb, 30), F(Vb, 50.000004f), F(Vbd, 75.00001f), F(Rob, 0.02f), F(dmm, 300),
      F(K, 1.8164966f), F(VRbdc, 1901.8531f), F(Vmin, 812.9076f), F(ll, 50), F(Vl, 83.333336f),
      F(Vld, 125), F(Rol, 0.02f), F(VRldc, 1901.8531f), F(Ro, 0.02f), F(TauRd, 887.5315f),
      F(Ap, 0.78f), F(App, 0.9f), F(Pc, 350), F(Taud, 673.07697f)},
     Bars{13, 16, 17, 9}},

    // Bar diameters: 8 mm and 16 mm pass, the first failing test ends the run.
    {"BarB8Passes", {{"txtfibmm", "8"}}, {}, {"20", "10", "17", "9"}, {}, {}},
    {"BarB16WarnsAndGoesOn", {{"txtfibmm", "16"}}, {Error(kSbHigh)}, {"5", "48", "17", "9"},
     {F(A1b, 2.0106242f)}, Bars{5, 48, 17, 9}},
    {"BarB79", {{"txtfibmm", "7.9"}}, {Error("øb < 8 mm -> increase øb")}, {}, {F(fibmm, 7.9f)}, {}},
    {"BarB161", {{"txtfibmm", "16.1"}}, {Error("øb > 16 mm -> decrease øb")}, {}, {}, {}},
    {"BarL8Passes", {{"txtfilmm", "8"}}, {}, {"13", "16", "27", "5"}, {}, {}},
    {"BarL16Passes", {{"txtfilmm", "16"}}, {}, {"13", "16", "7", "23"}, {}, {}},
    {"BarL79", {{"txtfilmm", "7.9"}}, {Error("øl < 8 mm -> increase øl")}, {}, {}, {}},
    {"BarL161", {{"txtfilmm", "16.1"}}, {Error("øl > 16 mm -> decrease øl")}, {}, {}, {}},
    {"FirstBarTestWins", {{"txtfibmm", "7"}, {"txtfilmm", "20"}},
     {Error("øb < 8 mm -> increase øb")}, {}, {F(Pd, 0)}, {}},
    {"ConversionBeforeBarTests", {{"txtfibmm", "20"}, {"txtP", ""}}, {Error(kFill)}, {}, {}, {}},
    {"BarTestsBeforeArithmetic", {{"txtfibmm", "20"}, {"txtB", "0"}},
     {Error("øb > 16 mm -> decrease øb")}, {}, {}, {}},

    // Soil pressure: qt equal to qa passes.
    {"SoilPressureEqualPasses", {{"txtP", "570"}, {"txth", "40"}}, {}, {"15", "14", "20", "7"},
     {F(Af, 3), F(G, 30), F(Pt, 600), F(qt, 200)}, {}},
    {"SoilPressureAbove", {{"txtP", "571"}, {"txth", "40"}}, {Plain(kSoil)}, {},
     {F(qt, 200.33333f), F(q, 0)}, Bars{0, 0, 0, 0}},
    {"SoilPressureQa175", {{"txtqakPa", "175"}}, {Plain(kSoil)}, {}, {F(qt, 175.41667f)}, {}},
    {"SoilPressureQa176", {{"txtqakPa", "176"}}, {}, {"13", "16", "17", "9"}, {}, {}},
    {"ZeroSideDividesByZero", {{"txtB", "0"}}, {Error(kFill)}, {},
     {F(Pd, 750), F(fcd, 0.71428573f), F(fyd, 26.086958f), F(Af, 0), F(G, 0), F(Pt, 500),
      F(qt, 0)}, {}},

    // Conversion errors.
    {"Letters", {{"txtL", "abc"}}, {Error(kFill)}, {}, {F(B, 150), F(L, 0)}, {}},
    {"BeyondFloatRange", {{"txtqakPa", "1000000000000000000000000000000000000000"}},
     {Error(kFill)}, {}, {F(filmm, 10), F(qa, 0)}, {}},

    // Flexure and bar layout.
    {"SpacingTieToEvenAlongL", {{"txtL", "208"}}, {}, {"13", "16", "19", "8"}, {}, {}},
    {"SpacingTieToEvenAlongB", {{"txtB", "146"}}, {}, {"12", "17", "17", "8"}, {}, {}},
    {"SpacingTieAtLowerLimit", {{"txtL", "100"}, {"txtP", "768"}, {"txtqakPa", "1000"}},
     {Error(kSbLow)}, {"21", "4", "7", "23"}, {}, {}},
    {"BothMinimumAreas", {{"txtd", "80"}}, {}, {"13", "16", "13", "12"},
     {F(Asmin, 10.4f), F(Asb, 10.4f), F(Asl, 10.4f)}, {}},
    {"MinimumAreaOfLLeavesAsb", {{"txtL", "90"}, {"txtd", "40"}, {"txtqakPa", "400"}}, {},
     {"9", "10", "7", "23"}, {F(Asb, 7.195452f), F(Asmin, 5.2f), F(Asl, 5.2f)}, {}},
    {"RelativeMomentLimitB", {{"txtd", "15"}}, {Error(kNoSingly)}, {},
     {F(mib, 0.56000006f), F(wb, 0)}, {}},
    {"RelativeMomentEqualLimitGoesOn", {{"txtqakPa", "400"}, {"txtP", "991.07141"}},
     {Error(kSlLow)}, {},
     {F(mil, 0.37f), F(wl, 0.49009806f), F(Asl, 32.206444f)}, Bars{28, 7, 41, 4}},
    {"RelativeMomentAboveLimitL", {{"txtqakPa", "400"}, {"txtP", "991.07153"}},
     {Error(kNoSingly)}, {}, {F(mil, 0.37000003f), F(wl, 0)}, {}},
    {"SpacingOfLTooWide", {{"txtP", "150"}}, {Error(kSbHigh), Error(kSlHigh)}, {}, {},
     Bars{5, 48, 5, 35}},
    {"SpacingOfLTooNarrow", {{"txtB", "64"}, {"txtP", "372"}, {"txtqakPa", "400"}},
     {Error(kSbHigh), Error(kSlLow)}, {}, {}, Bars{5, 48, 13, 4}},
    {"LightLoad", {{"txtP", "20"}}, {Error(kSbHigh), Error(kSlHigh)}, {}, {}, {}},
    {"OneBarAlongL", {{"txtP", "20"}, {"txtL", "50"}, {"txtd", "8"}},
     {Error(kSbHigh), Error(kFill)}, {}, {}, {}},
    {"OneBarAlongB", {{"txtP", "50"}, {"txtd", "20"}, {"txtfibmm", "16"}}, {Error(kFill)}, {},
     {F(Asb, 2.6f), F(Asmin, 2.6f)}, Bars{1, 0, 0, 0}},
    {"ZeroBars", {{"txtP", "10"}, {"txtd", "7"}, {"txtfibmm", "16"}, {"txtfilmm", "8"}},
     {Error(kSbLow), Error(kSlHigh)}, {}, {F(Asb, 0.91f), F(Asmin, 0.91f)},
     Bars{0, -190, 2, 140}},
    {"ZeroBarsThenOneBar", {{"txtP", "10"}, {"txtd", "7"}, {"txtfibmm", "16"}},
     {Error(kSbLow), Error(kFill)}, {}, {}, Bars{0, -190, 1, 0}},
    {"ZeroBarsAreAResult", {{"txtP", "20"}, {"txtB", "50"}, {"txtd", "5"}, {"txtfibmm", "16"}},
     {Error(kSbLow)}, {"0", "-190", "4", "13"}, {}, {}},
    {"SpacingBeyondInt16", {{"txtL", "400000"}}, {Error(kFill)}, {}, {}, Bars{13, 0, 0, 0}},
    {"ZeroEffectiveDepth", {{"txtd", "0"}}, {Error(kFill)}, {},
     {F(q, 166.66667f), F(Mb, 6000.0005f), F(Mbd, 9000.001f), F(mib, 0)}, {}},

    // Shear and punching.
    {"Punching", {{"txtd", "25"}}, {Error(kPunching)}, {},
     {F(Vbd, 87.5f), F(Vld, 137.5f), F(VRbdc, 1652.8713f), F(VRldc, 1652.8713f),
      F(TauRd, 925.608f), F(Ap, 0.6f), F(App, 0.72f), F(Pc, 380), F(Taud, 949.99994f)}, {}},
    {"OneWayShearB",
     {{"txtB", "40"}, {"txtL", "15"}, {"txtbc", "15"}, {"txtlc", "5"}, {"txtd", "5"},
      {"txtP", "200"}, {"txtqakPa", "5000"}, {"txtfibmm", "16"}, {"txtfilmm", "8"}},
     {Error(kShearB)}, {},
     {F(dmm, 50), F(K, 2), F(lb, 7.5f), F(Vb, 250), F(Vbd, 375), F(VRbdc, 348.99655f),
      F(Vmin, 156.52477f), F(ll, 0), F(Taud, 0)}, {}},
    {"OneWayShearL",
     {{"txtB", "15"}, {"txtL", "40"}, {"txtbc", "5"}, {"txtlc", "15"}, {"txtd", "5"},
      {"txtP", "200"}, {"txtqakPa", "5000"}, {"txtfibmm", "8"}, {"txtfilmm", "16"}},
     {Error(kShearL)}, {},
     {F(lb, 0), F(Vbd, 0), F(ll, 7.5f), F(Vl, 250), F(Vld, 375), F(VRldc, 348.99655f)}, {}},
    {"SizeFactorCapped", {{"txtP", "200"}, {"txtd", "15"}}, {}, {"11", "19", "15", "10"},
     {F(dmm, 150), F(K, 2), F(VRbdc, 1046.9896f), F(VRldc, 1046.9896f), F(Vmin, 469.57428f),
      F(TauRd, 977.1903f), F(Ap, 0.3f), F(App, 0.42f), F(Pc, 172), F(Taud, 859.99994f)}, {}},
    {"SizeFactorExactlyTwo", {{"txtP", "300"}, {"txtd", "20"}}, {}, {"12", "17", "16", "9"},
     {F(dmm, 200), F(K, 2)}, {}},
    {"RatioAboveBoundUnchanged",
     {{"txtfckMPa", "35"}, {"txtB", "300"}, {"txtd", "15"}, {"txtP", "300"}, {"txtfilmm", "12"}},
     {}, {"41", "5", "14", "22"},
     {F(Rob, 0.021701423f), F(VRbdc, 1633.495f), F(Rol, 0.02f), F(VRldc, 1589.6387f),
      F(Ro, 0.020833349f), F(TauRd, 1503.9897f), F(Taud, 1395)}, {}},
    {"ResistanceRaisedToVmin", {{"txtGmc", "4"}, {"txtd", "40"}}, {}, {"10", "21", "14", "11"},
     {F(K, 1.7071068f), F(Vmin, 987.45905f), F(VRbdc, 987.45905f), F(VRldc, 987.45905f)}, {}},
    {"NegativeForcesPass", {{"txtd", "75"}, {"txtP", "2000"}, {"txtqakPa", "1000"}}, {},
     {"20", "10", "27", "5"},
     {F(lb, -15), F(Vb, -100.00001f), F(Vbd, -150.00002f), F(App, 3.42f), F(Pc, -280.00012f),
      F(Taud, -127.27278f)}, {}},
    {"WarningThenShearStop",
     {{"txtB", "100"}, {"txtL", "16"}, {"txtbc", "40"}, {"txtlc", "30"}, {"txtd", "15"},
      {"txtP", "800"}, {"txtqakPa", "10000"}, {"txtfibmm", "8"}, {"txtfilmm", "8"}},
     {Error(kSbLow), Error(kShearB)}, {}, {F(Vbd, 1125), F(VRbdc, 1046.9896f)}, {}},
    {"NegativeStrength", {{"txtfckMPa", "-10"}}, {Error(kFill)}, {}, {}, {}},

    // Record stages of a first run.
    {"FirstRunStopsAtBarDiameter", {{"txtfibmm", "20"}}, {Error("øb > 16 mm -> decrease øb")}, {},
     {F(fibmm, 20), F(P, 500), F(Pd, 0), F(qt, 0)}, Bars{0, 0, 0, 0}},
    {"WarnThenStopAtSl",
     {{"txtB", "100"}, {"txtL", "250"}, {"txtP", "200"}, {"txtd", "20"}, {"txtfibmm", "8"},
      {"txtfilmm", "8"}},
     {Error(kSbHigh), Error(kSlLow)}, {}, {}, Bars{6, 48, 23, 4}},
    {"BothAreasRaised",
     {{"txtB", "100"}, {"txtL", "100"}, {"txtP", "100"}, {"txtd", "20"}, {"txtfibmm", "8"},
      {"txtfilmm", "8"}},
     {}, {"5", "22", "5", "22"}, {F(Asb, 2.6f), F(Asl, 2.6f)}, {}},
};

INSTANTIATE_TEST_SUITE_P(DesignExamples, OneRun, testing::ValuesIn(kRuns),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zavok::test
