// Under a locale whose decimal separator is a comma, the window reads the
// inputs with it, and the fixed material texts with their point still read.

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

}  // namespace
}  // namespace zavok::test
