#pragma once
// Writing a whole file so that it is either replaced whole or left exactly as it was.
//
// QSaveFile is not enough: written through its buffer, a small file's out-of-space error only
// happens inside commit(), which in Qt 6.4 does not look at it and puts the short copy in place
// of the good one; and its copies' random suffix looks like a name a user could choose. Here
// every byte goes straight to a temporary copy of our own name, the copy is synced and its
// size checked, and only then does it replace the file.
#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <optional>

namespace kest {

// What the temporary copies of a whole-file write carry after the file's name, before six
// random letters and digits ("data.json.kestrin-tmp-Ab12Cd"): no name a user would give a
// copy of their own, so the clean-up after a crash removes only these.
inline QLatin1String temporaryCopyMark() { return QLatin1String(".kestrin-tmp-"); }
QString temporaryCopyName(const QString& path); // a fresh name of that form beside `path`

// Writes `bytes` as the whole content of `path`. False (with the system's reason in `error`)
// when anything failed; the file at `path` is then untouched. `permissions`: the new file's.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);
// The same for the text made of `pieces` one after the other, written without joining them.
bool writeWholeFile(const QString& path, const QList<QByteArray>& pieces, QString* error = nullptr,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace kest
