// The game in a desktop window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>

#include "engine/application.h"
#include "engine/host.h"
#include "engine/log.h"
#include "hosts/desktop/stand_in_ads.h"
#include "hosts/desktop/window_option.h"

namespace {

// Differs from the usual EXIT_FAILURE of 1, so a script can tell a wrong command line from a
// failed launch.
constexpr int kBadUsage = 2;

// The options are bound by reference and filled in by parse(), so they must outlive it.
void add_options(CLI::App& command, engine::host::Options& options) {
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  add_window_option(command, options.window);
  command.add_option("--assets", options.assets, "The baked pictures and sounds (beside the program)")
      ->type_name("DIR");
  command.add_option("--store", options.store, "Where progress is kept (in your data folder)")->type_name("DIR");
}

}  // namespace

int main(int argc, char** argv) {
  engine::host::Options options;
  CLI::App command("Pellowindra: a house-repair game for small children.", "pellowindra");
  add_options(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Help arrives as an exception too. CLI::Success derives from ParseError, so its handler has
    // to come first.
    return command.exit(help);
  } catch (const CLI::ParseError& error) {
    engine::log::error(std::string(error.what()) + " (see --help)");
    return kBadUsage;
  }
  if (options.store.empty()) options.store = engine::host::user_store_folder("pellowindra");

  // Made before the engine starts and destroyed when main returns, so it stands in through
  // shut_down() as well.
  StandInAds ads;
  engine::start_up();
  if (!engine::host::launch(options)) return EXIT_FAILURE;
  engine::host::run();
  engine::host::shut_down();
  return EXIT_SUCCESS;
}
