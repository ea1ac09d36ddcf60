#include "engine/application.h"

namespace engine {
namespace {

Application* current_application = nullptr;

}  // namespace

Application::Application() { current_application = this; }

// A new application is made before the one that it replaces is deleted.
Application::~Application() {
  if (current_application == this) current_application = nullptr;
}

Application* Application::current() { return current_application; }

}  // namespace engine
