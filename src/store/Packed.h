#pragma once
// Text kept in memory compressed: deflate at its fastest level, the original size in front.
#include <QByteArray>
#include <QByteArrayView>

namespace kest::packed {

QByteArray pack(QByteArrayView data);
// The bytes given to pack(); empty for anything else.
QByteArray unpack(const QByteArray& packed);

} // namespace kest::packed
