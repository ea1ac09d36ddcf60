/*
 * Simulates and draws particle effects described by a recipe. Each tick first ages and moves the
 * live particles and drops the dead, then adds a burst if one is due, then the steady stream of
 * births. Restarting and stopping only set flags and the clock, which the next tick acts on.
 * Drawing changes nothing: colour, size and angle are derived from each particle's age, while
 * position and velocity are carried from step to step.
 */
#include "engine/particles.h"

#include <algorithm>
#include <numbers>
#include <random>
#include <utility>

#include "engine/graphics/canvas.h"
#include "engine/graphics/particle_recipe.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(kStepSeconds);
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Restarts closer together than this keep one stream going, and do not each begin with a burst.
constexpr Ticks kSameStream = to_ticks(0.2);

// Position is relative to the system's own origin, and age and life are in seconds. The start and
// end values stay fixed from birth.
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float radial_acceleration = 0;
  float tangential_acceleration = 0;
  float age = 0;
  float life = 0;
  float start_size = 0;
  float end_size = 0;
  float start_rotation = 0;
  float spin = 0;
  Color tint;
};

// Particles have dice of their own, so that drawing or not drawing never changes how the game goes.
using Dice = std::minstd_rand;

// Even over the mean plus or minus the variance: a mean of 10 and a variance of 3 give 7 to 13.
float roll(Dice& dice, ParticleRecipe::Range range) {
  return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(dice);
}

// The braces fix the order of the rolls, so moving or adding one changes the look of everything
// rolled after it. Life is at least one step, which keeps the divisions by it sound, and sizes do
// not go below 0.
Particle make_particle(const ParticleRecipe& recipe, Dice& dice) {
  const float angle = roll(dice, recipe.angle) * kRadiansPerDegree;
  return {
      .position = {roll(dice, {recipe.origin.x, recipe.spread.x}), roll(dice, {recipe.origin.y, recipe.spread.y})},
      .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(dice, recipe.speed),
      .radial_acceleration = roll(dice, recipe.radial_acceleration),
      .tangential_acceleration = roll(dice, recipe.tangential_acceleration),
      .life = std::max(roll(dice, recipe.life), kStep),
      .start_size = std::max(roll(dice, recipe.start_size), 0.0f),
      .end_size = std::max(roll(dice, recipe.end_size), 0.0f),
      .start_rotation = roll(dice, recipe.start_rotation),
      .spin = roll(dice, recipe.spin),
      .tint = recipe.colors.empty() ? kWhite : recipe.colors[dice() % recipe.colors.size()],
  };
}

void advance(Particle& particle, const ParticleRecipe& recipe, float time) {
  Vec2 acceleration = recipe.gravity - particle.velocity * recipe.drag;
  const Vec2 at = particle.position;
  // At the very origin there is no outward direction, so both pulls are left out rather than
  // dividing by 0.
  if (const float distance = std::sqrt(at.x * at.x + at.y * at.y); distance > 0) {
    const Vec2 outward = at * (1 / distance);
    acceleration = acceleration + outward * particle.radial_acceleration +
                   Vec2{-outward.y, outward.x} * particle.tangential_acceleration;
  }
  // The new velocity, not the old one, moves the particle: from rest, an acceleration of 10 over
  // 0.5 seconds gives a velocity of 5 and a move of 2.5.
  particle.velocity = particle.velocity + acceleration * time;
  particle.position = at + particle.velocity * time;
  particle.age += time;
}

// Age must not exceed life, or a channel could leave the range of a byte. Halfway from 200 to 100
// with a tint of 255 gives 150.
Color color_of(const Particle& particle, const ParticleRecipe& recipe) {
  const float way = particle.age / particle.life;
  const auto channel = [&](std::uint8_t Color::*which, float strength = 1) {
    const float from = recipe.start_color.*which;
    const float to = recipe.end_color.*which;
    const float tint = particle.tint.*which;
    return static_cast<std::uint8_t>((from + (to - from) * way) * tint / 255 * strength);
  };
  // The fade-in is a share of the life and touches only alpha: at 0.05 of the way with a fade-in
  // of 0.2, alpha is at a quarter. A fade-in of 0 never reaches the division.
  const float appeared = way < recipe.fade_in ? way / recipe.fade_in : 1;
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a, appeared)};
}

// From the particle's picture to the space of its system.
Transform placement_of(const Particle& particle, Size picture) {
  const float size = std::lerp(particle.start_size, particle.end_size, particle.age / particle.life);
  // The size is that of the longer side: a 64 by 32 picture at size 16 is drawn 16 by 8.
  const float scale = size / std::max(picture.width, picture.height);
  const float angle = (particle.start_rotation + particle.spin * particle.age) * kRadiansPerDegree;
  const float cos = std::cos(angle) * scale;
  const float sin = std::sin(angle) * scale;
  // The translation applies first, so that the picture turns about its centre and that centre sits
  // on the position.
  return Transform{cos, sin, -sin, cos, particle.position.x, particle.position.y} *
         translation({-picture.width / 2, -picture.height / 2});
}

