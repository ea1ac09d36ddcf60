/*
 * Holds what the room's close-ups share: common props, ways for a tool to return, rubbing spots
 * away, sliding things in and out, pop-ups and welding strokes. A stage starts through
 * Area::on_come, which clears the room's StepCounter; rub_over then counts finished spots in it
 * and reports when all are done, and end_rub closes the stage. Welding works on the room's
 * TipMarker and the shared spark instead.
 */
#include "rooms/livingroom/area.h"

namespace livingroom {
namespace {

// A spot stops fading at this opacity; the next move wipes it.
constexpr int kFaintest = 30;
// A rubbed spot's rotation once it has been counted.
constexpr float kCounted = 1;

constexpr Vec2 kTrayRest{99, 101};
// Over the room and its markers, under the tools.
constexpr int kCloseUpZ = 5;

}  // namespace

Props add_props(RoomView& room) {
  // It waits one kSlide away from its resting place.
  auto* tray = room.add<ToolTray>(ToolTrayOptions{
      .image = "LRL_tool_hand.png", .rests_at = kTrayRest, .away = {-599, 0}, .waits_at = kTrayRest - kSlide});
  tray->set({.z = 6, .visible = false});
  tray->set_flipped_x(true);
  auto* web_dust = add_particles(room, "Web_dust_particles_V4.plist", kParkPoint, {.z = 9});
  // Stopped rather than hidden, unlike the spark.
  web_dust->stop();
  auto* spark = add_particles(room, "Wire_Spark_V4.plist", kParkPoint, {.z = 11, .visible = false});
  auto* ring = room.add<HintRing>("Leg_round-indicator.png", kParkPoint, Look{.z = 15, .scale = 0.4f});
  ring->turn(3);
  return {tray, web_dust, spark, ring};
}

// The unlocking comes 0.1 seconds after the glide is over; for meter_return it comes just as the
// glide ends.
ToolReturn window_return() {
  return {.glide = {0.5, Ease::BackInOut, "general_tools_back_to_place.mp3"}, .unlock_after = 0.6};
}

ToolReturn shoe_return() { return {.glide = {0.5, Ease::BackInOut, "ToolsBack.mp3"}, .unlock_after = 0.6}; }

ToolReturn meter_return() { return {.glide = {0.5, Ease::BackInOut, "ToolsBack.mp3"}, .unlock_after = 0.5}; }

Action land(Vec2 point, float height) {
  return spawn(squash_pulse(), sequence(sound("bubble_pop.mp3"), jump_to(point, 0.5, {.height = height})));
}

// Returns true once for each spot, in the call that finishes it. From an opacity of 255, 226 calls
// fade it to 29 and add the gain each time; the 227th clears and marks it. The rotation is the
// mark, so a spot must not start with a rotation of 1.
bool wear_spot(RoomScene& room, Node& spot, double gain) {
  if (spot.opacity() >= kFaintest) {
    spot.set_opacity(spot.opacity() - 1);
    room.progress.add(gain);
    return false;
  }
  if (spot.rotation() == kCounted) return false;
  spot.set_rotation(kCounted);
  spot.set_opacity(0);
  return true;
}

// Arrow k belongs to spot k. on_contact must hold a function and is called for each spot touched,
// even one already counted. The result stays true after the last spot until StepCounter is
// cleared, so the caller has to end the rubbing then. With no spots it is true at a count of 0.
bool rub_over(RoomView& room, const Nodes& spots, const Node& probe, double gain,
              const std::function<void()>& on_contact) {
  for (std::size_t k = 0; k < spots.size(); ++k) {
    Node& spot = *spots[k];
    if (!overlap(probe, spot)) continue;
    room.arrows.HideArrow(k);
    on_contact();
    if (!wear_spot(room, spot, gain)) continue;
    ++room.StepCounter;
    room.burst.ToolCompleteParticle(spot.position());
  }
  return room.StepCounter == static_cast<int>(spots.size());
}

Action ToolHandCome1(ToolTray* tray) {
  // Wrapped up so that the tray moves when the action runs, not when it is made.
  return [tray] { tray->come_back(); };
}

void end_rub(RoomView& room, ToolTray* tray, Tool& tool) {
  room.finish_drag();
  room.work_sound.stop();
  // Fills up whatever the small gains have left short of 100.
  room.progress.set_percentage(100);
  tool.use->run(wait(0.3), tool.go_home({0.5, Ease::BackOut}));
  room.after(0.3, ToolHandCome1(tray));
}

Area::Area(RoomView& room, Props& props, std::string_view background)
    : CloseUp(room, background, {.z = kCloseUpZ}), props_(props) {}

void Area::finish(Seconds delay) {
  // Copied before anything is scheduled, as the burst comes a second after CompletionCheck and
  // should still mark this place.
  const Vec2 indicator = room_.current_indicator().position();
  room_.flash.FlashScreen(delay);
  close(delay + 0.5);
  room_.after(delay + 0.5, [this] { room_.CompletionCheck(2); });
  room_.after(delay + 1.5, room_.burst.at(indicator));
}

// The wait is the room's, as a tray's own moves would drop it.
void Area::bring(const Nodes& nodes, Vec2 distance, Seconds delay, bool whoosh, const Action& then) {
  const Glide glide = whoosh ? room_.style.slide.in : room_.style.slide.in.silent();
  // The nodes are copied into the callback, since it runs after the caller's list may be gone.
  // They show only after the wait, just before they slide.
  room_.after(delay, [nodes, distance, glide, then] {
    nodes.set({.visible = true});
    slide(nodes, distance, glide, 0, then);
  });
}

void Area::take(const Nodes& nodes, Vec2 distance, Seconds delay, bool whoosh, bool hide_after) {
  const Glide glide = whoosh ? room_.style.slide.out : room_.style.slide.out.silent();
  const Action gone = hide_after ? Action([nodes] { nodes.set({.visible = false}); }) : Action();
  // Takes the same distance as bring and negates it. Hiding waits for the end of the slide.
  room_.after(delay, [nodes, distance, glide, gone] { slide(nodes, -distance, glide, 0, gone); });
}

void Area::on_come(Come step, std::function<void(Seconds)> arrival) {
  room_.on_come(step, [this, arrival = std::move(arrival)](Seconds delay) {
    // rub_over counts from here, so a count left by an earlier stage would end the next one too
    // soon. A stage that needs another marker scale sets it in its arrival, after this reset.
    room_.StepCounter = 0;
    room_.TipMarker->set_scale(1);
    arrival(delay);
  });
}

PopUp::PopUp(RoomView& room, std::string_view picture, Vec2 picture_at)
    : CloseUp(room, "Exit_trans_JorbCooking.png", {.z = kCloseUpZ}) {
  add_sprite(picture, picture_at);
}

void PopUp::pop_up() {
  room_.flash.FlashScreen();
  // The flash starts at once and the opening half a second later; pop_down keeps the same gap.
  open(0.5);
}

void PopUp::pop_down(Seconds delay) {
  room_.flash.FlashScreen(delay);
  close(delay + 0.5);
}

Welding::Welding(RoomView& room, Props& props, const std::vector<EndPairs::Ends>& pairs, float end_scale)
    : room_(room), props_(props), ends_(room, pairs, end_scale) {}

void Welding::await(WeldOptions options) {
  const auto hint = [this] {
    if (const auto ends = ends_.first_broken()) {
      room_.hand.OneWayHandMove(ends->front() + Vec2{30, 0}, ends->back() + kPointAt);
    }
  };
  // The handlers hold copies of the options, as they are called long after this returns.
  room_.await_touch({.step = options.step,
                     .hint = hint,
                     .began = [this, options] { return start_stroke(options); },
                     .moved = [this, options] { stroke(options); },
                     .released =
                         [this] {
                           end_stroke();
                           room_.await_again();
                         }});
  room_.TipMarker->set_scale(options.marker_scale);
  // Touches are locked and the hint is held back for the same delay.
  room_.lock_for(options.delay);
  room_.hand.after(options.delay, hint);
}

bool Welding::start_stroke(const WeldOptions& options) {
  // A touch while the pop-up is not open is refused without looking at the ends.
  if (!options.pop_up->is_open() || !ends_.touched()) return false;
  room_.Tap_Sound();
  room_.work_sound.loop("welding.mp3");
  follow_finger(options.spark_scale);
  props_.spark->set_visible(true);
  return true;
}

void Welding::follow_finger(float spark_scale) {
  room_.TipMarker->set_position(room_.TouchPoint());
  props_.spark->set_position(room_.TouchPoint());
  props_.spark->set_scale(spark_scale);
}

void Welding::stroke(const WeldOptions& options) {
  follow_finger(options.spark_scale);
  const auto joined = ends_.sweep(*room_.TipMarker, options.on_mark);
  if (!joined) return;
  audio::play("cable_repair.mp3");
  end_stroke();
  const bool last = !ends_.first_broken();
  if (last) {
    room_.finish_drag();
  } else {
    room_.await_again();
  }
  // Called last, when the drag is finished or awaited again, so that the callback can start the
  // next stage without this code undoing it.
  options.on_join(*joined, last);
}

void Welding::end_stroke() {
  room_.work_sound.stop();
  ends_.end_stroke();
  props_.spark->set_visible(false);
  // Parked so that the marker doesn't stay on an end between strokes; the next start puts it under
  // the finger.
  room_.TipMarker->set_position(kParkPoint);
}

}  // namespace livingroom
