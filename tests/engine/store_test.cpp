/*
 * Checks that stored values survive a restart, a damaged file, a folder that cannot be made and a
 * kill during a write. A second launch within a test stands for the next run of the game, so what
 * is read after it must have come from the disk.
 */
#include "engine/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/bare_game.h"

namespace {

using namespace engine;
using testing::MatchesRegex;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class Store : public BareGame {
 protected:
  Store() { options_.store = folder_; }
};

TEST_F(Store, ValuesOutliveTheRunOnlyInAFolder) {
  for (const bool saved : {true, false}) {
    options_.store = saved ? folder_ + "/not/made/yet" : "";
    launch();
    store::set_int("count", -12);
    store::set_bool("flag", true);
    EXPECT_EQ(store::get_int("count"), -12);
    launch();
    EXPECT_EQ(store::get_int("count"), saved ? -12 : 0);
    EXPECT_EQ(store::get_bool("flag"), saved);
  }
}

TEST_F(Store, DamageCostsOnlyTheDamagedValues) {
  // The bad lines are bytes that are no text, a number with a tail, one too big for an int and an
  // empty value. All of them together give one warning, and both neighbours survive.
  write_file("store.txt", "first=3\n\xff\x01junk\nword=12x\nhuge=99999999999\nbare=\nlast=7");
  CaptureStderr();
  launch();
  EXPECT_THAT(GetCapturedStderr(), MatchesRegex("warning: [^\n]*damaged[^\n]*\n"));
  for (const char* key : {"word", "huge", "bare"}) EXPECT_EQ(store::get_int(key), 0) << key;

  store::set_int("word", 1);
  launch();
  // The values that were read must also survive the file being written again by the set_int above.
  EXPECT_EQ(store::get_int("first"), 3);
  EXPECT_EQ(store::get_int("last"), 7);
}

TEST_F(Store, AnUnwritableOneWarnsOnceAndServesTheRun) {
  write_file("a file", "");
  // The path leads through a plain file, so no folder can be made there.
  options_.store = folder_ + "/a file/store";
  CaptureStderr();
  launch();
  store::set_int("count", 1);
  store::set_int("count", 2);
  EXPECT_THAT(GetCapturedStderr(), MatchesRegex("warning: cannot write[^\n]*\n"));
  EXPECT_EQ(store::get_int("count"), 2);
}

TEST_F(Store, AKillInMidWriteLosesNothingStoredBefore) {
  launch();
  store::set_int("count", 41);
  const auto die_after_four_bytes = [] {
    const rlimit no_core{0, 0};
    // A write past this limit raises SIGXFSZ, whose default action kills the process in the middle
    // of set_int. EXPECT_EXIT runs this in a child, so the limits do not bind the test itself,
    // which then looks at the file that the child left.
    const rlimit four_bytes{4, 4};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &four_bytes);
    std::signal(SIGXFSZ, SIG_DFL);
    store::set_int("count", 42);
  };
  EXPECT_EXIT(die_after_four_bytes(), testing::KilledBySignal(SIGXFSZ), "");
  launch();
  EXPECT_EQ(store::get_int("count"), 41);
}

}  // namespace
