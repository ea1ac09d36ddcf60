#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Makes a back ease overshoot by a tenth; the half-length halves of an in-out need more for the same.
constexpr double kPull = 1.70158;
constexpr double kInOutPull = kPull * 1.525;
constexpr double kElasticPeriod = 0.3;

double back_in(double t, double pull) { return t * t * ((pull + 1) * t - pull); }

double elastic_in(double t) {
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / kElasticPeriod);
}

}  // namespace

double eased(Ease ease, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::BackIn: return back_in(t, kPull);
    case Ease::BackOut: return 1 - back_in(1 - t, kPull);
    case Ease::BackInOut: return t < 0.5 ? back_in(2 * t, kInOutPull) / 2 : 1 - back_in(2 - 2 * t, kInOutPull) / 2;
    case Ease::ElasticIn: return elastic_in(t);
    case Ease::ElasticOut: return 1 - elastic_in(1 - t);
    case Ease::ElasticInOut: return t < 0.5 ? elastic_in(2 * t) / 2 : 1 - elastic_in(2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace engine
