#pragma once
// Fills the placeholders of a (translated) UI text: "%d" takes an integer, "%@" a text and
// "%%" is a literal percent sign. Patterns come from translation data, so nothing here may
// trust them: each placeholder takes the next argument in order, and a placeholder whose
// argument is missing or of the other kind stays in the text as written. Integers are
// written without digit grouping ("1200", not "1,200").
#include <QList>
#include <QString>
#include <QStringView>
#include <concepts>
#include <type_traits>

namespace kest {

struct FormatArg {
    enum class Kind { integer, text };
    Kind kind;
    QString text; // integers already written out, so unsigned values never wrap

    template<typename T>
        requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value)
        : kind(Kind::integer)
        , text(std::is_signed_v<T> ? QString::number(static_cast<qlonglong>(value))
                                   : QString::number(static_cast<qulonglong>(value)))
    {
    }
    FormatArg(const QString& value) : kind(Kind::text), text(value) {}
    FormatArg(QStringView value) : kind(Kind::text), text(value.toString()) {}
    FormatArg(const char* utf8) : kind(Kind::text), text(QString::fromUtf8(utf8)) {}
    FormatArg(const char16_t* utf16) : kind(Kind::text), text(QString::fromUtf16(utf16)) {}
};

QString formatArgs(const QString& pattern, const QList<FormatArg>& args);

template<typename... Args>
QString format(const QString& pattern, const Args&... args)
{
    return formatArgs(pattern, QList<FormatArg>{FormatArg(args)...});
}

} // namespace kest