Dice fresh_dice() {
  // Shared by all systems, so each gets a different seed, in order of creation.
  static std::mt19937 seeds;  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same run should look the same.
  return Dice(seeds());
}

}  // namespace

struct ParticleSystem::State {
  void move_particles() {
    for (Particle& particle : particles) advance(particle, recipe, kStep);
    // Keeps the order of the survivors, which burst relies on to find the oldest at the front.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  }

  // The oldest make room for it.
  void burst() {
    const std::size_t count = std::min(recipe.burst, recipe.max_particles);
    // Signed, as there is often room to spare. With a maximum of 100, a burst of 30 and 90 alive,
    // the excess is 90 - 70 = 20, leaving 70 for the burst to fill up to 100.
    const auto excess = std::ssize(particles) - static_cast<std::ptrdiff_t>(recipe.max_particles - count);
    if (excess > 0) particles.erase(particles.begin(), particles.begin() + excess);
    for (std::size_t i = 0; i < count; ++i) particles.push_back(make_particle(recipe, dice));
  }

  void emit() {
    // The rate that keeps a full system full: 100 particles with a mean life of 2 seconds need 50
    // births a second.
    const float rate = static_cast<float>(recipe.max_particles) / recipe.life.mean;
    owed += rate * kStep;
    while (owed >= 1 && particles.size() < recipe.max_particles) {
      // What is still owed tells how long ago this birth was due: from 2.5 owed, the first is 1.5
      // / rate seconds old and the second 0.5 / rate.
      owed -= 1;
      particles.push_back(make_particle(recipe, dice));
      // Each is as far along as if born at its own moment in the step, or a fast jet would come in clumps.
      advance(particles.back(), recipe, std::min(owed / rate, kStep));
    }
    // While the system is full, births are not saved up, or they would all come at once when room
    // appears.
    owed = std::min(owed, 1.0f);
  }

  std::string file;
  ParticleRecipe recipe;
  std::shared_ptr<Texture> texture;
  Dice dice = fresh_dice();

  bool emitting = false;
  bool burst_due = false;
  // Since the last start.
  Ticks elapsed = 0;
  // Births that are due.
  float owed = 1;
  // Oldest first.
  std::vector<Particle> particles;
};

ParticleSystem::ParticleSystem(std::string_view file)
    : state_(std::make_unique<State>(State{.file = std::string(file), .recipe = ParticleRecipe::load(file)})) {
  set_texture(state_->recipe.texture);
  restart();
}

ParticleSystem::~ParticleSystem() = default;

const std::string& ParticleSystem::file() const { return state_->file; }

void ParticleSystem::stop() { state_->emitting = false; }

void ParticleSystem::restart() {
  // A recipe that allows no particles never starts to emit.
  state_->emitting = state_->recipe.max_particles > 0;
  // Reads the old elapsed time, so it must come before the reset. A burst that is still waiting
  // for its tick is kept. Called every step, this asks for no new burst while particles live,
  // since elapsed stays within kSameStream.
  state_->burst_due |= state_->particles.empty() || state_->elapsed > kSameStream;
  state_->elapsed = 0;
}

bool ParticleSystem::emitting() const { return state_->emitting; }

void ParticleSystem::set_duration(Seconds duration) { state_->recipe.duration = duration; }

void ParticleSystem::add_pictures(std::vector<Texture*>& pictures) const {
  if (state_->texture) pictures.push_back(state_->texture.get());
}

void ParticleSystem::set_texture(std::string_view image) {
  state_->texture = image.empty() ? nullptr : textures::load(image);
}

void ParticleSystem::set_colors(Color start, Color end) {
  state_->recipe.start_color = start;
  state_->recipe.end_color = end;
  // Without the list, new particles get a white tint and so show the given colours unchanged. Live
  // ones keep the tint they were born with.
  state_->recipe.colors.clear();
}

void ParticleSystem::tick() {
  State& state = *state_;
  // With nothing to draw them, only the clock runs.
  if (gl::running()) {
    state.move_particles();
    if (state.emitting && std::exchange(state.burst_due, false)) state.burst();
    if (state.emitting) state.emit();
  }
  // Counted even when nothing is drawn, so that emitting() turns false at the same moment either
  // way. A negative duration never ends.
  state.elapsed += kTicksPerStep;
  if (state.recipe.duration >= 0 && state.elapsed >= to_ticks(state.recipe.duration)) stop();
}

void ParticleSystem::draw(Canvas& canvas, const Transform& to_screen) const {
  const State& state = *state_;
  if (!state.texture) return;
  const Size picture = state.texture->size();
  // Oldest first, so younger particles are drawn over older ones.
  for (const Particle& particle : state.particles) {
    canvas.draw({.texture = state.texture.get(),
                 .part = {0, 0, picture.width, picture.height},
                 .to_screen = to_screen * placement_of(particle, picture),
                 .tint = faded(color_of(particle, state.recipe), opacity()),
                 .additive = state.recipe.additive});
  }
}

}  // namespace engine
