#pragma once
// The motivation notes: short letters built into the application that encourage the user to
// post more. Texts are English keys, translated where shown.
#include <QList>
#include <QString>
#include <QStringList>

namespace kest {

struct MotivationNote {
    QString id;         // what "readNotes" keeps once the note is read
    QString title;
    QStringList paragraphs;
    QString quote;
    QString quoteAuthor; // shown as written; empty hides the attribution and the credit line
    QString challenge;

    // The built-in notes, most important first.
    static const QList<MotivationNote>& all();
    static const MotivationNote* find(const QString& id);
};

} // namespace kest
