// The windows' sizes and positions are laid down in twips, 1/1440 inch;
// at 96 dots per inch a pixel is 15 twips, and every tabled value is a
// whole number of pixels.
#pragma once

namespace zavok {

constexpr int Px(int twips) { return twips / 15; }

}  // namespace zavok
