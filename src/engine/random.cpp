/*
 * Draws its numbers from one shared generator, made on first use with a random seed that
 * seed_random() can replace.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void seed_random(std::uint32_t seed) { generator().seed(seed); }

int random_int(int low, int high) { return std::uniform_int_distribution(low, high)(generator()); }

}  // namespace engine
