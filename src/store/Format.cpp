#include "store/Format.h"

namespace kest {

QString formatArgs(const QString& pattern, const QList<FormatArg>& args)
{
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    qsizetype next = 0;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar spec = pattern.at(i + 1);
        if (spec == u'%') {
            out += u'%';
            ++i;
        } else if (spec == u'd' || spec == u'@') {
            const auto wanted = spec == u'd' ? FormatArg::Kind::integer : FormatArg::Kind::text;
            // The argument is used up even when it does not fit, so the placeholders after a
            // bad one still pair with the arguments meant for them.
            const FormatArg* arg = next < args.size() ? &args.at(next) : nullptr;
            ++next;
            if (arg && arg->kind == wanted)
                out += arg->text;
            else
                out += QStringView(pattern).mid(i, 2);
            ++i;
        } else {
            out += c; // not one of ours: a lone percent sign stays as written
        }
    }
    return out;
}

} // namespace kest
