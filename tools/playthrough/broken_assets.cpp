#include "playthrough/broken_assets.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/files.h"
#include "engine/host.h"
#include "engine/renderer.h"

namespace playthrough {
namespace {

namespace fs = std::filesystem;

// Twice a second is enough for every picture in sight to be decoded and handed to the GL.
constexpr int kDrawEvery = 30;
// As long as a calm player is given to finish a room.
constexpr Seconds kRoomLimit = 900;
// A broken room that can't be finished is given this long beyond a sound one.
constexpr Seconds kSpareTime = 60;
// Real time: a run that takes longer is stuck in a step.
constexpr std::chrono::seconds kLongestRun{300};

// Every file that is opened in a folder, by name.
class OpenedFiles : public Watcher {
 public:
  explicit OpenedFiles(const fs::path& folder) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(inotify_, folder.c_str(), IN_OPEN);
  }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;
  ~OpenedFiles() override { close(inotify_); }

  // The queue of events is short: it is read at every step.
  void after_step() override { take_in(); }

  const std::vector<std::string>& names() {
    take_in();
    return names_;
  }

 private:
  void take_in() {
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    for (ssize_t got = 0; (got = read(inotify_, buffer.data(), buffer.size())) > 0;) {
      for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        inotify_event event{};
        std::copy_n(&buffer[at], sizeof event, reinterpret_cast<char*>(&event));
        // The name is padded with zeros to its length, which is 0 for an event of the folder itself.
        const std::string name = event.len > 0 ? std::string(&buffer[at + sizeof event]) : "";
        if (!name.empty() && seen_.insert(name).second) names_.push_back(name);
        at += sizeof event + event.len;
      }
    }
  }

  int inotify_;
  std::set<std::string> seen_;
  std::vector<std::string> names_;
};

// Draws whole frames now and then, so that pictures are decoded and uploaded as they would be on a screen.
class Painter : public Watcher {
 public:
  void after_step() override {
    if (++steps_ % kDrawEvery != 0) return;
    host::draw();
    renderer::finish();
  }

 private:
  int steps_ = 0;
};

