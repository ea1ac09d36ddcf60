/*
 * Checks particle effects by the box of coloured pixels they leave in a drawn frame. A test writes
 * an effect file through add_effect, lets time pass, then draws and measures. Speed, life and size
 * are round numbers, so the expected boxes can be worked out by hand.
 */
#include "engine/particles.h"

#include <map>

#include "engine/screen.h"

namespace engine {
namespace {

class Particles : public Screen {
 protected:
  Particles() { write_picture("dot.png", {8, 8}, kWhite); }

  // Red dots, 10 points wide, that go right at 100 points a second for a second.
  ParticleSystem* add_effect(std::map<std::string, double> numbers, const std::string& more = "") const {
    // insert keeps a key that is already there, so a test's own numbers win over these defaults.
    numbers.insert(
        {{"maxParticles", 60}, {"duration", -1}, {"life", 1}, {"speed", 100}, {"startSize", 10}, {"endSize", 10}});
    std::string keys = more + R"(<key>texture</key><string>dot.png</string>
                                 <key>startColor</key><string>#ff0000ff</string>
                                 <key>endColor</key><string>#ff0000ff</string>)";
    for (const auto& [key, value] : numbers) keys += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    write_file("effect.plist", "<plist><dict>" + keys + "</dict></plist>");
    auto* effect = scene().add<ParticleSystem>("effect.plist");
    effect->set_position({200, 200});
    return effect;
  }

  Rect spray() {
    draw();
    return painted(kRed);
  }
};

TEST_F(Particles, TheyRunWhileHiddenFollowTheirNodeAndFinishWhenStopped) {
  ParticleSystem* effect = add_effect({});
  effect->set_visible(false);
  wait(2);
  EXPECT_THAT(spray(), IsBox({}));
  effect->set_visible(true);
  EXPECT_THAT(spray(), IsBox({195, 195, 110, 10}, 5));
  EXPECT_EQ(renderer::draw_calls(), 1);

  effect->set({.scale = 2, .rotation = -90});
  effect->stop();
  wait(0.5);
  // Half a second after the stop the dots are 0.5 to 1 s old, so 50 to 100 points out. The scale
  // doubles that to 300 to 400 up the screen, with 10 more at both ends for dots now 20 wide.
  EXPECT_THAT(spray(), IsBox({190, 290, 20, 120}, 10));
  wait(0.6);
  EXPECT_THAT(spray(), IsBox({}));
}

TEST_F(Particles, RestartedEveryStepTheyStillFly) {
  for (const double burst : {0, 60}) {
    ParticleSystem* effect = add_effect({{"duration", 0.1}, {"burst", burst}});
    for (int step = 0; step < 30; ++step) {
      effect->restart();
      director().step();
    }
    // The oldest dot has flown for 30 steps, or 0.5 s: 200 + 50 + half its width = 255. It gets
    // there only if a restart leaves flying dots alone.
    EXPECT_NEAR(spray().right(), 255, 5) << burst;
    effect->remove();
  }
}

TEST_F(Particles, ABurstStoppedAtBirthComesAtEachRestart) {
  ParticleSystem* effect = add_effect({{"duration", 0}, {"burst", 60}, {"angleVariance", 180}});
  effect->stop();
  wait(0.1);
  EXPECT_THAT(spray(), IsBox({}));
  for (int i = 0; i < 2; ++i) {
    effect->restart();
    wait(0.5);
    EXPECT_FALSE(effect->emitting());
    // After 0.5 s the dots form a ring of radius 50, or 55 with their own size. The box is a
    // little under 110 wide because 60 random angles rarely hit the extremes. By the second look
    // the first burst has used up its life of 1 s.
    EXPECT_THAT(spray(), IsBox({146, 146, 108, 108}, 6));
  }
}

TEST_F(Particles, GravityPullsThemAndAdditiveOnesAddLight) {
  write_picture("sky.png", {10, 10}, kBlue);
  scene().add_sprite("sky.png", kScreenCentre, {.scale = 200});
  add_effect({{"maxParticles", 1}, {"angle", 90}, {"gravityX", 400}}, "<key>additive</key><true/>");
  wait(0.5);
  draw();
  // Gravity adds 400 · 0.5² / 2 = 50 to x while the speed adds 50 to y, which centres the dot on
  // 250, 250. Red added to the blue behind it gives magenta.
  EXPECT_THAT(painted({255, 0, 255}), IsBox({245, 245, 10, 10}, 3));
}

}  // namespace
}  // namespace engine
