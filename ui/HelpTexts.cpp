/*
 * Holds the fixed lines of the Help and About texts, and joins each list into a single string
 * through Lines.
 */
#include "HelpTexts.h"

#include <initializer_list>

namespace zavok {
namespace {

// The separator is empty for the first line and a line feed for every later one, so {"a", "b"}
// gives "a\nb" and an empty list gives an empty string.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  const char* separator = "";
  for (const char* line : lines) {
    text += separator;
    text += line;
    separator = "\n";
  }
  return text;
}

}  // namespace

// The last line is joined to ZAVOK_SUPPORT_ADDRESS by string-literal concatenation at compile
// time, so that macro must expand to a string literal.
std::string HelpText() {
  return Lines({
      "Fill textboxes as indicated",
      "See notations with mouse over labels",
      "Use decimal separator of your system",
      "Use TAB to jump textboxes",
      "Click Calc to start calculations",
      "Click File Print Memory to print the calculus memorial",
      "Click File Print Lisp File to print a text file to draw the footing",
      "Click Exit to close the program",
      "Open your CAD software with Autolisp tool",
      "Open the ZAVOK-PrintL.txt file",
      "Follow the instructions",
      "Start with our example",
      "Write us for help: " ZAVOK_SUPPORT_ADDRESS,
  });
}

std::string AboutText() {
  // The scope of the design model as stated to the user; the limits that
  // the design run really tests are those of its own checks.
  return Lines({
      "Program ZAVOK",
      "Constant depth h",
      "Only axial force P",
      "Calculus by Eurocode 2",
      "fck <= 35 MPa",
      "Singly reinforced beam in flexural calculus",
      "No shear reinforcement for one-way or two-way calculus",
      "Reinforcement spacement 5 cm < s < 25 cm",
      "Reinforcement bars dameter 8 mm <= ø <= 16 mm",
      "Uniform soil pressure",
      "Revision 0 of 11/05/2025",
  });
}

}  // namespace zavok
