/*
 * Reads a particle effect from an XML property list. Dictionary indexes the top-level keys and
 * turns their values into numbers, flags, colours and ranges, with a default for what is absent or
 * malformed. The recipe is built from it in one step, and only then does load check the few values
 * an effect cannot do without, so a wrong kind of file is caught there too.
 */
#include "engine/graphics/particle_recipe.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;

// "#rrggbb" or "#rrggbbaa". Anything else is white.
Color parse_color(std::string_view text) {
  // The length test also keeps the substrings in range, as index 3 starts at 7, the very end of
  // the shorter form.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return kWhite;
  const auto channel = [text](std::size_t index) {
    const std::string_view digits = text.substr(1 + 2 * index, 2);
    std::uint8_t value = 255;
    // With no valid digits the value stays 255. So "#ff8000" has an empty fourth channel and comes
    // out opaque.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// A key that is absent reads as 0, false, white or nothing.
class Dictionary {
 public:
  explicit Dictionary(const pugi::xml_node& dict) {
    // In a property list each value directly follows its key. If a key is repeated, the last one
    // counts.
    for (const pugi::xml_node& key : dict.children("key")) values_[key.child_value()] = key.next_sibling();
  }

  pugi::xml_node operator[](const std::string& key) const {
    // An absent key gives an empty node, which pugixml lets callers read as empty text, so the
    // readers below need no checks.
    const auto found = values_.find(key);
    return found == values_.end() ? pugi::xml_node() : found->second;
  }
  float number(const std::string& key) const {
    const float value = (*this)[key].text().as_float();
    return std::isfinite(value) ? value : 0;
  }
  std::size_t count(const std::string& key) const {
    // A negative count becomes 0 and 9000 becomes 5000.
    return std::clamp((*this)[key].text().as_int(), 0, kMostParticles);
  }
  // A property list writes a flag as an element named true or false, so the name is compared and
  // not the text.
  bool flag(const std::string& key) const { return std::string_view((*this)[key].name()) == "true"; }
  Vec2 vector(const std::string& key) const { return {number(key + "X"), number(key + "Y")}; }
  // Reads two keys: "life" gives the mean from "life" and the variance from "lifeVariance".
  ParticleRecipe::Range range(const std::string& key) const { return {number(key), number(key + "Variance")}; }
  Color color(const std::string& key) const { return parse_color((*this)[key].child_value()); }
  std::vector<Color> colors(const std::string& key) const {
    std::vector<Color> all;
    for (const pugi::xml_node& item : (*this)[key].children()) all.push_back(parse_color(item.child_value()));
    return all;
  }

 private:
  std::map<std::string, pugi::xml_node> values_;
};

ParticleRecipe recipe_from(const Dictionary& keys) {
  return {
      .texture = keys["texture"].child_value(),
      .additive = keys.flag("additive"),
      .max_particles = keys.count("maxParticles"),
      .burst = keys.count("burst"),
      .duration = keys.number("duration"),
      .life = keys.range("life"),
      .angle = keys.range("angle"),
      .speed = keys.range("speed"),
      .start_size = keys.range("startSize"),
      .end_size = keys.range("endSize"),
      .start_rotation = keys.range("startRotation"),
      .spin = keys.range("spin"),
      .radial_acceleration = keys.range("radialAcceleration"),
      .tangential_acceleration = keys.range("tangentialAcceleration"),
      .gravity = keys.vector("gravity"),
      .spread = keys.vector("spread"),
      .origin = keys.vector("origin"),
      .drag = keys.number("drag"),
      .start_color = keys.color("startColor"),
      .end_color = keys.color("endColor"),
      .colors = keys.colors("colors"),
      .fade_in = keys.number("fadeIn"),
  };
}

}  // namespace

ParticleRecipe ParticleRecipe::load(std::string_view file) {
  const std::optional<std::string> text = files::read_asset(file);
  pugi::xml_document document;
  if (text && document.load_buffer(text->data(), text->size())) {
    // If the plist or dict is missing, its node is empty, every key reads as its default, and the
    // test below fails.
    ParticleRecipe recipe = recipe_from(Dictionary(document.child("plist").child("dict")));
    // Other values may be absent, but without particles, a lifetime or a texture the file is
    // rejected and logged.
    if (recipe.max_particles > 0 && recipe.life.mean > 0 && !recipe.texture.empty()) return recipe;
  }
  log::bad_asset(file, text ? "not a particle file" : "missing");
  return {};
}

}  // namespace engine
