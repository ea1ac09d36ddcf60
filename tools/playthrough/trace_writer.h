#pragma once

#include <ostream>

#include "playthrough/driver.h"

namespace playthrough {

// Writes what happens, as one JSON object a line.
class TraceWriter : public Watcher {
 public:
  explicit TraceWriter(std::ostream& out) : out_(out) {}

  void on_event(const TraceEvent& event) override;
  // Writes every node that has a picture.
  void dump();

 private:
  std::ostream& out_;
};

}  // namespace playthrough
