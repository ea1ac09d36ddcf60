/*
 * Feeds the mixer clips of known samples and reads the sums it returns, so no device is needed. A
 * constant clip acts as a label: levels such as 1, 20 and 1000 add up to a number that tells which
 * sounds are playing. The last tests run ClipCache with a decoder of their own that records the
 * order of its work.
 */
#include "engine/platform/mixer.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/platform/clip_cache.h"

namespace {

using namespace engine::audio;
using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

// The samples in one sixtieth of a second.
constexpr int kStep = kSampleRate / 60;

std::shared_ptr<Clip> clip_of(Samples samples) {
  auto clip = std::make_shared<Clip>();
  clip->samples = std::move(samples);
  clip->decoded = true;
  return clip;
}

// A steady level, so that the mix shows which clips are in it.
std::shared_ptr<Clip> level(std::int16_t height) { return clip_of(Samples(kSampleRate, height)); }

class Mixing : public testing::Test {
 protected:
  Samples mix(int count) {
    Samples out(count);
    mixer_.mix(out);
    return out;
  }
  // Once any fade is over.
  int settled_level() { return mix(kStep).back(); }

  Mixer mixer_;
};

TEST_F(Mixing, ALateClipStartsFromItsBeginningAndALoopHasNoGap) {
  const auto late = clip_of({100, 200, 300});
  late->decoded = false;
  mixer_.start(1, late, 1, false);
  mixer_.start(2, clip_of({2, 4}), 0.5, true);
  mixer_.start(3, clip_of({}), 1, true);
  // The late clip is not decoded yet and adds nothing, and an empty loop must neither sound nor
  // hang. The loop at half volume gives 1, 2, 1.
  EXPECT_THAT(mix(3), ElementsAre(1, 2, 1));
  late->decoded = true;
  // The loop goes on with 2, 1, 2, 1, 2 while the late clip adds its 100, 200, 300 from the start.
  EXPECT_THAT(mix(5), ElementsAre(102, 201, 302, 1, 2));
  // The mixer has let go of the clip that ran out.
  EXPECT_EQ(late.use_count(), 1);
}

TEST_F(Mixing, PauseHoldsWhatWasPlayingAndMutingDoesNotUndoIt) {
  mixer_.start(1, level(1), 1, false);
  mixer_.set_all_paused(true);
  mixer_.start(2, level(10), 1, true);
  // The pause holds only what was playing when it came, so a sound started later is heard.
  EXPECT_EQ(settled_level(), 10);

  mixer_.set_muted(true);
  // The mute outlasts the one-second clip, but the paused sound does not move on and is heard
  // again below.
  EXPECT_EQ(mix(2 * kSampleRate).back(), 0);
  mixer_.set_muted(false);
  EXPECT_EQ(settled_level(), 10);
  mixer_.set_all_paused(false);
  EXPECT_EQ(settled_level(), 11);

  mixer_.set_all_paused(true);
  // Stopping reaches paused sounds too, so ending the pause brings nothing back.
  mixer_.stop_all();
  mixer_.set_all_paused(false);
  EXPECT_EQ(settled_level(), 0);
}

TEST_F(Mixing, StoppingFadesThatSoundOutWithoutAClick) {
  mixer_.start(1, level(10000), 1, false);
  mixer_.start(2, level(7), 1, false);
  mix(kStep);
  mixer_.stop(1);
  const Samples out = mix(kStep);
  // The first sample is still close to the full 10007, and after one step only the other sound's 7
  // is left.
  EXPECT_GT(out.front(), 9900);
  EXPECT_EQ(out.back(), 7);
}

TEST_F(Mixing, SixtyStartsASecondCrowdOutNothing) {
  for (const bool looped : {false, true}) {
    mixer_.stop_all();
    const auto rub = level(1000);
    mixer_.start(1, level(1), 1, true);
    mixer_.start(2, level(20), 1, false);
    for (SoundId id = 3; id < 55; ++id) {
      mixer_.start(id, rub, 1, looped);
      // The two steady sounds make 21 and each rub adds 1000. At most three rubs may sound at
      // once, however many have started, and the 21 must never drop out.
      EXPECT_THAT(settled_level(), testing::AnyOf(1021, 2021, 3021));
    }
  }
}

TEST_F(Mixing, ALoudMixIsTurnedDownAndKeepsItsShape) {
  for (SoundId id = 1; id <= 8; ++id) mixer_.start(id, clip_of({30000, -15000, 7500}), 1, false);
  const Samples out = mix(3);
  // Eight clips sum to 240000, which is scaled to 32000. The other samples shrink by the same
  // factor: -120000 to -16000 and 60000 to 8000.
  EXPECT_NEAR(out[0], 32000, 20);
  EXPECT_NEAR(out[1], -16000, 20);
  EXPECT_NEAR(out[2], 8000, 20);

  mixer_.start(9, level(1000), 1, true);
  // Within a second the volume is back to full.
  EXPECT_EQ(mix(kSampleRate).back(), 1000);
}

std::shared_ptr<const Clip> decoded(ClipCache& cache, const char* name) {
  auto clip = cache.get(name, ClipCache::Need::Later);
  while (!clip->decoded) std::this_thread::yield();
  return clip;
}

TEST(ClipCache, AClipThatIsPlayedGoesBeforePreloadsAndNobodyWaits) {
  std::promise<void> begun;
  std::promise<void> carry_on;
  std::string order;
  // Declared last, so the cache goes first, while the promises and the string that its decoder
  // uses still exist.
  ClipCache cache(
      [&](const std::string& name) {
        order += name;
        // The first decode stops here until the test has queued the rest, which makes the order
        // certain.
        if (name == "a") {
          begun.set_value();
          carry_on.get_future().wait();
        }
        return Samples();
      },
      100);
  for (const char* name : {"a", "b", "c", "d"}) cache.get(name, ClipCache::Need::Later);
  begun.get_future().wait();
  // Asking for d again moves it ahead of b and c, and the call returns while the decoder is still
  // held.
  EXPECT_FALSE(cache.get("d", ClipCache::Need::Now)->decoded);
  carry_on.set_value();
  // The clip c is last in the queue, so once it is done the order is complete.
  decoded(cache, "c");
  EXPECT_EQ(order, "adbc");
}

TEST(ClipCache, OverItsBudgetItDropsTheLongestUnusedButNeverWhatPlays) {
  std::string decodes;
  const auto decode_100_bytes = [&](const std::string& name) {
    decodes += name;
    // Fifty samples of two bytes each, so the budget of 300 holds three clips.
    return Samples(50);
  };
  ClipCache cache(decode_100_bytes, 300);
  auto playing = decoded(cache, "m");
  // When c arrives, m is the oldest but still held, so b is dropped instead.
  for (const char* name : {"a", "b", "a", "c", "a"}) decoded(cache, name);
  playing.reset();
  // Decoding b again drops c, since m was in use until a moment ago and a was asked for after c.
  // The last m is therefore still there and adds no letter.
  for (const char* name : {"b", "m"}) decoded(cache, name);
  EXPECT_EQ(decodes, "mabcb");
}

}  // namespace
