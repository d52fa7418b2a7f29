// Under a locale whose decimal separator is a comma, the window reads the
// inputs with it, and the fixed material texts with their point still read;
// a point that reads like digit grouping is refused.

#include "WindowTest.h"

namespace zavok::test {
namespace {

using CommaLocale = WindowTest;

TEST_F(CommaLocale, InputsAreReadWithTheLocalesSeparator) {
  ASSERT_EQ(QLocale::system().decimalPoint(), ",");
  EXPECT_EQ(window.DecimalSeparator(), ',');
  Box("txtGmf")->setText("1,5");
  Box("txtd")->setText("30,0");
  Choose("mnuCalc");
  EXPECT_EQ(messages, std::vector<Message>{});
  EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
}

// A German user writes fifteen hundred as "1.500": that is refused, not
// read as 1.5, while a decimal with either mark still reads.
TEST_F(CommaLocale, APointThatReadsLikeDigitGroupingIsRefused) {
  Box("txtP")->setText("1.500");
  Choose("mnuCalc");
  EXPECT_EQ(messages, (std::vector<Message>{{MessageKind::Error, "Fill all text boxes"}}));
  EXPECT_EQ(Outputs(), std::vector<std::string>(4));

  for (const char* gamma : {"1,5", "1.5"}) {
    messages.clear();
    record.Gamma_f = 0;
    Box("txtP")->setText("500");
    Box("txtGmf")->setText(gamma);
    Choose("mnuCalc");
    EXPECT_EQ(messages, std::vector<Message>{}) << gamma;
    EXPECT_EQ(record.Gamma_f, 1.5f) << gamma;
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"})) << gamma;
  }
}

}  // namespace
}  // namespace zavok::test
