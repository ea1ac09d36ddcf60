/*
 * Keeps one Texture for each picture name, and moves pictures from decoding to the GL. load()
 * measures a picture and requests it, the decoder works on its PendingImage, and work_ahead()
 * uploads what is ready and requests more. wait() goes through all of that at once for a picture
 * that is needed now. Only between start() and stop() is there a decoder to work ahead.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/decoder.h"

namespace engine {
namespace {

// In square points. Smaller pictures cost little, and are the ones that get enlarged and turned: they keep every pixel.
constexpr float kLargePicture = 256 * 256;
// Up to this many window pixels to the point, a halved picture still looks sharp.
constexpr float kSmallWindow = 1.1f;
constexpr std::size_t kUploadBytesPerFrame = 1 << 20;
// Decoding keeps only this many pictures ahead of uploading, or a whole room would be in memory twice.
constexpr std::size_t kMostAhead = 8;

struct Library {
  struct Entry {
    std::shared_ptr<Texture> texture;
    bool asked_for_lately = true;
  };

  std::map<std::string, Entry, std::less<>> entries;
  // While the renderer runs.
  std::optional<Decoder> decoder;
  // Weak, so that an image that has been uploaded, or whose Texture is gone, can drop out and make
  // room.
  std::vector<std::weak_ptr<PendingImage>> ahead;
  bool small_window = false;
  int longest_side = 0;
};

Library& library() {
  static Library instance;
  return instance;
}

bool unused(const Library::Entry& entry) { return entry.texture.use_count() == 1; }

}  // namespace

// 256 by 256 points is exactly the limit and stays whole; 300 by 300, or 90000, is halved in a
// small window.
bool Texture::should_halve() const { return library().small_window && size_.width * size_.height > kLargePicture; }

void Texture::begin_decoding() {
  halved_ = should_halve();
  const Shrink shrink{halved_, library().longest_side};
  pending_ = std::make_shared<PendingImage>([source = source_, shrink] { return source(shrink); });
}

void Texture::request() {
  Library& shared = library();
  // A halved picture is no longer sharp enough once the window outgrows it, and is decoded again
  // while the old one can still be drawn. One kept whole is not replaced when the window shrinks.
  const bool sharp_enough = object_.exists() && (!halved_ || should_halve());
  if (!shared.decoder || pending_ || sharp_enough) return;
  std::erase_if(shared.ahead, [](const auto& image) { return image.expired(); });
  if (shared.ahead.size() >= kMostAhead) return;
  begin_decoding();
  shared.ahead.push_back(pending_);
  shared.decoder->add_last(pending_);
}

void Texture::hurry() {
  std::optional<Decoder>& decoder = library().decoder;
  if (!decoder || object_.exists() || hurried_) return;
  if (!pending_) begin_decoding();
  decoder->add_first(pending_);
  hurried_ = true;
}

void Texture::wait() {
  if (object_.exists()) return;
  if (!pending_) begin_decoding();
  upload();
}

bool Texture::decoding() const { return pending_ && !pending_->ready(); }

std::size_t Texture::upload_if_decoded() { return pending_ && pending_->ready() ? upload() : 0; }

std::size_t Texture::upload() {
  // Moving it out leaves pending_ null, so that a later request() can start afresh. Callers make
  // sure that there is one.
  const std::shared_ptr<PendingImage> pending = std::move(pending_);
  hurried_ = false;
  const Image& image = pending->get();
  object_.fill(GL_RGBA, image.width, image.height, image.pixels.data());
  area_ = image.area;
  opaque_ = image.opaque;
  return image.pixels.size() * sizeof(image.pixels[0]);
}

namespace textures {

std::shared_ptr<Texture> load(std::string_view name) {
  auto& entries = library().entries;
  auto found = entries.find(name);
  if (found == entries.end()) {
    const std::optional<Size> size = measure_picture(name);
    if (!size) return nullptr;
    // The name is copied, because the view may not outlive this call and the picture can be
    // decoded again much later.
    const auto decode = [file = std::string(name)](Shrink shrink) { return decode_picture(file, shrink); };
    found = entries.emplace(name, Library::Entry{std::make_shared<Texture>(*size, decode)}).first;
  }
  Library::Entry& entry = found->second;
  entry.asked_for_lately = true;
  entry.texture->request();
  return entry.texture;
}

void hurry(std::vector<Texture*> pictures) {
  std::erase_if(pictures, [](const Texture* picture) { return picture->uploaded(); });
  const auto area = [](const Texture* picture) { return picture->size().width * picture->size().height; };
  // Smallest first, as each is put before the last: areas 4, 9 and 1 are sent as 1, 4, 9 and stand
  // in the queue as 9, 4, 1. Equal areas go by address, which brings duplicates together for
  // unique().
  std::ranges::sort(pictures, [&](const Texture* a, const Texture* b) {
    return area(a) < area(b) || (area(a) == area(b) && std::less<>()(a, b));
  });
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
  // Each goes before the last.
  for (Texture* picture : pictures) picture->hurry();
}

void purge() {
  std::erase_if(library().entries, [](const auto& named) { return unused(named.second); });
}

void retire_old() {
  auto& entries = library().entries;
  std::erase_if(entries, [](const auto& named) { return unused(named.second) && !named.second.asked_for_lately; });
  // Whatever is not asked for again before the next call goes then, unless something holds it.
  for (auto& [name, entry] : entries) entry.asked_for_lately = false;
}

void start(Size frame) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &library().longest_side);
  library().decoder.emplace();
  fit_to(frame);
}

void stop() {
  library().decoder.reset();
  purge();
}

void fit_to(Size frame) {
  // The side that has outgrown the design more decides: 1.05 times the width but 1.2 times the
  // height is not small.
  const float scale = std::max(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
  library().small_window = scale <= kSmallWindow;
}

void work_ahead() {
  std::size_t bytes = 0;
  for (auto& [name, entry] : library().entries) {
    // The budget is checked before each upload, not after: with 900000 bytes done, the next
    // picture still goes whole, whatever its size. Once the total reaches 1048576, the rest wait
    // for another frame.
    if (bytes < kUploadBytesPerFrame) bytes += entry.texture->upload_if_decoded();
    entry.texture->request();
  }
}

bool decoding() {
  return std::ranges::any_of(library().entries, [](const auto& named) { return named.second.texture->decoding(); });
}

}  // namespace textures

}  // namespace engine
