// How close to its end a timed step counts as at its end.
#pragma once

namespace eng {

// A step that reaches its end within this much of its duration counts as
// done: sums of 1/60 s frames fall short of whole seconds by rounding.
constexpr double kTimeSlack = 1e-9;

}  // namespace eng
