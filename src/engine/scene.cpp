/*
 * Names a scene after its class at run time: game::Menu gives Menu.
 */
#include "engine/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

std::string Scene::name() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                             &std::free);
  const std::string full = readable ? readable.get() : mangled;
  // With no colon, npos + 1 wraps to 0 and the whole name stays.
  return full.substr(full.rfind(':') + 1);
}

}  // namespace engine
