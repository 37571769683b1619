// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed pictures and icons against what the game needs from
// them: the sizes and formats the window loads, pure white as the colour key
// in every bitmap, figures kept inside the part of each picture the window
// shows, and the background JPEG's baseline form and 96 dpi density. The
// twice-size set for scaled displays is checked against the normal one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

#include <QImage>

#ifndef CARROTS_ASSET_DIR
#error "CARROTS_ASSET_DIR must name the assets folder"
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAsset(const std::string& name) {
  std::ifstream in(std::string(CARROTS_ASSET_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U16(const Bytes& b, std::size_t at) {
  return b.at(at) | (b.at(at + 1) << 8);
}

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return U16(b, at) | (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}

std::int32_t S32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

std::uint32_t U32BigEndian(const Bytes& b, std::size_t at) {
  return (static_cast<std::uint32_t>(b.at(at)) << 24) | (b.at(at + 1) << 16) | (b.at(at + 2) << 8) |
         b.at(at + 3);
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kWhite{255, 255, 255};
constexpr std::uint32_t kBiRgb = 0;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// An uncompressed Windows bitmap with a BITMAPINFOHEADER, read by hand.
struct Bitmap {
  Bytes file;
  std::uint32_t pixel_offset = 0;
  std::uint32_t header_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: rows stored bottom-up
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;

  static Bitmap Parse(Bytes bytes) {
    Bitmap bmp;
    bmp.file = std::move(bytes);
    const Bytes& f = bmp.file;
    bmp.pixel_offset = U32(f, 10);
    bmp.header_size = U32(f, 14);
    bmp.width = S32(f, 18);
    bmp.height = S32(f, 22);
    bmp.planes = U16(f, 26);
    bmp.bits = U16(f, 28);
    bmp.compression = U32(f, 30);
    bmp.colours_used = U32(f, 46);
    return bmp;
  }

  std::size_t PaletteEntries() const {
    if (bits > 8) return 0;
    return colours_used == 0 ? (std::size_t{1} << bits) : colours_used;
  }

  std::size_t RowStride() const { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

  // Pixel at column x, row y counted from the top of the picture.
  Rgb At(int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t at = pixel_offset + row * RowStride();
    if (bits == 24) {
      const std::size_t p = at + static_cast<std::size_t>(x) * 3;
      return {file.at(p + 2), file.at(p + 1), file.at(p)};
    }
    const std::size_t entry = kFileHeaderSize + header_size + file.at(at + x) * std::size_t{4};
    return {file.at(entry + 2), file.at(entry + 1), file.at(entry)};
  }
};

// The part of a picture the window shows: columns [left, right), rows [0, bottom).
struct Shown {
  int left, right, bottom;
};

struct BitmapCase {
  const char* file;
  int width;
  int height;
  int bits;
  Shown shown;
  bool doubleIsShownPartOnly = false;  // the twice-size copy holds only what is shown
};

void PrintTo(const BitmapCase& c, std::ostream* os) {
  *os << c.file;
}

const BitmapCase kBitmaps[] = {
    // The title carrot's element starts 8 pixels left of the window and is 377 x 737.
    {"title-carrot.bmp", 862, 747, 24, {8, 377, 737}, true},
    // The first bunnies show 161 columns; the bunnies of lane 4 show 137 rows.
    {"bunny.bmp", 168, 141, 24, {0, 161, 137}},
    {"shot.bmp", 112, 38, 8, {0, 105, 38}},
    // The cannons of lanes 1 and 2 show 169 columns.
    {"cannon.bmp", 172, 127, 24, {0, 169, 127}},
    {"defender.bmp", 121, 160, 24, {0, 121, 160}},
    {"splash.bmp", 129, 152, 24, {0, 129, 152}},
};

// The pixel checks below read rows directly, which only makes sense for the
// uncompressed, bottom-up layout at the expected size and depth.
testing::AssertionResult PixelsReadable(const Bitmap& bmp, const BitmapCase& c) {
  const bool layout = bmp.header_size == kInfoHeaderSize && bmp.compression == kBiRgb &&
                      bmp.width == c.width && bmp.height == c.height &&
                      bmp.bits == static_cast<std::uint32_t>(c.bits);
  if (!layout) return testing::AssertionFailure() << c.file << " has an unexpected layout";
  const std::size_t end = bmp.pixel_offset + bmp.RowStride() * static_cast<std::size_t>(c.height);
  if (bmp.file.size() < end) return testing::AssertionFailure() << c.file << " is cut short";
  return testing::AssertionSuccess();
}

class BitmapTest : public testing::TestWithParam<BitmapCase> {
 protected:
  void SetUp() override {
    bytes_ = ReadAsset(GetParam().file);
    ASSERT_GE(bytes_.size(), kFileHeaderSize + kInfoHeaderSize) << GetParam().file;
    bmp_ = Bitmap::Parse(bytes_);
  }

  Bytes bytes_;
  Bitmap bmp_;
};

TEST_P(BitmapTest, HeaderDescribesAnUncompressedBottomUpBitmapOfTheRightSize) {
  const BitmapCase& c = GetParam();
  EXPECT_EQ(bytes_.at(0), 'B');
  EXPECT_EQ(bytes_.at(1), 'M');
  EXPECT_EQ(U32(bytes_, 2), bytes_.size()) << "file size field";
  EXPECT_EQ(bmp_.header_size, kInfoHeaderSize) << "BITMAPINFOHEADER";
  EXPECT_EQ(bmp_.width, c.width);
  EXPECT_EQ(bmp_.height, c.height) << "a negative height would mean top-down rows";
  EXPECT_EQ(bmp_.planes, 1u);
  EXPECT_EQ(bmp_.bits, static_cast<std::uint32_t>(c.bits));
  EXPECT_EQ(bmp_.compression, kBiRgb);
  const std::size_t palette_end = kFileHeaderSize + bmp_.header_size + bmp_.PaletteEntries() * 4;
  EXPECT_GE(bmp_.pixel_offset, palette_end);
  EXPECT_GE(bytes_.size(),
            bmp_.pixel_offset + bmp_.RowStride() * static_cast<std::size_t>(c.height))
      << "pixel rows are cut short";
}

TEST_P(BitmapTest, BottomLeftPixelIsPureWhite) {
  ASSERT_TRUE(PixelsReadable(bmp_, GetParam()));
  EXPECT_EQ(bmp_.At(0, bmp_.height - 1), kWhite);
}

TEST_P(BitmapTest, FigureLiesInsideTheShownPartOnWhite) {
  const BitmapCase& c = GetParam();
  ASSERT_TRUE(PixelsReadable(bmp_, c));
  int figure_pixels = 0;
  int outside = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (bmp_.At(x, y) == kWhite) continue;
      ++figure_pixels;
      const bool shown = x >= c.shown.left && x < c.shown.right && y < c.shown.bottom;
      if (!shown && outside++ == 0) {
        ADD_FAILURE() << c.file << ": first figure pixel outside the shown part at " << x << ", "
                      << y;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  // A blank picture would pass the test above; the figure must fill a good part of it.
  EXPECT_GT(figure_pixels, c.width * c.height / 10) << c.file << " looks empty";
}

// The twice-size copy: a PNG of exactly twice the size whose alpha channel is the
// figure's own soft outline, with the figure in twice the shown part.
TEST_P(BitmapTest, HasATwiceSizeCopyWithSoftTransparencyInsideTheShownPart) {
  const BitmapCase& c = GetParam();
  const std::string stem = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
  const Bytes png = ReadAsset("2x/" + stem + ".png");
  ASSERT_GE(png.size(), 26u) << stem;
  // Cut to the shown part, the copy keeps the picture's top-left corner.
  const QSize size = c.doubleIsShownPartOnly ? QSize(2 * c.shown.right, 2 * c.shown.bottom)
                                             : QSize(2 * c.width, 2 * c.height);
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(U32BigEndian(png, 16), static_cast<std::uint32_t>(size.width()));
  EXPECT_EQ(U32BigEndian(png, 20), static_cast<std::uint32_t>(size.height()));
  EXPECT_EQ(png.at(24), 8) << "bits per sample";
  EXPECT_EQ(png.at(25), 6) << "colour type: RGB with alpha";

  const QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), size);
  EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << "bottom-left corner";
  int figure = 0;
  int soft = 0;
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha == 0) continue;
      ++figure;
      if (alpha < 255) ++soft;
      const bool shown = x >= 2 * c.shown.left && x < 2 * c.shown.right && y < 2 * c.shown.bottom;
      if (!shown) ++outside;
    }
  }
  EXPECT_EQ(outside, 0) << "figure pixels outside twice the shown part";
  EXPECT_GT(figure, image.width() * image.height() / 10) << "looks empty";
  // A figure rendered on a key colour would have no pixel between in and out.
  EXPECT_GT(soft, image.width() + image.height()) << "soft outline pixels";
}

INSTANTIATE_TEST_SUITE_P(Pictures, BitmapTest, testing::ValuesIn(kBitmaps),
                         [](const testing::TestParamInfo<BitmapCase>& info) {
                           std::string name = info.param.file;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(ShotBitmap, HasAFull256ColourPaletteWithWhiteAsTheKey) {
  const Bitmap shot = Bitmap::Parse(ReadAsset("shot.bmp"));
  ASSERT_EQ(shot.bits, 8u);
  EXPECT_TRUE(shot.colours_used == 0 || shot.colours_used == 256) << shot.colours_used;
  EXPECT_EQ(shot.PaletteEntries(), 256u);
  ASSERT_EQ(shot.height, 38);
  const std::size_t index = shot.file.at(shot.pixel_offset);  // first stored pixel: bottom-left
  const std::size_t entry = kFileHeaderSize + shot.header_size + index * 4;
  EXPECT_EQ((Rgb{shot.file.at(entry + 2), shot.file.at(entry + 1), shot.file.at(entry)}), kWhite);
}

// libjpeg reports errors by calling error_exit; jump back out instead of exiting.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// What the test looks at in a JPEG: its header and three sample pixels.
struct JpegFacts {
  JDIMENSION width = 0, height = 0;
  bool progressive = true;
  int components = 0, precision = 0;
  bool jfif = false;
  int density_unit = 0, x_density = 0, y_density = 0;
  Rgb top_left{}, bottom_left{}, bottom_right{};
};

// Reads `bytes` with libjpeg; on failure returns false with libjpeg's message.
// Nothing here owns memory across the setjmp but libjpeg itself.
bool ReadJpeg(const Bytes& bytes, JpegFacts* facts, std::string* error) {
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    *error = err.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  facts->width = cinfo.image_width;
  facts->height = cinfo.image_height;
  facts->progressive = cinfo.progressive_mode;
  facts->components = cinfo.num_components;
  facts->precision = cinfo.data_precision;
  facts->jfif = cinfo.saw_JFIF_marker;
  facts->density_unit = cinfo.density_unit;
  facts->x_density = cinfo.X_density;
  facts->y_density = cinfo.Y_density;

  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               cinfo.output_width * 3, 1);
  const JDIMENSION last = cinfo.output_width - 10;
  while (cinfo.output_scanline < cinfo.output_height) {
    const JDIMENSION y = cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, rows, 1);
    const JSAMPLE* row = rows[0];
    const auto at = [row](JDIMENSION x) { return Rgb{row[x * 3], row[x * 3 + 1], row[x * 3 + 2]}; };
    if (y == 10) facts->top_left = at(10);
    if (y == cinfo.output_height - 10) {
      facts->bottom_left = at(10);
      facts->bottom_right = at(last);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

TEST(BackgroundJpeg, IsBaselineThreeComponentsEightBitsAt96Dpi) {
  const Bytes bytes = ReadAsset("background.jpg");
  ASSERT_FALSE(bytes.empty());
  JpegFacts jpeg;
  std::string error;
  ASSERT_TRUE(ReadJpeg(bytes, &jpeg, &error)) << "libjpeg: " << error;

  EXPECT_EQ(jpeg.width, 1208u);
  EXPECT_EQ(jpeg.height, 748u);
  EXPECT_FALSE(jpeg.progressive);
  EXPECT_EQ(jpeg.components, 3);
  EXPECT_EQ(jpeg.precision, 8);
  EXPECT_TRUE(jpeg.jfif);
  EXPECT_EQ(jpeg.density_unit, 1) << "dots per inch";
  EXPECT_EQ(jpeg.x_density, 96);
  EXPECT_EQ(jpeg.y_density, 96);

  // Sky at the top, the green hill along the bottom.
  EXPECT_GT(jpeg.top_left.b, jpeg.top_left.r) << "sky";
  EXPECT_GT(jpeg.top_left.b, 180) << "sky";
  for (const Rgb& grass : {jpeg.bottom_left, jpeg.bottom_right}) {
    EXPECT_GT(grass.g, grass.r) << "hill";
    EXPECT_GT(grass.g, grass.b) << "hill";
  }
}

TEST(BackgroundJpeg, HasATwiceSizeBaselineCopyAt192Dpi) {
  const Bytes bytes = ReadAsset("2x/background.jpg");
  ASSERT_FALSE(bytes.empty());
  JpegFacts jpeg;
  std::string error;
  ASSERT_TRUE(ReadJpeg(bytes, &jpeg, &error)) << "libjpeg: " << error;
  EXPECT_EQ(jpeg.width, 2416u);
  EXPECT_EQ(jpeg.height, 1496u);
  EXPECT_FALSE(jpeg.progressive);
  EXPECT_EQ(jpeg.components, 3);
  EXPECT_EQ(jpeg.x_density, 192);
  EXPECT_GT(jpeg.top_left.b, jpeg.top_left.r) << "sky";
  EXPECT_GT(jpeg.bottom_left.g, jpeg.bottom_left.b) << "hill";
}

TEST(ProgramIcon, HasA32By32SixteenColourImage) {
  const Bytes ico = ReadAsset("carrots.ico");
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(U16(ico, 0), 0u);
  EXPECT_EQ(U16(ico, 2), 1u) << "icon, not cursor";
  const std::uint32_t count = U16(ico, 4);
  ASSERT_GE(count, 1u);
  bool found = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    if (ico.at(entry) != 32 || ico.at(entry + 1) != 32 || U16(ico, entry + 6) != 4) continue;
    found = true;
    EXPECT_EQ(ico.at(entry + 2), 16) << "colour count";
    EXPECT_EQ(U16(ico, entry + 4), 1u) << "planes";
    const std::uint32_t length = U32(ico, entry + 8);
    const std::uint32_t offset = U32(ico, entry + 12);
    ASSERT_LE(std::size_t{offset} + length, ico.size());
    // The image itself: a 4-bit BITMAPINFOHEADER bitmap whose height counts
    // the colour rows and the transparency mask rows.
    EXPECT_EQ(U32(ico, offset), kInfoHeaderSize);
    EXPECT_EQ(S32(ico, offset + 4), 32);
    EXPECT_EQ(S32(ico, offset + 8), 64);
    EXPECT_EQ(U16(ico, offset + 14), 4u);
    EXPECT_EQ(U32(ico, offset + 16), kBiRgb);
    const std::size_t colours = 16 * 4, xor_rows = 32 * 16, and_rows = 32 * 4;
    EXPECT_GE(length, kInfoHeaderSize + colours + xor_rows + and_rows);
  }
  EXPECT_TRUE(found) << "no 32 x 32 entry with 4 bits per pixel";
}

TEST(DesktopIcons, ArePngsOfTheirNamedSize) {
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int size : {32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const Bytes png = ReadAsset("icons/carrots-" + std::to_string(size) + ".png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(U32BigEndian(png, 16), static_cast<std::uint32_t>(size));
    EXPECT_EQ(U32BigEndian(png, 20), static_cast<std::uint32_t>(size));
  }
}

}  // namespace
