/*
 * Decodes PNG pictures to premultiplied pixels, shrinks them and trims them to their painted part.
 * A picture passes from surface to Grid, is halved as often as asked, and is then cropped to an
 * Image. The Grid carries its scale and its top edge in points, so the cropped area lands in the
 * same place however often it was halved. Measuring takes a separate path that reads only the
 * header and decodes nothing.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <span>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "alpha is taken to be a pixel's top byte");

using namespace std::string_view_literals;
using Pixel = std::uint32_t;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every PNG file starts with these bytes, then its width and its height.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND"sv;
constexpr std::uint32_t kLongestSide = 8192;

constexpr Pixel kAlpha = 0xff000000;
// Two channels with room between them, so that one operation serves both.
constexpr Pixel kEvenBytes = 0x00ff00ff;

// A whole picture, premultiplied.
struct Grid {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  // In points.
  float pixel_size = 1 / kPixelsPerPoint;
  // The full height, kept unchanged by halving because odd sides round up: 5 rows are 2.5 points,
  // but the 3 rows they become would measure 3.
  float top = 0;

  std::span<const Pixel> row(int y) const {
    return std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width);
  }
};

// From the top left; the right and bottom edges are outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  // Without the cast a byte above 127 could be negative and would set all the higher bits. The
  // bytes 0, 0, 1, 44 give 300.
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

Surface load_surface(std::string_view name) {
  Surface surface(nullptr, SDL_FreeSurface);
  const std::optional<std::string> file = files::read_asset(name);
  // The closing chunk's name is searched for from the back, where a whole file has it.
  if (!file || file->rfind(kPngEnd) == std::string::npos) {
    log::bad_asset(name, "the picture is cut off");
    return surface;
  }
  // The stream reads the file's bytes in place, so they must outlive the decoding. The 1 has the
  // stream closed whether or not it succeeds.
  surface.reset(IMG_LoadTyped_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, "PNG"));
  // Only a whole surface can be converted by its palette or its colour key.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) log::bad_asset(name, IMG_GetError());
  return surface;
}

void premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    // Opaque pixels and those that are all zero would come out unchanged.
    if (pixel >= kAlpha || pixel == 0) continue;
    const Pixel alpha = pixel >> 24;
    const auto scaled = [alpha](Pixel pair) {
      // Divides by 255 with rounding, without a division. For channel 200 and alpha 128, 25600 +
      // 128 is 25728; adding its own high byte, 100, gives 25828, whose high byte is the result,
      // 100. The largest sum stays below 65536, so one channel never carries into the other.
      const Pixel product = (pair & kEvenBytes) * alpha + 0x00800080;
      return (product + (product >> 8 & kEvenBytes)) >> 8 & kEvenBytes;
    };
    // The first call scales red and blue together. The second is given green alone, so that alpha
    // is not scaled by itself.
    pixel = (pixel & kAlpha) | scaled(pixel) | scaled(pixel >> 8 & 0xff) << 8;
  }
}

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](int shift) {
    const auto pair = [shift](Pixel pixel) { return pixel >> shift & kEvenBytes; };
    // Each channel has 16 bits of room and the sum is at most 4 * 255 + 2, so nothing spills over.
    // The added 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4, so 11. The colours are
    // premultiplied, so clear pixels do not tint the mean.
    return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return mean(0) | mean(8);
}

// `row_of(y)` must leave the row before it as it was.
template <class Rows>
Grid halve(const Grid& full, Rows row_of) {
  // Odd sides round up, and the last row or column is then averaged with itself: 5 columns become
  // 3, the third made from column 4 twice.
  Grid half{(full.width + 1) / 2, (full.height + 1) / 2, {}, full.pixel_size * 2, full.top};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  auto out = half.pixels.begin();
  for (int y = 0; y < full.height; y += 2) {
    const std::span<const Pixel> upper = row_of(y);
    const std::span<const Pixel> lower = row_of(std::min(y + 1, full.height - 1));
    for (int left = 0; left < full.width; left += 2) {
      const int right = std::min(left + 1, full.width - 1);
      *out++ = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

// Row by row, so that a picture to be halved is never copied at its full size.
Grid load_grid(std::string_view name, bool halved) {
  const Surface surface = load_surface(name);
  if (!surface) return {};
  const std::ptrdiff_t width = surface->w;
  std::vector<Pixel> two_rows(2 * width);
  const auto read_row = [&](int y) {
    // Even and odd rows have separate slots, so the lower row of a pair does not overwrite the
    // upper. An odd last row is asked for twice and is simply converted again from the surface.
    const std::span<Pixel> row = std::span(two_rows).subspan(y % 2 * width, width);
    // Rows are stepped by pitch, since a surface may have spare bytes at the end of each.
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    SDL_ConvertPixels(surface->w, 1, surface->format->format, source, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      row.data(), static_cast<int>(row.size_bytes()));
    premultiply(row);
    return row;
  };

  Grid grid{.width = surface->w, .height = surface->h, .top = static_cast<float>(surface->h) / kPixelsPerPoint};
  // The grid has no pixels yet. Halving takes only its measures and gets the rows from read_row.
  if (halved) return halve(grid, read_row);
  grid.pixels.reserve(width * grid.height);
  for (int y = 0; y < grid.height; ++y) {
    const std::span<const Pixel> row = read_row(y);
    grid.pixels.insert(grid.pixels.end(), row.begin(), row.end());
  }
  return grid;
}

// Keeps one clear pixel all round, which is what gives a scaled or turned picture a smooth edge.
std::optional<PixelBox> painted_box(const Grid& grid) {
  // Starts inside out, so the first painted row sets every edge. If bottom is still 0 at the end,
  // nothing was painted.
  PixelBox box{.left = grid.width, .top = grid.height};
  const auto painted = [](Pixel pixel) { return pixel != 0; };
  for (int y = 0; y < grid.height; ++y) {
    const std::span<const Pixel> row = grid.row(y);
    const auto first = std::find_if(row.begin(), row.end(), painted);
    if (first == row.end()) continue;
    // The base of a reverse iterator is one past the pixel it found, which suits an exclusive
    // right edge.
    const auto last = std::find_if(row.rbegin(), row.rend(), painted).base();
    box = {std::min(box.left, static_cast<int>(first - row.begin())), std::min(box.top, y),
           std::max(box.right, static_cast<int>(last - row.begin())), y + 1};
  }
  if (box.bottom == 0) return std::nullopt;
  return PixelBox{std::max(box.left - 1, 0), std::max(box.top - 1, 0), std::min(box.right + 1, grid.width),
                  std::min(box.bottom + 1, grid.height)};
}

// Pads it with copies of its last row and column.
Image crop(const Grid& grid, const PixelBox& box) {
  const int width = box.right - box.left;
  Image image{.width = padded_side(width), .height = padded_side(box.bottom - box.top)};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Rows beyond the box repeat its last one. A box 64 pixels high becomes 65, with row 63 used
    // twice.
    const std::span<const Pixel> row = grid.row(std::min(box.top + y, box.bottom - 1)).subspan(box.left, width);
    image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    image.pixels.insert(image.pixels.end(), image.width - width, row.back());
  }
  return image;
}

}  // namespace

Image plain_image(Pixel pixel, const Rect& area) {
  constexpr int kSide = padded_side(1);
  return {kSide, kSide, std::vector(std::size_t{kSide} * kSide, pixel), area, pixel >= kAlpha};
}

std::optional<Size> measure_picture(std::string_view name) {
  constexpr std::size_t kHeaderSize = kPngStart.size() + 8;
  const std::optional<std::string> header = files::read_asset(name, kHeaderSize);
  // A file shorter than the header fails the size test, so the substrings below are always whole.
  if (header && header->size() == kHeaderSize && header->starts_with(kPngStart)) {
    const std::uint32_t width = big_endian(header->substr(kPngStart.size(), 4));
    const std::uint32_t height = big_endian(header->substr(kPngStart.size() + 4, 4));
    if (std::min(width, height) > 0 && std::max(width, height) <= kLongestSide) {
      return Size{static_cast<float>(width) / kPixelsPerPoint, static_cast<float>(height) / kPixelsPerPoint};
    }
  }
  log::bad_asset(name, header ? "not a picture" : "missing");
  return std::nullopt;
}

Image decode_picture(std::string_view name, Shrink shrink) {
  Grid grid = load_grid(name, shrink.halve);
  // A side equal to the limit is halved too: with a limit of 1024, 1024 becomes 512 and 2000
  // becomes 1000. The old grid is replaced only once the new one is finished, so its rows stay
  // valid meanwhile.
  while (std::max(grid.width, grid.height) >= shrink.longest_side) {
    grid = halve(grid, [&grid](int y) { return grid.row(y); });
  }

  const std::optional<PixelBox> box = painted_box(grid);
  // A picture that failed to load and one that is wholly clear both end here.
  if (!box) return {};
  Image image = crop(grid, *box);
  const auto points = [&grid](int pixels) { return static_cast<float>(pixels) * grid.pixel_size; };
  // Turns rows counted from the top into a height from the bottom, with the padding included. With
  // the top at 50 points, half a point a pixel, a box top of 10 and 30 rows, the area starts at 50
  // - 20 = 30.
  image.area = {points(box->left), grid.top - points(box->top + image.height), points(image.width),
                points(image.height)};

  // A veil or a flash needs next to no pixels.
  const Pixel first = image.pixels.front();
  const bool plain = std::ranges::all_of(image.pixels, [first](Pixel pixel) { return pixel == first; });
  if (plain) return plain_image(first, image.area);
  image.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel >= kAlpha; });
  return image;
}

}  // namespace engine
