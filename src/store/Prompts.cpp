/*
 * Chooses the writing prompt of a day without storing anything: the day key becomes a running day
 * number, and that number modulo 60 is the index into the list of the current language.
 * Consecutive days therefore walk through the list in order and start again after 60 days.
 * Translated lists are built from the English one on first use and kept for the life of the
 * process; the English list stands in wherever a complete translated one is not available.
 */
#include "store/Prompts.h"

#include "store/Day.h"

#include <array>
#include <mutex>

namespace kest::Prompts {

// The position of an entry decides its days, so inserting or moving one changes the prompt of
// other dates. The count has to stay 60, which pick() relies on. The English text is also what
// forLang() looks translations up by, so rewording an entry affects its translations too.
const QStringList& en()
{
    static const QStringList list{
        QStringLiteral(u"A mistake you made early in your career and what it taught you."),
        QStringLiteral(u"The best piece of advice you ever got at work, and who gave it to you."),
        QStringLiteral(u"Something you believe about your industry that most people don't."),
        QStringLiteral(u"A tool or habit that saves you at least an hour a week."),
        QStringLiteral(u"What you'd tell yourself on the first day of your current job."),
        QStringLiteral(u"A small win from this week that nobody noticed."),
        QStringLiteral(u"The question you get asked the most, answered properly."),
        QStringLiteral(u"A project that failed, and what you'd do differently."),
        QStringLiteral(u"Three things you learned this month."),
        QStringLiteral(u"A behind-the-scenes look at how you actually work."),
        QStringLiteral(u"Someone who helped you grow. Thank them publicly."),
        QStringLiteral(u"A myth in your field you want to bust."),
        QStringLiteral(u"The hardest decision you made this year."),
        QStringLiteral(u"What you're building right now, and why."),
        QStringLiteral(u"A book, podcast or video that changed how you think."),
        QStringLiteral(u"Your morning routine, honestly."),
        QStringLiteral(u"A moment you almost quit, and why you didn't."),
        QStringLiteral(u"What a great manager did for you that you still remember."),
        QStringLiteral(u"A trend everyone is excited about that you're skeptical of."),
        QStringLiteral(u"Your process for something you're good at, step by step."),
        QStringLiteral(u"A number from your work that surprised you."),
        QStringLiteral(u"The difference between how your job looks and what it really is."),
        QStringLiteral(u"A lesson from outside work (sport, family, travel) that applies at work."),
        QStringLiteral(u"What you'd do with an extra hour every day."),
        QStringLiteral(u"A conversation that changed your mind."),
        QStringLiteral(u"How you handle rejection."),
        QStringLiteral(u"Before and after: something you improved."),
        QStringLiteral(u"A beginner's question that is actually brilliant."),
        QStringLiteral(u"What you wish more people asked you about."),
        QStringLiteral(u"Your unpopular opinion about meetings, email or remote work."),
        QStringLiteral(u"A skill you're learning right now, and how it's going."),
        QStringLiteral(u"The best customer or client story you can share."),
        QStringLiteral(u"One thing you stopped doing that made you better."),
        QStringLiteral(u"What success looks like for you this year."),
        QStringLiteral(u"A tiny change that had an outsized impact."),
        QStringLiteral(u"The career path you almost took instead."),
        QStringLiteral(u"What you look for when you hire (or would hire)."),
        QStringLiteral(u"A framework you use to make decisions."),
        QStringLiteral(u"Something you got wrong in public, and how you fixed it."),
        QStringLiteral(u"A prediction for your industry in five years."),
        QStringLiteral(u"The most underrated skill in your job."),
        QStringLiteral(u"A day in your work life, hour by hour."),
        QStringLiteral(u"What you learned from a younger colleague."),
        QStringLiteral(u"Your favorite question to ask in an interview."),
        QStringLiteral(u"How you avoid burnout (or what burnout taught you)."),
        QStringLiteral(u"A resource you'd give every newcomer to your field."),
        QStringLiteral(u"The story behind your current role."),
        QStringLiteral(u"Something you're proud of that isn't on your résumé."),
        QStringLiteral(u"A goal you set publicly. Hold yourself accountable."),
        QStringLiteral(u"The simplest explanation of what you do."),
        QStringLiteral(u"A recent 'aha' moment."),
        QStringLiteral(u"What you'd change about your industry tomorrow if you could."),
        QStringLiteral(u"A thank-you post to your team."),
        QStringLiteral(u"Three mistakes people make when starting what you do."),
        QStringLiteral(u"Your take on a headline in your industry this week."),
        QStringLiteral(u"A tool you tried and dropped, and why."),
        QStringLiteral(u"How you prepare for a big presentation or meeting."),
        QStringLiteral(u"Your favorite feedback you ever received."),
        QStringLiteral(u"Something you're curious about right now."),
        QStringLiteral(u"A milestone: what got you here?"),
    };
    return list;
}

const QStringList& forLang(Lang lang)
{
    // One flag and one list for each language value. A list is filled once, inside call_once, and
    // never changed afterwards, so threads can share it and the returned references stay valid.
    static std::array<std::once_flag, 5> once;
    static std::array<QStringList, 5> lists;
    const auto i = static_cast<std::size_t>(lang);
    // English needs no lookup, and a language value beyond the five slots gets English instead of
    // indexing past the arrays.
    if (lang == Lang::en || i >= lists.size())
        return en();
    std::call_once(once[i], [&] {
        QStringList list;
        list.reserve(en().size());
        for (const QString& prompt : en()) {
            const QString t = lookup(lang, Table::prompts, prompt);
            // Leaving the lambda here still counts as the one call, so an incomplete language is
            // not looked up again while the process runs.
            if (t.isEmpty())
                return; // incomplete: lists[i] stays empty and en() is used
            list.append(t);
        }
        // Stored only once every entry is translated, so an empty list can serve as the sign of an
        // incomplete language.
        lists[i] = list;
    });
    return lists[i].isEmpty() ? en() : lists[i];
}

qint64 dayOrdinal(const QString& dayKey)
{
    // For 2024-01-01 the Julian day is 2460311, which gives 738888. Counting from 1 January of
    // year 1 in the Gregorian calendar extended backwards would give 738886, and every date would
    // move by two prompts.
    const QDate date = Day::date(dayKey).date(); // today when the key does not parse
    // Desktop calendars count the era's days from 1 January of year 1 in the Julian calendar
    // (the Gregorian reform of 1582 applies): Julian day 1721424 is day 1.
    return date.toJulianDay() - 1721423;
}

QString pick(const QStringList& list, qint64 ordinal)
{
    // Both choices are references, so no list is copied. Falling back to en() also keeps n from
    // being zero in the modulo below, even for an empty list.
    const QStringList& use = list.size() == 60 ? list : en();
    const qint64 n = use.size();
    // In C++ the remainder of a negative number is negative or zero, so n is added and the modulo
    // taken again: -1 gives 59, 60 gives 0, and 738888 gives 48, the 49th entry.
    return use.at(static_cast<qsizetype>(((ordinal % n) + n) % n));
}

QString forDay(const QString& dayKey)
{
    // The language is read on each call, so switching it changes the wording but keeps the day's
    // entry, as the index depends on the date alone.
    return pick(forLang(Loc::lang()), dayOrdinal(dayKey));
}

} // namespace kest::Prompts
