// The scene graph. A node owns its children, which are placed from its bottom-left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

class Canvas;
class Sprite;
class Task;
class Texture;

// How a node starts out; what is not given stays as it is. `{.z = 2, .scale = 0.5, .visible = false}`
struct Look {
  std::optional<int> z;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<Vec2> anchor;
  std::optional<int> opacity;
  std::optional<bool> visible;
  std::optional<int> tag;
};

struct TimerOptions {
  // `repeats` + 1 calls in all.
  int repeats = kForever;
  // Before the first call; one interval if not given.
  std::optional<Seconds> delay;
};

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.

  // Builds a child in place.
  template <class Child, class... Arguments>
  Child* add(Arguments&&... arguments) {
    return adopt(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
  }
  template <class Child>
  Child* adopt(std::unique_ptr<Child> child) {
    Child* kept = child.get();
    insert(std::move(child));
    return kept;
  }
  Sprite* add_sprite(std::string_view image, Vec2 position, const Look& look = {});
  // Gives this node to another parent, with its position, its actions and all else as they are.
  void move_under(Node& new_parent, int z);
  // Stops this node and takes it out of the tree. It is destroyed when the step ends.
  void remove();

  Node* parent() const { return parent_; }
  // By z, and in order of arrival among equals.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Negative z draws behind the parent. A changed z goes last among its equals.
  int z() const { return z_; }
  void set_z(int z);
  // Beats every local z, and does not pass to children.
  int global_z() const { return global_z_; }
  void set_global_z(int z) { global_z_ = z; }

  // Place and shape.

  void set(const Look& look);

  // Where the anchor lies in the parent.
  Vec2 position() const;
  void set_position(Vec2 position);
  // A fraction of the size: the point that the node is placed by, and scales and turns about.
  void set_anchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void set_size(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void set_scale(float scale) { scale_ = {scale, scale}; }
  void set_scale(Vec2 scale) { scale_ = scale; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees; }
  // Degrees about the x and y axes, drawn as a squeeze: {0, 180} is a mirror image.
  Vec2 tilt() const { return tilt_; }
  void set_tilt(Vec2 degrees) { tilt_ = degrees; }

  // In the parent's space. Follows anchor, scale and rotation; ignores children, visibility and opacity.
  Rect bounding_box() const;
  // The same, on the screen.
  Rect screen_box() const;
  Transform to_parent_transform() const;
  Transform to_screen_transform() const;
  Vec2 to_screen(Vec2 local) const;
  // For a node squashed flat, a point far outside anything.
  Vec2 to_local(Vec2 screen) const;

  // Looks and marks.

  // Hiding a node hides its children. Hidden nodes still run their actions.
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  // Visible, and so are all its parents.
  bool shown() const;
  // 0 to 255, exactly as set. It does not pass to children.
  int opacity() const { return opacity_; }
  virtual void set_opacity(int opacity);
  // Multiplies the picture.
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  // The game's own mark; -1 at first.
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

  // Time. It passes only for nodes of the running scene.

  // Starts an action beside those that are running. Several arguments are a sequence.
  void run(const Action& action);
  template <std::convertible_to<Action>... Members>
  requires(sizeof...(Members) > 1) void run(Members... members) { run(sequence(std::move(members)...)); }
  // Drops this node's actions where they stand, with all that they had still to do. Children and timers go on.
  void stop_actions();
  // Counts plain waits, an action just started, and a sequence in its last call.
  int running_actions() const { return static_cast<int>(actions_.size()); }

  // A node has one timer of each name: scheduling it again starts it afresh.
  void schedule(std::string_view name, Seconds interval, std::function<void()> callback, TimerOptions options = {});
  void schedule_once(std::string_view name, Seconds delay, std::function<void()> callback);
  void unschedule(std::string_view name);

  // Has every picture of this node and its children decoded next, clear and hidden ones too, so that none of them
  // stutters when it first shows: first those that a fade could show, then those that are hidden. A scene does this as
  // it arrives.
  void hurry_pictures() const;

  // Input.

  // Touches go front to back, children before their parent, whether the node shows or not.
  void listen(TouchListener listener);
  // Hears the release of any key.
  void listen_for_keys(std::function<void()> released) { key_listener_ = std::move(released); }

  // For kinds of node.

  // Called every step, before the actions. It must not call game code.
  virtual void tick() {}
  // Draws the node itself, between its children of negative z and the rest.
  virtual void draw(Canvas& /*canvas*/, const Transform& /*to_screen*/) const {}
  // Called before and after the node and all its children are drawn.
  virtual void begin_clip(Canvas& /*canvas*/, const Transform& /*to_screen*/) const {}
  virtual void end_clip(Canvas& /*canvas*/) const {}
  // Whether buttons inside this node can be pressed at this point of the screen.
  virtual bool admits_touch(Vec2 /*screen*/) const { return true; }
  // Adds the pictures it draws with.
  virtual void add_pictures(std::vector<Texture*>& /*pictures*/) const {}

 protected:
  // From now on the position is that of the bottom-left corner, whatever the anchor.
  void place_by_corner() { placed_by_corner_ = true; }

 private:
  friend class Agenda;
  friend class Input;
  friend class Travel;

  struct Pictures {
    std::vector<Texture*> shown;
    std::vector<Texture*> hidden;
  };
  void gather_pictures(Pictures& pictures, bool hidden) const;
  void insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> detach();
  void stop_everything();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  int z_ = 0;
  int global_z_ = 0;

  // Fixed point, so that moves which overlap still add up exactly.
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 tilt_;
  bool placed_by_corner_ = false;

  bool visible_ = true;
  int opacity_ = 255;
  Color color_;
  int tag_ = -1;

  std::vector<std::shared_ptr<Task>> actions_;
  std::vector<std::shared_ptr<Task>> timers_;
  std::shared_ptr<TouchListener> touch_listener_;
  std::function<void()> key_listener_;
};

// A node the size of the screen. It is placed by its corner, and scales about its anchor: the centre, unless set.
class Layer : public Node {
 public:
  Layer();
};

}  // namespace engine
