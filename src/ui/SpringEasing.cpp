/*
 * Computes the path of a damped spring from 0 to 1 over time in seconds.
 */
#include "ui/SpringEasing.h"

#include <algorithm>
#include <cmath>

namespace kest {

SpringEasing::SpringEasing(double response, double damping)
    : m_omega(2 * M_PI / std::max(response, 1e-3)), m_zeta(std::clamp(damping, 0.01, 1.0))
{
}

// The time for the decay factor to fall to 1/1000: response 0.5 with damping 1 gives about 0.55 s.
double SpringEasing::settleSeconds() const { return std::log(1000.0) / (m_zeta * m_omega); }

double SpringEasing::valueAt(double t) const
{
    if (t <= 0)
        return 0;
    if (t >= settleSeconds())
        return 1;
    const double decay = std::exp(-m_zeta * m_omega * t);
    if (m_zeta >= 1.0) // critically damped
        return 1 - decay * (1 + m_omega * t);
    // Damping below 1 keeps this above zero for the division below.
    const double wd = m_omega * std::sqrt(1 - m_zeta * m_zeta);
    return 1 - decay * (std::cos(wd * t) + (m_zeta * m_omega / wd) * std::sin(wd * t));
}

} // namespace kest
