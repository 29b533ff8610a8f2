#pragma once
// Writing a whole file so that it is either replaced whole or left exactly as it was.
//
// QSaveFile alone is not enough: written through its buffer, a small file's out-of-space error
// only happens inside commit(), which in Qt 6.4 does not look at it and puts the short copy in
// place of the good one. Here every byte goes straight to the temporary copy, the copy is
// synced and its size checked, and only then does it replace the file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace kest {

// Writes `bytes` as the whole content of `path`. False (with the system's reason in `error`)
// when anything failed; the file at `path` is then untouched. `permissions`: the new file's.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace kest
