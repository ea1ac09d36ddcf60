/*
 * Checks the sound calls of the engine from the outside, by the events they trace and by the bytes
 * that reach a device. The fixture points SDL at a driver that writes to a file, and a test then
 * launches the game and looks for a byte in that file that is not zero. Driver and file are set
 * through the environment, so they must be in place before launch.
 */
#include "engine/audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/bare_game.h"
#include "engine/files.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// With a device, which is SDL's own that writes what it plays to a file.
class Audio : public BareGame {
 protected:
  Audio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // The path is ready here because members are initialised before the constructor's body runs.
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    options_.sound = true;
    for (const char* name : {"cheer.mp3", "button_touch.ogg"}) {
      write_file(name, files::read(files::default_asset_folder() + '/' + name).value());
    }
  }
  // The environment belongs to the whole process, so later tests get the silent driver back.
  ~Audio() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // Polls in real time, for at most 2000 waits of 10 ms, about 20 seconds, and returns as soon as
  // the condition holds.
  static bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 2000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  }
  bool heard() const { return files::read(output_).value_or("").find_first_not_of('\0') != std::string::npos; }

  const std::string output_ = folder_ + "/heard.raw";
};

TEST_F(Audio, IdsAndStopsAreTheSameWithAndWithoutADevice) {
  for (const bool device : {true, false}) {
    options_.sound = device;
    launch();
    const audio::SoundId music = audio::loop("cheer.mp3");
    audio::play("cheer.mp3");
    // Long enough for the second sound to end, which is why its id 2 is not among the stops below.
    wait(30);
    const audio::SoundId paused = audio::play("cheer.mp3");
    const audio::SoundId missing = audio::loop("absent.mp3");
    audio::pause_all();
    // The paused sound keeps its place through this wait, so stop_all still finds it.
    wait(30);
    EXPECT_TRUE(audio::is_looping(music));
    EXPECT_TRUE(audio::is_looping(missing));
    EXPECT_FALSE(audio::is_looping(paused));

    // Ids 0 and 99 belong to no sound, and the repeated id has already stopped, so this loop
    // traces a single stop.
    for (const audio::SoundId id : {0, 99, missing, missing}) audio::stop(id);
    audio::stop_all();
    EXPECT_FALSE(audio::is_looping(music));
    audio::play("absent.mp3");
    EXPECT_THAT(traced<int>("sound", "id"), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(traced<int>("stop", "id"), ElementsAre(missing, music, paused));
    EXPECT_THAT(traced<std::string>("missing", "name"), ElementsAre("absent.mp3"));
  }
}

TEST_F(Audio, BothKindsOfFileAreHeard) {
  for (const char* name : {"cheer.mp3", "button_touch.ogg"}) {
    // The old run ends before its file is removed, so what is heard next comes from this name
    // alone.
    host::shut_down();
    std::filesystem::remove(output_);
    launch();
    audio::loop(name);
    EXPECT_TRUE(eventually([this] { return heard(); })) << name;
  }
}

TEST_F(Audio, BrokenFilesAreReportedOnceAndAreSilent) {
  write_file("empty.mp3", "");
  write_file("garbage.mp3", std::string(5000, 'x'));
  // The first 60 and 200 bytes of real files: a beginning that looks right with too little after
  // it.
  write_file("cut.mp3", files::read(folder_ + "/cheer.mp3", 60).value());
  write_file("cut.ogg", files::read(folder_ + "/button_touch.ogg", 200).value());
  launch();
  for (const char* name : {"empty.mp3", "garbage.mp3", "cut.mp3", "cut.ogg"}) {
    audio::preload(name);
    audio::play(name);
    audio::loop(name);
  }
  // The reports need the game to step, so it steps between polls. The result is ignored because
  // the next check covers it.
  eventually([this] {
    director().step();
    return traced<std::string>("missing", "name").size() >= 4;
  });
  EXPECT_THAT(traced<std::string>("missing", "name"),
              UnorderedElementsAre("empty.mp3", "garbage.mp3", "cut.mp3", "cut.ogg"));
  // Ends the output first, so that the check covers all that was played.
  host::shut_down();
  EXPECT_FALSE(heard());
}

TEST_F(Audio, AMachineWithNoDeviceWarnsOnceAndPlaysOn) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  testing::internal::CaptureStderr();
  launch();
  audio::play("cheer.mp3");
  EXPECT_TRUE(audio::is_looping(audio::loop("cheer.mp3")));
  // The pattern allows one line only, so a second warning would fail.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("warning: no sound device[^\n]*\n"));
}

}  // namespace
