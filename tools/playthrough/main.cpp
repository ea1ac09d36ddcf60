// playthrough: the game without a player. See docs/playthrough.md.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "hosts/desktop/window_option.h"
#include "playthrough/bench.h"
#include "playthrough/broken_assets.h"
#include "playthrough/camera.h"
#include "playthrough/input_lines.h"
#include "playthrough/player.h"
#include "playthrough/trace_writer.h"
#include "shell/game_state.h"

namespace playthrough {
namespace {

// What the command line asks for. The parser writes straight into these fields, so a request must
// outlive the parsing. Level 0 means that no room was named, and an empty string that its option
// was left out.
struct Request {
  int level = 0;
  bool house = false;
  bool bench = false;
  bool broken_assets = false;
  std::string shots;
  std::string trace;
  std::string input;
  PlayOptions play;
  DriverOptions driver;
};

void add_options(CLI::App& app, Request& request) {
  auto* level = app.add_option("--level", request.level, "Finish this room")->check(CLI::Range(1, MaxLevel));
  auto* house = app.add_flag("--house", request.house, "Play from launch through all ten rooms")->excludes(level);
  auto* order = app.add_option_function<std::vector<int>>(
      "--order",
      [&](const std::vector<int>& objects) {
        // A room of four objects may be given four: the fifth then comes last, and is passed over.
        std::vector<int> all = objects;
        // 3,1,4,2 becomes 3,1,4,2,5, but 3,1,5,2 stays at four and is refused. A permutation also
        // has as many entries as the default order, so the copy below fits.
        if (all.size() == 4 && std::ranges::find(all, 5) == all.end()) all.push_back(5);
        if (!std::ranges::is_permutation(all, PlayOptions().order)) {
          throw CLI::ValidationError("--order", "name each of 1 to 5 once, or each of 1 to 4");
        }
        std::ranges::copy(all, request.play.order.begin());
      },
      "The order to mend a room's objects in, such as 3,1,5,2,4");
  // Lets one argument, split at its commas, carry the whole list.
  order->delimiter(',');
  auto* mischief = app.add_option("--mischief", request.play.mischief, "Play as a small child would, by this seed");
  auto* bench = app.add_flag("--bench", request.bench, "Draw every frame, and print each room's timings");
  // Those runs are given only the level and the driver's options, so choices about how to play
  // would not reach them.
  auto* broken = app.add_flag("--broken-assets", request.broken_assets,
                              "Play the room again with each asset that it opens missing, and then garbage")
                     ->needs(level)
                     ->excludes(order, mischief, bench);
  app.add_option("--shots", request.shots, "Save a picture of every hint and step in this folder");
  app.add_option("--trace", request.trace, "Write what happens to this file; - is standard output");
  // May go with --level: the room is then opened first, and the lines are obeyed in it.
  app.add_option("--input", request.input, "Obey the lines of this file in place of a script; - is standard input")
      ->excludes(house, order, mischief, bench, broken);
  add_window_option(app, request.driver.window);
  app.add_option("--banner", request.driver.banner, "The height of an ad banner, in pixels")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--assets", request.driver.assets, "The folder of baked assets");
  app.add_option("--store", request.driver.store, "Keep the store in this folder; otherwise it starts bare");
  app.add_option("--seed", request.driver.seed, "The seed of the game's own chance");
  // Runs once the options are parsed, when it is known which were given. What it throws is
  // reported like any other bad option.
  app.callback([&] {
    if (request.level == 0 && !request.house && request.input.empty()) {
      throw CLI::RequiredError("One of --level, --house and --input");
    }
  });
}

Failure obey_input(Driver& driver, const std::string& name, TraceWriter& trace, std::ostream& answers) {
  if (name == "-") return obey(driver, std::cin, trace, answers);
  std::ifstream file(name);
  // A stream may open a folder without complaint and only fail to read from it, so folders are
  // asked about separately.
  if (!file || std::filesystem::is_directory(name)) return "cannot read " + name;
  return obey(driver, file, trace, answers);
}

// Takes a copy, since it adds watchers and sets drawing. No value means success; an empty text
// means a failure that has already been explained.
Failure carry_out(Request request) {
  if (request.broken_assets) {
    return play_with_broken_assets(request.level, request.driver, {.progress = &std::cout});
  }
  std::ofstream trace_file;
  if (!request.trace.empty() && request.trace != "-") trace_file.open(request.trace);
  // A stream that was never opened is in a good state, so this catches only a file that would not
  // open.
  if (!trace_file) return "cannot write " + request.trace;
  std::ostream& out = trace_file.is_open() ? trace_file : std::cout;
  std::error_code error;
  if (!request.shots.empty()) std::filesystem::create_directories(request.shots, error);
  if (error) return "cannot write in " + request.shots;

  // The watchers are declared before the driver, so that they outlive it: it holds plain pointers
  // to them and may call them until its destructor takes the listener off. One that was not asked
  // for is built but not added.
  TraceWriter trace(out);
  Camera camera(request.shots);
  Bench bench(std::cout);
  if (!request.trace.empty()) request.driver.watchers.push_back(&trace);
  if (request.bench) request.driver.watchers.push_back(&bench);
  if (!request.shots.empty()) request.driver.watchers.push_back(&camera);
  // Input lines may ask for a shot at any moment, so they need drawing even with no folder of
  // pictures.
  request.driver.draws = request.bench || !request.shots.empty() || !request.input.empty();

  Driver driver(request.driver);
  // The launch has said why.
  if (!driver.launched()) return "";
  // Opening a room this way takes no step, so the bench has to be handed the call to time it.
  if (request.level != 0 && request.bench) {
    bench.time_opening([&] { driver.open_level(request.level); });
  } else if (request.level != 0) {
    driver.open_level(request.level);
  }

  // Input comes first, because it may be given along with a level and then replaces the script.
  Failure failure = !request.input.empty() ? obey_input(driver, request.input, trace, out)
                    : request.house        ? play_house(driver, request.play)
                                           : play_room(driver, request.level, request.play);
  // The order of the tests matters: finish() runs even after a failed play, so that the sheet is
  // still written, and an earlier failure is kept rather than replaced. The flush below follows
  // the same rule.
  if (!request.shots.empty() && !camera.finish() && !failure) failure = "cannot write in " + request.shots;
  // The stream remembers a write that failed earlier, so this also catches a disk that filled up
  // during play.
  if (!out.flush() && !failure) failure = "cannot write " + request.trace;
  return failure;
}

}  // namespace
}  // namespace playthrough

int main(int argc, char** argv) {
  CLI::App app("Plays Pellowindra by touches alone, with no display and as fast as the machine goes.", "playthrough");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "playthrough: " + std::string(error.what()) + "\n"; });
  playthrough::Request request;
  playthrough::add_options(app, request);
  // Returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(app, argc, argv);

  const playthrough::Failure failure = playthrough::carry_out(request);
  // An empty failure prints nothing more, but still makes the exit code 1.
  if (failure && !failure->empty()) std::cerr << "playthrough: " << *failure << '\n';
  return failure ? 1 : 0;
}
