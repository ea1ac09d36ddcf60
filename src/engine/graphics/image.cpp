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

// Pixels that belong to something else.
struct Grid {
  std::span<Pixel> pixels;
  int width = 0;
  int height = 0;

  std::span<Pixel> row(int y) const { return pixels.subspan(static_cast<std::size_t>(y) * width, width); }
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
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

Surface load_surface(std::string_view name) {
  Surface surface(nullptr, SDL_FreeSurface);
  const std::optional<std::string> file = files::read_asset(name);
  if (!file || file->rfind(kPngEnd) == std::string::npos) {
    log::bad_asset(name, "the picture is cut off");
    return surface;
  }
  surface.reset(IMG_LoadTyped_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, "PNG"));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) log::bad_asset(name, IMG_GetError());
  return surface;
}

void premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel >= kAlpha || pixel == 0) continue;
    const Pixel alpha = pixel >> 24;
    const auto scaled = [alpha](Pixel pair) {
      const Pixel product = (pair & kEvenBytes) * alpha + 0x00800080;
      return (product + (product >> 8 & kEvenBytes)) >> 8 & kEvenBytes;
    };
    pixel = (pixel & kAlpha) | scaled(pixel) | scaled(pixel >> 8 & 0xff) << 8;
  }
}

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](int shift) {
    const auto pair = [shift](Pixel pixel) { return pixel >> shift & kEvenBytes; };
    return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return mean(0) | mean(8);
}

// In place: no pixel is overwritten before it has been read.
Grid halve(const Grid& full) {
  const Grid half{full.pixels, (full.width + 1) / 2, (full.height + 1) / 2};
  for (int y = 0; y < half.height; ++y) {
    const std::span<const Pixel> upper = full.row(2 * y);
    const std::span<const Pixel> lower = full.row(std::min(2 * y + 1, full.height - 1));
    const std::span<Pixel> out = half.row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, full.width - 1);
      out[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

// Keeps one clear pixel all round, which is what gives a scaled or turned picture a smooth edge.
std::optional<PixelBox> painted_box(const Grid& grid) {
  PixelBox box{.left = grid.width, .top = grid.height};
  const auto painted = [](Pixel pixel) { return pixel != 0; };
  for (int y = 0; y < grid.height; ++y) {
    const std::span<const Pixel> row = grid.row(y);
    const auto first = std::find_if(row.begin(), row.end(), painted);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), painted).base();
    box = {std::min(box.left, static_cast<int>(first - row.begin())), std::min(box.top, y),
           std::max(box.right, static_cast<int>(last - row.begin())), y + 1};
  }
  if (box.bottom == 0) return std::nullopt;
  return PixelBox{std::max(box.left - 1, 0), std::max(box.top - 1, 0), std::min(box.right + 1, grid.width),
                  std::min(box.bottom + 1, grid.height)};
}

Image crop(const Grid& grid, const PixelBox& box) {
  Image image{.width = box.right - box.left, .height = box.bottom - box.top};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = box.top; y < box.bottom; ++y) {
    const std::span<const Pixel> row = grid.row(y).subspan(box.left, image.width);
    image.pixels.insert(image.pixels.end(), row.begin(), row.end());
  }
  return image;
}

// A veil or a flash is one colour all over, and one pixel will do for it.
void collapse_if_plain(Image& image) {
  const Pixel first = image.pixels.front();
  if (!std::ranges::all_of(image.pixels, [first](Pixel pixel) { return pixel == first; })) return;
  image.width = image.height = 1;
  image.pixels = std::vector{first};
}

}  // namespace

std::optional<Size> measure_picture(std::string_view name) {
  constexpr std::size_t kHeaderSize = kPngStart.size() + 8;
  const std::optional<std::string> header = files::read_asset(name, kHeaderSize);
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
  const Surface surface = load_surface(name);
  if (!surface) return {};
  const std::size_t count = static_cast<std::size_t>(surface->w) * surface->h;
  Grid grid{{static_cast<Pixel*>(surface->pixels), count}, surface->w, surface->h};
  premultiply(grid.pixels);

  float pixel_size = 1 / kPixelsPerPoint;
  for (bool asked = shrink.halve; asked || std::max(grid.width, grid.height) > shrink.longest_side; asked = false) {
    grid = halve(grid);
    pixel_size *= 2;
  }

  const std::optional<PixelBox> box = painted_box(grid);
  if (!box) return {};
  Image image = crop(grid, *box);
  const auto points = [pixel_size](int pixels) { return static_cast<float>(pixels) * pixel_size; };
  const float whole_height = static_cast<float>(surface->h) / kPixelsPerPoint;
  image.area = {points(box->left), whole_height - points(box->bottom), points(image.width), points(image.height)};
  collapse_if_plain(image);
  image.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel >= kAlpha; });
  return image;
}

}  // namespace engine
