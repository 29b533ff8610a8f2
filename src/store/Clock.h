#pragma once
// "Now" for the store and its rules. Injected so tests can move time without sleeping.
#include <QDateTime>
#include <functional>

namespace kest {

using Clock = std::function<QDateTime()>;

// The wall clock: local time of the system.
inline QDateTime systemNow() { return QDateTime::currentDateTime(); }

} // namespace kest
