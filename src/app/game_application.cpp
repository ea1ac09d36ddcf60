/*
 * Starts the game and ties it to the engine's life cycle. The engine calls start_up, which creates
 * the application, and on_launch then opens the view, publishes its size, installs the room table,
 * shows the loading screen and asks for the sounds. Going to the background and back stops and
 * restarts the director's animation.
 */
#include "app/game_application.h"

#include <array>
#include <memory>

#include "app/room_table.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/first_loading_screen.h"
#include "shell/game_state.h"

namespace {

// clang-format off
constexpr std::array kPreloadedSounds{
    "add_powder.mp3", "amazing.mp3", "awesome.mp3", "BB_Cream.mp3", "beep.mp3", "bubble_pop.mp3",
    "button_touch_Wood.mp3", "button_touch.mp3", "button_touch123k.mp3", "BV_pipe_water.mp3", "Cement.mp3",
    "cheer.mp3", "cleaningSpray.mp3", "cuckoo_clock.mp3", "dresup_change.mp3", "Electril_Cutter.mp3", "Entry_SFX.mp3",
    "excellent.mp3", "fantastic.mp3", "general_tools_back_to_place.mp3", "GOOD_JOB.mp3", "great.mp3",
    "HO_Coin Collect.mp3", "HS_Hammer.mp3", "ice_ball_hammer.mp3", "item_dust.mp3", "MacroTool_Come.mp3",
    "NB_Full_Screen.mp3", "open_the_popup.mp3", "P043_screw_rotate.mp3", "PA_Glue.mp3", "Pachhu_gayu.mp3",
    "panel_come.mp3", "perfect.mp3", "pop_up_close.mp3", "pop_up_open.mp3", "popup_open.mp3", "put_on_tray_metal.mp3",
    "Scissor.mp3", "starTouch.mp3", "tap_item.mp3", "tapbutton.mp3", "Terrace_View_Audio.mp3", "tool_aayu.mp3",
    "tool_come.mp3", "tool_complete.mp3", "tool_return.mp3", "tools_picked.mp3", "towel.mp3", "Vaccume.mp3",
    "welding.mp3", "welldone.mp3", "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3",
    "Zipclose_Tosvel.mp3", "Playroom_View_Sound.mp3", "Magic_magic.mp3", "germs_out_4.mp3", "germs kill tap.mp3",
    "Germ_kill_4.mp3", "Hammer_Metal_qev.mp3",
};
// clang-format on

}  // namespace

void engine::start_up() {
  // Static, so the application outlives this call. A second call builds the new one completely
  // before the assignment deletes the old.
  static std::unique_ptr<GameApplication> application;
  log::debug("main", "start_up");
  application = std::make_unique<GameApplication>();
}

GLContextAttributes GameApplication::gl_context_attributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool GameApplication::on_launch() {
  // A view that is already open is kept. On failure nothing below runs, as it all counts on a view
  // with a known size.
  if (!view::is_open() && !view::open("pellowindra")) return false;
  ResolutionSize = view::frame_size();
  Device_Resosultion_Height = ResolutionSize.height;
  // Installed before the first scene is created, so that no scene runs without it.
  set_room_table(room_table());

  audio::preload("Text_Store.mp3");
  audio::preload("Text_Study.mp3");
  director().replace(std::make_unique<Pev_LodingScreen>());
  // Preloading checks that a clip is readable, so a bad name in the list is logged during launch
  // and not when the sound is first played.
  for (const char* clip : kPreloadedSounds) audio::preload(clip);
  return true;
}

void GameApplication::on_background() { director().stop_animation(); }

void GameApplication::on_foreground() { director().start_animation(); }
