#pragma once
// A damped spring as an easing: progress from 0 to 1 over time, overshooting a little when
// the damping is below 1. Described the way designers give springs: the response (the
// period of the undamped spring, in seconds) and the damping fraction.
namespace kest {

class SpringEasing {
public:
    explicit SpringEasing(double response = 0.3, double damping = 0.825);
    // Progress at `seconds` after the start; 0 before it, 1 once settled.
    double valueAt(double seconds) const;
    // When the motion is below a thousandth of the distance for good.
    double settleSeconds() const;

private:
    double m_omega;
    double m_zeta;
};

} // namespace kest
