// The record across runs: a run that stops keeps what it stored before the
// stop and leaves every later field as the last run that reached it.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "RecordFields.h"
#include "RunCalc.h"

namespace zavok::test {
namespace {

// 59 floats and 4 int16 with no padding, so records compare byte for byte
// (which also tells -0 from 0).
static_assert(sizeof(FootingDesign) == 59 * sizeof(float) + 4 * sizeof(std::int16_t));
bool SameBytes(const FootingDesign& a, const FootingDesign& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A default run first, then the run under test on the same record and window.
class AfterDefaultRun : public testing::Test {
 protected:
  void SetUp() override {
    RunCalc(record, window);
    before = record;
    window.messages.clear();
    for (const char* box : {"txtNb", "txtsb", "txtNl", "txtsl"}) window.boxes.at(box) = "kept";
  }
  void Run(std::initializer_list<std::pair<const char*, const char*>> texts) {
    window.With(texts);
    RunCalc(record, window);
  }
  // Every field but the listed ones still holds the default run's value.
  void ExpectUnchangedBut(std::vector<float FootingDesign::*> changed) {
    FootingDesign expected = before;
    for (auto field : changed) expected.*field = record.*field;
    EXPECT_TRUE(SameBytes(record, expected));
  }

  FootingDesign record;
  FootingDesign before;
  FakeWindow window;
};

TEST_F(AfterDefaultRun, SoilPressureStopKeepsTheLaterStages) {
  Run({{"txtB", "100"}, {"txtL", "100"}});
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Plain,
                                                    "q > qa -> increase B and/or L"}}));
  ExpectFields(record, {RECORD_FIELD(B, 100), RECORD_FIELD(L, 100), RECORD_FIELD(Pd, 750),
                        RECORD_FIELD(fcd, 0.71428573f), RECORD_FIELD(fyd, 26.086958f),
                        RECORD_FIELD(Af, 1), RECORD_FIELD(G, 8.75f), RECORD_FIELD(Pt, 508.75f),
                        RECORD_FIELD(qt, 508.75f)});
  using FD = FootingDesign;
  ExpectUnchangedBut({&FD::B, &FD::L, &FD::Af, &FD::G, &FD::Pt, &FD::qt});
  EXPECT_EQ(window.Outputs(), std::vector<std::string>(4, "kept"));
}

TEST_F(AfterDefaultRun, ConversionErrorStopsAtItsOwnBoxInReadOrder) {
  // d is the twelfth box read: the eleven before it are stored, d and the
  // four after it (øb, øl, qa, P) keep their values, nothing is computed.
  Run({{"txtB", "300"}, {"txtd", ""}, {"txtfibmm", "12"}, {"txtqakPa", "300"}, {"txtP", "600"}});
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Error, "Fill all text boxes"}}));
  ExpectFields(record, {RECORD_FIELD(B, 300), RECORD_FIELD(d, 30), RECORD_FIELD(fibmm, 10),
                        RECORD_FIELD(qa, 200), RECORD_FIELD(P, 500)});
  ExpectUnchangedBut({&FootingDesign::B});
}

TEST_F(AfterDefaultRun, EmptyLastBoxStoresTheFifteenBefore) {
  Run({{"txthc", "120"}, {"txtP", ""}});
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Error, "Fill all text boxes"}}));
  ExpectUnchangedBut({&FootingDesign::hc});
  EXPECT_FLOAT_EQ(record.hc, 120);
  EXPECT_EQ(window.Outputs(), std::vector<std::string>(4, "kept"));
}

TEST_F(AfterDefaultRun, ErrorInSpacingKeepsFreshCountAndOldSpacing) {
  Run({{"txtB", "100"}, {"txtL", "100"}, {"txtP", "100"}, {"txtd", "20"}, {"txtfibmm", "16"},
       {"txtfilmm", "8"}});
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Error, "Fill all text boxes"}}));
  ExpectBars(record, {1, 16, 17, 9});
  ExpectFields(record, {RECORD_FIELD(filmm, 8), RECORD_FIELD(filcm, 1), RECORD_FIELD(wl, before.wl),
                        RECORD_FIELD(Mld, before.Mld)});
}

TEST_F(AfterDefaultRun, SameTextsGiveTheSameRecord) {
  Run({{"txtd", "25"}});  // stops at punching
  Run({{"txtd", "30"}});
  EXPECT_TRUE(SameBytes(record, before));
  EXPECT_EQ(window.Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
}

TEST(FirstRun, StopAtBarDiameterLeavesEverythingElseZero) {
  FakeWindow window;
  window.With({{"txtfibmm", "20"}});
  FootingDesign record;
  RunCalc(record, window);
  FootingDesign expected;
  expected.fck = 10, expected.fyk = 300, expected.Gamma_c = 1.4f, expected.Gamma_s = 1.15f;
  expected.Gamma_f = 1.5f, expected.hc = 110, expected.bc = 30, expected.lc = 40;
  expected.B = 150, expected.L = 200, expected.h = 35, expected.d = 30;
  expected.fibmm = 20, expected.filmm = 10, expected.qa = 200, expected.P = 500;
  EXPECT_TRUE(SameBytes(record, expected));
}

}  // namespace
}  // namespace zavok::test
