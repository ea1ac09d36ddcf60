#include "engine/graphics/texture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/graphics/decoder.h"

namespace engine {
namespace {

// In square points. Smaller pictures cost little, and are the ones that get enlarged and turned: they keep every pixel.
constexpr float kLargePicture = 256 * 256;
// Up to this many window pixels to the point, a halved picture still looks sharp.
constexpr float kSmallWindow = 1.1f;
constexpr std::size_t kUploadBytesPerFrame = 1 << 20;

struct Library {
  struct Entry {
    std::shared_ptr<Texture> texture;
    bool asked_for_lately = true;
  };

  std::map<std::string, Entry, std::less<>> entries;
  // While the renderer runs.
  std::optional<Decoder> decoder;
  bool small_window = false;
  int longest_side = 0;
};

Library& library() {
  static Library instance;
  return instance;
}

bool unused(const Library::Entry& entry) { return entry.texture.use_count() == 1; }

}  // namespace

void Texture::request() {
  Library& shared = library();
  if (!shared.decoder) return;
  const bool halve = shared.small_window && size_.width * size_.height > kLargePicture;
  const bool too_coarse = halved_ && !halve;
  if ((pending_ || object_.exists()) && !too_coarse) return;

  halved_ = halve;
  const Shrink shrink{halve, shared.longest_side};
  pending_ = std::make_shared<PendingImage>([source = source_, shrink] { return source(shrink); });
  shared.decoder->add_last(pending_);
}

void Texture::hurry() {
  if (object_.exists()) return;
  request();
  if (std::optional<Decoder>& decoder = library().decoder) decoder->add_first(pending_);
}

void Texture::wait() {
  if (object_.exists()) return;
  request();
  upload();
}

std::size_t Texture::upload_if_decoded() { return pending_ && pending_->ready() ? upload() : 0; }

std::size_t Texture::upload() {
  const std::shared_ptr<PendingImage> pending = std::move(pending_);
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
    const auto decode = [file = std::string(name)](Shrink shrink) { return decode_picture(file, shrink); };
    found = entries.emplace(name, Library::Entry{std::make_shared<Texture>(*size, decode)}).first;
  }
  Library::Entry& entry = found->second;
  entry.asked_for_lately = true;
  entry.texture->request();
  return entry.texture;
}

void purge() {
  std::erase_if(library().entries, [](const auto& named) { return unused(named.second); });
}

void retire_old() {
  auto& entries = library().entries;
  std::erase_if(entries, [](const auto& named) { return unused(named.second) && !named.second.asked_for_lately; });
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
  const float scale = std::max(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
  const bool small_window = scale <= kSmallWindow;
  if (small_window == library().small_window) return;
  library().small_window = small_window;
  // The coarse pictures stay on show until the sharp ones arrive.
  for (auto& [name, entry] : library().entries) entry.texture->request();
}

void upload_some() {
  std::size_t bytes = 0;
  for (auto& [name, entry] : library().entries) {
    bytes += entry.texture->upload_if_decoded();
    if (bytes >= kUploadBytesPerFrame) return;
  }
}

}  // namespace textures

}  // namespace engine
