// The fixed texts of Help > Help and Help > About: lines joined by one line
// feed, with no carriage return and nothing after the last line. The same in
// every locale.
#pragma once

#include <string>

namespace zavok {

// A short guide from the input boxes to the CAD drawing, ending with the
// support address that the build sets (ZAVOK_SUPPORT_ADDRESS).
std::string HelpText();

// The program's name, the scope of its design model and its revision.
std::string AboutText();

}  // namespace zavok
