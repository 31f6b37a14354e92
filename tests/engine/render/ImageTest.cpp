/*
 * Checks that SVG and PNG sources become RGBA pixels with straight alpha, the top row first, and
 * that failures show as an empty image.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const std::uint8_t* Pixel(const Image& image, int x, int y) {
  // Four bytes a pixel, row after row. The factors are widened before multiplying so that a large
  // image can't overflow int; x and y must lie inside the image.
  return &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

TEST(ImageTest, SvgIsRasterisedWithStraightAlphaAndTopRowFirst) {
  // Left half half-transparent red, right half opaque blue, top 2 rows green.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
      R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000" fill-opacity="0.5"/>)"
      R"(<rect x="4" y="0" width="4" height="4" fill="#0000ff"/>)"
      R"(<rect x="4" y="0" width="4" height="2" fill="#00ff00"/></svg>)";
  const Image image = RasterizeSvgData(svg, 1.0);
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 4);
  const std::uint8_t* red = Pixel(image, 1, 3);
  EXPECT_EQ(red[0], 255);  // not darkened by premultiplication
  EXPECT_EQ(red[1], 0);
  // Half of 255 is 127.5, so either rounding is accepted.
  EXPECT_NEAR(red[3], 128, 1);
  // The top row is green and the bottom row blue on this side, so a flipped image would fail.
  const std::uint8_t* green = Pixel(image, 6, 0);
  EXPECT_EQ(green[1], 255);
  EXPECT_EQ(green[3], 255);
  const std::uint8_t* blue = Pixel(image, 6, 3);
  EXPECT_EQ(blue[2], 255);
}

TEST(ImageTest, ScaleMultipliesThePixelSize) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6"/>)";
  const Image image = RasterizeSvgData(svg, 2.5);
  EXPECT_EQ(image.width, 25);
  EXPECT_EQ(image.height, 15);
}

TEST(ImageTest, BadInputGivesAnEmptyImage) {
  EXPECT_TRUE(RasterizeSvgData("<svg", 1).empty());
  EXPECT_TRUE(RasterizeSvgFile("/nonexistent/x.svg", 1).empty());
  EXPECT_TRUE(LoadImageFile("/nonexistent/x.png").empty());
}

TEST(ImageTest, PngRoundTrip) {
  Image image;
  image.width = 3;
  image.height = 2;
  // Six pixels, some with low or zero alpha. Premultiplying would lose their colours: 3 at alpha 4
  // would round to 0, so the exact comparison below proves that colours are stored as given.
  image.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255};
  const std::string path = testing::TempDir() + "/roundtrip.png";
  ASSERT_TRUE(SavePng(image, path));
  const Image back = LoadImageFile(path);
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
}

}  // namespace
}  // namespace engine