// A copy of the baked assets that may be broken one file at a time.
class AssetCopy {
 public:
  explicit AssetCopy(const std::string& from)
      : folder_(fs::temp_directory_path() / ("pellowindra-assets-" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::copy(from.empty() ? files::default_asset_folder() : from, folder_, fs::copy_options::recursive);
  }
  AssetCopy(const AssetCopy&) = delete;
  AssetCopy& operator=(const AssetCopy&) = delete;
  ~AssetCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  const fs::path& folder() const { return folder_; }

  std::string bytes(const std::string& name) const { return files::read((folder_ / name).string()).value_or(""); }
  void remove(const std::string& name) const { fs::remove(folder_ / name); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  fs::path folder_;
};

// The file keeps its first and last quarters, so that it still looks like what it was to whatever reads only its
// header or its end.
std::string with_noise_inside(std::string bytes) {
  std::mt19937 noise(static_cast<std::uint32_t>(bytes.size()));
  for (std::size_t i = bytes.size() / 4; i < bytes.size() - bytes.size() / 4; ++i) {
    bytes[i] = static_cast<char>(noise());
  }
  return bytes;
}

bool is_clip(const std::string& name) {
  const std::string kind = fs::path(name).extension().string();
  return kind == ".mp3" || kind == ".ogg" || kind == ".wav";
}

struct Outcome {
  // Or else it crashed, hung, or could not launch, as `failure` says.
  bool played = false;
  bool finished = false;
  Seconds time = 0;
  std::vector<std::string> reported;
  std::vector<std::string> opened;
  std::string failure;
};

// Says what happened, a line each: "finished 1", "time 261.5", "missing NAME", "opened NAME".
std::string play_here(int level, DriverOptions setting, Seconds limit, bool list_opened) {
  OpenedFiles opened(setting.assets);
  Painter painter;
  setting.watchers.push_back(&opened);
  if (setting.draws) setting.watchers.push_back(&painter);
  Driver driver(setting);
  if (!driver.launched()) return "launched 0\n";
  driver.open_level(level);
  const Seconds end = driver.time() + limit;
  const Failure failure = play_until(driver, level, {[&] { return next_is_showing() || driver.time() >= end; }});
  std::string said = "finished " + std::to_string(static_cast<int>(!failure && next_is_showing())) + "\n";
  driver.wait(2);
  said += "time " + std::to_string(driver.time()) + "\n";
  for (const std::string& name : driver.traced("missing", "name")) said += "missing " + name + "\n";
  if (list_opened) {
    for (const std::string& name : opened.names()) said += "opened " + name + "\n";
  }
  return said;
}

Outcome read_outcome(const std::string& said) {
  Outcome outcome{.played = true};
  std::istringstream lines(said);
  for (std::string word, rest; lines >> word && std::getline(lines >> std::ws, rest);) {
    if (word == "launched") outcome = {.failure = "does not launch"};
    if (word == "finished") outcome.finished = rest == "1";
    if (word == "time") outcome.time = std::stod(rest);
    if (word == "missing") outcome.reported.push_back(rest);
    if (word == "opened") outcome.opened.push_back(rest);
  }
  return outcome;
}

// Plays in a process of its own, which is new to every asset, so that nothing cached in an earlier run can hide a
// broken file, and a crash or a hang is caught and named.
Outcome play_apart(int level, const DriverOptions& setting, Seconds limit, bool list_opened = false) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) return {.failure = "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const std::string said = play_here(level, setting, limit, list_opened);
    const bool whole = write(pipe_ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    _exit(whole ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string said;
  std::array<char, 4096> buffer{};
  const auto given_up = std::chrono::steady_clock::now() + kLongestRun;
  bool hung = false;
  for (;;) {
    pollfd readable{.fd = pipe_ends[0], .events = POLLIN};
    if (poll(&readable, 1, 1000) == 0) {
      if (std::chrono::steady_clock::now() < given_up) continue;
      hung = true;
      kill(child, SIGKILL);
      break;
    }
    const ssize_t got = read(pipe_ends[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    said.append(buffer.data(), got);
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (hung) return {.failure = "hangs"};
  if (WIFSIGNALED(status)) return {.failure = std::string("crashes: ") + strsignal(WTERMSIG(status))};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) return {.failure = "stops short"};
  return read_outcome(said);
}

}  // namespace

Failure play_with_broken_assets(int level, const DriverOptions& setting, const BreakOptions& options) {
  const std::string room = "level " + std::to_string(level);
  const AssetCopy copy(setting.assets);
  DriverOptions broken = setting;
  broken.assets = copy.folder().string();
  const Outcome sound = play_apart(level, broken, kRoomLimit, true);
  if (!sound.played) return room + " " + sound.failure + " with every asset sound";
  if (!sound.finished) return room + " can't be finished with every asset sound";

  // A clip is decoded only when there is a device to play it on, and a picture only when it is drawn.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<std::string> faults;
  std::size_t tried = 0;
  for (std::size_t i = options.every / 2; i < sound.opened.size(); i += std::max<std::size_t>(options.every, 1)) {
    const std::string& name = sound.opened[i];
    const std::string bytes = copy.bytes(name);
    broken.sound = is_clip(name);
    broken.draws = !broken.sound;
    ++tried;
    for (const bool missing : {true, false}) {
      const std::string how = name + (missing ? " missing" : " garbage");
      if (options.progress != nullptr) *options.progress << room << ": " << how << std::endl;
      if (missing) {
        copy.remove(name);
      } else {
        copy.write(name, with_noise_inside(bytes));
      }
      const Outcome outcome = play_apart(level, broken, sound.time + kSpareTime);
      copy.write(name, bytes);
      const std::size_t before = faults.size();
      if (!outcome.played) faults.push_back(room + " " + outcome.failure + " with " + how);
      if (missing && outcome.finished && std::ranges::count(outcome.reported, name) == 0) {
        faults.push_back(room + " was finished with " + how + ", and nothing said so");
      }
      if (options.progress != nullptr && faults.size() > before) *options.progress << faults.back() << std::endl;
    }
  }
  if (faults.empty()) return std::nullopt;
  std::string all = std::to_string(faults.size()) + " faults in " + std::to_string(2 * tried) + " runs";
  for (const std::string& fault : faults) all += "\n  " + fault;
  return all;
}

}  // namespace playthrough
