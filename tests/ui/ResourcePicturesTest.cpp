// The committed pictures have the sizes and colour formats that the windows
// are laid out for: a 16-colour icon with no transparent pixel and three
// 24-bit pictures with no alpha. Read from the PNG headers themselves, since
// a decoded image no longer tells a 24-bit file from a 32-bit one.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace zavok::test {
namespace {

// PNG colour types.
constexpr int kTrueColour = 2;  // RGB, no alpha
constexpr int kIndexed = 3;     // palette

struct PngFacts {
  std::uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  std::size_t paletteEntries = 0;
  bool transparency = false;  // a tRNS chunk
};

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes.at(at)} << 24 | std::uint32_t{bytes.at(at + 1)} << 16 |
         std::uint32_t{bytes.at(at + 2)} << 8 | std::uint32_t{bytes.at(at + 3)};
}

PngFacts ReadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  PngFacts facts;
  // Chunks follow the 8-byte signature: length, type, data, CRC.
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    const std::string type(&bytes[at + 4], &bytes[at + 8]);
    const std::size_t data = at + 8;
    if (type == "IHDR") {
      facts.width = BigEndian(bytes, data);
      facts.height = BigEndian(bytes, data + 4);
      facts.bitDepth = bytes.at(data + 8);
      facts.colourType = bytes.at(data + 9);
    } else if (type == "PLTE") {
      facts.paletteEntries = length / 3;
    } else if (type == "tRNS") {
      facts.transparency = true;
    }
    at = data + length + 4;
  }
  return facts;
}

struct PictureRow {
  const char* name;
  const char* file;
  std::uint32_t width, height;
  int colourType;
};

void PrintTo(const PictureRow& row, std::ostream* out) { *out << row.file; }

class ResourcePictures : public testing::TestWithParam<PictureRow> {};

TEST_P(ResourcePictures, SizeAndColourFormat) {
  const PictureRow& row = GetParam();
  const PngFacts png = ReadPng(std::string(ZAVOK_RESOURCES_DIR) + "/" + row.file);
  EXPECT_EQ(png.width, row.width);
  EXPECT_EQ(png.height, row.height);
  EXPECT_EQ(png.colourType, row.colourType);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_FALSE(png.transparency);
  if (row.colourType == kIndexed) {
    EXPECT_GT(png.paletteEntries, 0U);
    EXPECT_LE(png.paletteEntries, 16U);
  }
}

INSTANTIATE_TEST_SUITE_P(Committed, ResourcePictures,
                         testing::Values(PictureRow{"Icon", "icon.png", 32, 32, kIndexed},
                                         PictureRow{"Notation", "notation.png", 285, 393, kTrueColour},
                                         PictureRow{"ExampleCalc", "example-calc.png", 651, 472, kTrueColour},
                                         PictureRow{"ExampleLisp", "example-lisp.png", 486, 447, kTrueColour}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zavok::test
