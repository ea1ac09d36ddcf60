// The engine's one way to the Java side.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine::java {

using Argument = std::variant<int, std::string>;

// A call of a static method that returns nothing or a string.
struct Call {
  std::string class_path;
  std::string method;
  // As JNI writes it: "(I)V".
  std::string signature;
  std::vector<Argument> arguments;
};

// Whatever answers the calls: the virtual machine that loaded the library, or a host's stand-in for it.
class Side {
 public:
  virtual ~Side() = default;
  virtual std::string answer(const Call& call) = 0;
};

// Not owned. With none, every method is missing.
void set_side(Side* side);
Side* side();

// Returns the method's text. It is empty if the method returns nothing or null, is missing, or throws.
std::string call_static(const Call& call);

}  // namespace engine::java
