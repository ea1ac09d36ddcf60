/*
 * Takes the table's close-up through three rubs, all over the one shared RubProxy. The constructor
 * only registers what each tool does in its slot. enter starts the vacuum, and the hits of the
 * vacuum and the brush lead on through pass_on and start_rub, until the towel's hit ends the area
 * in towel_done. The dust, stains and polish are layers whose opacity the rubs change, so what one
 * rub leaves is what the next one finds.
 */
#include "rooms/terrace/table.h"

namespace terrace {
namespace {

// Where the hand shows each tool to be rubbed.
constexpr Vec2 kRubHint{498.16f, 342.478f};
constexpr Vec2 kTableTop{512, 384};

}  // namespace

// The polish and the soiled towel start at opacity 0 because rubbing brings them out. The soiled
// towel waits at the same spot as the clean one, so the two can move as one.
Table::Table(RoomView& room, const Commons& commons, Sprite* dirt)
    : Area(room, "bgtvqev.png", commons, dirt),
      stains_(add_sprite("cracktvqev_1.png", kScreenCentre)),
      polish_(add_sprite("cracktvqev_2.png", kScreenCentre, {.opacity = 0})),
      dust_(add_sprite("cracktvqev_3.png", kScreenCentre)),
      vacuum_(room.add_tool({.thumb = "vacuumtvqev.png", .waits_at = {1896.608f, 124.983f}, .look = {.z = 5}})),
      brush_(room.add_tool({.thumb = "polishing_brushtvqev.png", .waits_at = {1866.949f, 140.8f}, .look = {.z = 5}})),
      towel_(room.add_tool({.thumb = "Toweltvqev_1.png", .waits_at = {1890.676f, 140.801f}, .look = {.z = 5}})),
      soiled_towel_(room.add_sprite("Toweltvqev_2.png", {1890.676f, 140.801f}, {.z = 5, .opacity = 0})) {
  Sprite* proxy = commons.RubProxy;

  OpacityRubOptions vacuuming = rub_over(proxy);
  vacuuming.fading = {dust_};
  // The handlers keep a reference to room after the constructor returns. It is the Terrace_View
  // that holds this Table as a member.
  offer_tool(Slot::Vacuum, rubbing(vacuuming, tipped({-80, 0}, 2,
                                                     {.step = Step::Vacuum,
                                                      .tools = {vacuum_},
                                                      .hint = hint(vacuum_, kRubHint),
                                                      .on_pick =
                                                          [&room] {
                                                            audio::play("beep.mp3");
                                                            room.work_sound.loop("Vaccume.mp3");
                                                          },
                                                      .on_hit =
                                                          [this](Tool& vacuum) {
                                                            dust_->set_position(kAway);
                                                            pass_on(vacuum, Slot::Vacuum, Slot::Brush);
                                                          }})));

  OpacityRubOptions polishing = rub_over(proxy);
  polishing.appearing = {polish_};
  polishing.clip = {"BB_Cream.mp3", 1};
  offer_tool(Slot::Brush,
             rubbing(polishing, tipped({}, 2,
                                       {.step = Step::Brush,
                                        .tools = {brush_},
                                        .hint = hint(brush_, kRubHint),
                                        .on_hit = [this](Tool& brush) { pass_on(brush, Slot::Brush, Slot::Towel); }})));

  // The towel soaks up what it wipes off.
  OpacityRubOptions wiping = rub_over(proxy);
  // The stains have to go together with the polish: the brush only lays polish over them.
  wiping.fading = {stains_, polish_};
  wiping.appearing = {soiled_towel_};
  wiping.clip = {"towel.mp3", 1};
  // Two sprites make up the towel, so both are listed for coming and going; offer_tool takes just
  // the one tool.
  const Nodes towels{towel_->thumb, soiled_towel_};
  add_slot(
      Slot::Towel, {.comes = towels, .goes = towels},
      rubbing(wiping, tipped({}, 2,
                             {.step = Step::Towel,
                              .tools = {towel_},
                              .hint = hint(towel_, kRubHint),
                              .on_move = [this](Tool& towel) { soiled_towel_->set_position(towel.use->position()); },
                              .on_hit = [this](Tool& towel) { towel_done(towel); },
                              .on_drop =
                                  [this](Tool& towel) {
                                    // The soiled towel is a sprite of its own, so a dropped towel
                                    // has to send it home separately, with the same glide made
                                    // silent.
                                    soiled_towel_->run(room_.style.tool_return.glide.silent().to(towel.HomePosition));
                                  }})));
}

void Table::enter() {
  SnappingCloseUp::enter([this] { start_rub(Slot::Vacuum); });
}

// Each tool rubs over the whole table top, with the whole budget of moves.
void Table::start_rub(Slot slot) {
  // All three rubs share one proxy, and pass_on has moved it away, so it is put back and made
  // opaque again for each tool.
  room_.ToolCome(slot);
  put(commons_.RubProxy, kTableTop, 5);
  commons_.RubProxy->set_opacity(kOpaque);
}

// A rub ends with a sparkle over the table; the tool goes home and away, and a second later the next one comes.
void Table::pass_on(Tool& tool, Slot done, Slot next) {
  // With the proxy away there is nothing to rub while the tools change over.
  commons_.RubProxy->set_position(kAway);
  room_.burst.ToolCompleteParticle(kTableTop, {.delay = 0.5});
  tool.use->run(tool.go_home({1}), room_.out(done), wait(1), [this, next] { start_rub(next); });
}

void Table::towel_done(Tool& towel) {
  // Clears whatever the rub has left of both layers before they are moved away.
  Nodes{stains_, polish_}.set({.opacity = 0});
  stains_->set_position(kAway);
  polish_->set_position(kAway);
  commons_.RubProxy->set_position(kAway);
  soiled_towel_->run(move_to(towel.HomePosition, 1));
  towel.use->run(towel.go_home({1}), room_.out(Slot::Towel));
  // The dirt in the room is hidden by this callback, so the mended table shows once the player is
  // back there.
  finish(2, 3.2, [dirt = room_sprite_] { dirt->set_visible(false); });
  room_.burst.ToolCompleteParticle({487.436188f, 387.073242f}, {.delay = 0.5});
  room_.burst.ToolCompleteParticle(room_sprite_->position(), {.scale = 0.5f, .delay = 3});
}

}  // namespace terrace
