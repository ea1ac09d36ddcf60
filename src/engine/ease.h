#pragma once

namespace engine {

// How an action gathers and loses speed. Back overshoots by about a tenth; Elastic rings with a period of 0.3.
enum class Ease { Linear, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut };

// How far along an eased action is at `t` of its time. Exactly 0 at 0, and exactly 1 at 1.
double eased(Ease ease, double t);

}  // namespace engine
