// Checks the translation tables as shipped: the .ts sources in translations/, the tables
// compiled from them into the store library, and every L("…") text in src/.
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prompts.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>

using namespace kest;

// Two checks meet here: the .ts sources are parsed and compared with what the compiled tables
// answer, and the source tree is scanned for literal texts that must have an entry. For the first,
// readTs() turns one language's file into contexts, ts() caches the result, and the slots compare
// it with lookup(), L() and Lp(). For the second, tokenize() splits a source file into tokens,
// literalUses() picks out the L and Lp calls, and sourceTextsHaveEntries() looks up their texts.
// The current language is global state: slots set it before they call L() or Lp(), and cleanup()
// puts English back.
Q_DECLARE_METATYPE(kest::Lang)

namespace {

// The build must define the macro as a plain string literal. The .ts files, src/ and
// english_only.txt are all found below this folder, so the test reads the source tree and not
// copies beside the binary.
const QString sourceDir = QStringLiteral(KESTRIN_SOURCE_DIR);
// The order counts: tellingRows() pairs the expected texts with these languages by index, es, pt,
// fr, de.
const QList<Lang> translated{Lang::es, Lang::pt, Lang::fr, Lang::de};

// One context of a .ts file. The list of keys also holds unfinished and repeated entries, which
// the hashes would hide, and that lets the slots report them.
struct Context {
    QStringList keys; // in file order
    QHash<QString, QString> translation; // finished, non-empty translations only
    QHash<QString, QStringList> plural;  // the forms of a text that counts, by key
};

struct TsFile {
    QString language;
    QStringList contextNames;
    QHash<QString, Context> contexts;
    // Empty when the file was opened and parsed to its end. Slots check it before they use the
    // contexts, since a broken file leaves these empty or partly filled.
    QString error;
};

// Reads the file as a stream in one pass. The latest context, source text and numerus flag are
// remembered until a translation element arrives, which then files the entry. This relies on the
// order within a .ts file: the context's name before its messages, and the source before its
// translation.
TsFile readTs(Lang lang)
{
    TsFile ts;
    QFile file(sourceDir + QStringLiteral("/translations/kestrin_") + rawValue(lang) + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    // Points into the hash of contexts, where inserting another context may move the values. The
    // name branch inserts and sets the pointer again in one statement, so no old pointer is used
    // after an insertion.
    Context* context = nullptr;
    QString source, translation;
    bool finished = true;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"message") {
            // Set anew at each message, so a message without the attribute turns the flag off
            // again after a counting one.
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"name") {
            const QString n = xml.readElementText();
            // Appended at each occurrence, so a context that appears twice in the file shows up
            // twice here, though the hash would merge both.
            ts.contextNames.append(n);
            context = &ts.contexts[n];
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"translation") {
            // A finished translation has no type attribute. A value such as "unfinished" keeps the
            // text out of the translation hash, while its key is still recorded.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (numerus) {
                QStringList forms;
                // Steps through the children and stops at the end of the translation element,
                // which leaves the reader in the right place for the outer loop.
                while (xml.readNextStartElement())
                    forms.append(xml.readElementText()); // <numerusform>
                if (context)
                    context->plural.insert(source, forms);
                // Present when every form is.
                translation = forms.contains(QString()) || forms.isEmpty() ? QString() : forms.last();
            } else {
                translation = xml.readElementText();
            }
            if (context) {
                // The key is kept whatever the state of its translation. everyEntry() walks this
                // list and reports those that have no finished text.
                context->keys.append(source);
                if (finished && !translation.isEmpty())
                    context->translation.insert(source, translation);
            }
        }
    }
    // Malformed XML also ends the loop above, so the error has to be asked for afterwards. What
    // was read up to that point is still returned with it.
    if (xml.hasError())
        ts.error = file.fileName() + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// Parses a language's file at its first use and keeps the result for the rest of the run,
// including a failed one with its error text.
const TsFile& ts(Lang lang)
{
    static QHash<Lang, TsFile> files;
    if (!files.contains(lang))
        files.insert(lang, readTs(lang));
    return files[lang];
}

QStringList placeholders(const QString& text)
{
    // Matches %d, %@ and the escaped %%. Because %% is consumed as a pair, "%%d" gives "%%" and
    // not a false "%d". The list keeps the order in the text, so two translations with swapped
    // placeholders compare as different.
    static const QRegularExpression re(QStringLiteral("%[d@%]"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

// ---- the L("…") texts of the source tree ------------------------------------------------

struct Token {
    // ident also covers keywords and numbers. punct is a single character, so "->" arrives as "-"
    // and then ">".
    enum Kind { ident, string, punct } kind;
    QString text; // a string token holds its decoded value
    int line;
};

// Enough of C++'s lexical rules to find string literals: comments, character literals and
// raw strings are skipped so they cannot be mistaken for code.
QList<Token> tokenize(const QString& src)
{
    QList<Token> out;
    int line = 1;
    const qsizetype n = src.size();
    auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < n;) {
        const QChar c = src.at(i);
        // Line breaks are counted here, while block comments and raw strings, which are skipped in
        // one go, add their own. A line comment stops before its line break so that this branch
        // still sees it.
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (src.mid(i, 2) == u"//") {
            while (i < n && src.at(i) != u'\n')
                ++i;
        } else if (src.mid(i, 2) == u"/*") {
            const qsizetype end = src.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(src).mid(i, stop - i).count(u'\n'));
            i = stop;
        } else if (isIdent(c)) {
            qsizetype j = i;
            while (j < n && isIdent(src.at(j)))
                ++j;
            const QString word = src.mid(i, j - i);
            // A word directly before a quote may be an encoding or raw prefix. It must not become
            // an ident token, or u"abc" would yield an ident before its text and callers would not
            // find a literal at the argument's start.
            const bool prefix = word == u"u8" || word == u"u" || word == u"U" || word == u"L"
                || word == u"R" || word == u"u8R" || word == u"uR" || word == u"UR" || word == u"LR";
            if (prefix && j < n && (src.at(j) == u'"' || src.at(j) == u'\'')) {
                if (word.endsWith(u'R') && src.at(j) == u'"') {
                    // For R"x(body)x" the text between the quote and the bracket is x, so the end
                    // to look for is )x". The body is taken as it stands, without decoding
                    // escapes, and the token carries the line on which the literal opens.
                    const qsizetype open = src.indexOf(u'(', j);
                    const QString delim = u')' + src.mid(j + 1, open - j - 1) + u'"';
                    const qsizetype end = src.indexOf(delim, open);
                    const QString body = src.mid(open + 1, end - open - 1);
                    out.append({Token::string, body, line});
                    line += int(body.count(u'\n'));
                    i = end + delim.size();
                    continue;
                }
                i = j; // the literal itself is read next
                continue;
            }
            // The separator in 1'000 would otherwise be read as the start of a character literal
            // and swallow the code after it.
            if (c.isDigit()) { // a number, with digit separators
                while (j < n && (isIdent(src.at(j)) || src.at(j) == u'\'' || src.at(j) == u'.'))
                    ++j;
            }
            out.append({Token::ident, src.mid(i, j - i), line});
            i = j;
        } else if (c == u'"' || c == u'\'') {
            // Handles string and character literals alike: only the quote that opened the literal
            // can close it, so "it's" stays whole. An escaped quote is passed over together with
            // its backslash.
            QString value;
            qsizetype j = i + 1;
            while (j < n && src.at(j) != c && src.at(j) != u'\n') {
                if (src.at(j) == u'\\' && j + 1 < n) {
                    const QChar e = src.at(j + 1);
                    j += 2;
                    switch (e.unicode()) {
                    case 'n': value += u'\n'; break;
                    case 't': value += u'\t'; break;
                    case 'r': value += u'\r'; break;
                    case '0': value += QChar(0); break;
                    case 'x': {
                        // Takes as many hex digits as follow, as C++ does for this escape.
                        qsizetype k = j;
                        while (k < n && isxdigit(src.at(k).toLatin1()))
                            ++k;
                        value += QChar(src.mid(j, k - j).toUInt(nullptr, 16));
                        j = k;
                        break;
                    }
                    case 'u':
                    case 'U': {
                        // These escapes have a fixed length of 4 or 8 digits. A code point above
                        // U+FFFF becomes two QChars, so \U0001F9E0 decodes to the same surrogate
                        // pair that QString holds for the character itself.
                        const int len = e == u'u' ? 4 : 8;
                        const char32_t cp = src.mid(j, len).toUInt(nullptr, 16);
                        value += QString::fromUcs4(&cp, 1);
                        j += len;
                        break;
                    }
                    default: value += e; // \" \' \\ \?
                    }
                } else {
                    value += src.at(j++);
                }
            }
            // Steps over the closing quote. The suffix goes too, or an ident would stand between
            // the literal and the comma or bracket that the callers expect next.
            i = j + 1;
            while (i < n && isIdent(src.at(i))) // a user-defined literal suffix (_s, _L1)
                ++i;
            // A character literal leaves no token; it had to be read only to get past it.
            if (c == u'"')
                out.append({Token::string, value, line});
        } else {
            out.append({Token::punct, QString(c), line});
            ++i;
        }
    }
    return out;
}

struct Use {
    QString text;
    QString where;
    bool plural = false; // Lp(one, other): text is other, the key
};

// The literal at t[j] (adjacent literals joined, inside QStringLiteral and the like) and the
// index after it; none when the argument is not a literal.
std::optional<std::pair<QString, qsizetype>> literalAt(const QList<Token>& t, qsizetype j)
{
    // Counts the wrapping calls that are opened, because the same number of closing brackets must
    // follow the text. QString(QStringLiteral("a")) moves j on by four tokens and needs two
    // brackets.
    int wrappers = 0;
    while (j + 1 < t.size() && t[j].kind == Token::ident && t[j + 1].text == u"("
           && (t[j].text == u"QStringLiteral" || t[j].text == u"QLatin1String" || t[j].text == u"QString"
               || t[j].text == u"QStringView")) {
        j += 2;
        ++wrappers;
    }
    if (j >= t.size() || t[j].kind != Token::string)
        return std::nullopt;
    QString text;
    // Adjacent string tokens are one literal in C++, so "ab" "cd" gives the key "abcd".
    while (j < t.size() && t[j].kind == Token::string)
        text += t[j++].text;
    for (int w = 0; w < wrappers; ++w, ++j)
        if (j >= t.size() || t[j].text != u")")
            return std::nullopt;
    // The index is that of the first token after the wrappers' brackets. The caller uses it to
    // check for the comma between the two texts of Lp.
    return std::pair{text, j};
}

// Every call L("…") whose whole argument is a literal (adjacent literals joined, also
// through QStringLiteral/QLatin1String/u"…"_s).
QList<Use> literalUses()
{
    QList<Use> uses;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<Token> t = tokenize(QString::fromUtf8(f.readAll()));
        // The bound leaves room for the name, its bracket and one token of the argument.
        for (qsizetype i = 0; i + 2 < t.size(); ++i) {
            // Both texts must be literals with a comma between them, otherwise the call is passed
            // over. The second one is recorded, since the tables are keyed by it; what follows,
            // the count, is not examined.
            if (t[i].kind == Token::ident && t[i].text == u"Lp" && t[i + 1].text == u"(") {
                const auto one = literalAt(t, i + 2);
                if (one && one->second < t.size() && t[one->second].text == u",")
                    if (const auto other = literalAt(t, one->second + 1))
                        uses.append({other->first,
                                     QDir(sourceDir).relativeFilePath(path) + u':' + QString::number(t[i].line), true});
                continue;
            }
            if (t[i].kind != Token::ident || t[i].text != u"L" || t[i + 1].text != u"(")
                continue;
            // Catches both x.L( and x->L(, as the arrow's last token is ">". A qualified kest::L(
            // is preceded by ":" and still counts.
            if (i > 0 && (t[i - 1].text == u"." || t[i - 1].text == u">"))
                continue; // a member named L
            qsizetype j = i + 2;
            int wrappers = 0;
            while (j + 1 < t.size() && t[j].kind == Token::ident && t[j + 1].text == u"("
                   && (t[j].text == u"QStringLiteral" || t[j].text == u"QLatin1String"
                       || t[j].text == u"QString" || t[j].text == u"QStringView")) {
                j += 2;
                ++wrappers;
            }
            // Declarations and calls with a variable or an expression in front end here, because
            // their argument does not begin with a string.
            if (j >= t.size() || t[j].kind != Token::string)
                continue;
            QString text;
            while (j < t.size() && t[j].kind == Token::string)
                text += t[j++].text;
            bool closed = true;
            // Runs once more than there are wrappers, for the closing bracket of L itself.
            // L(QStringLiteral("a")) needs two; L("a" + name) meets "+" instead and is left out,
            // since its full text is unknown here.
            for (int w = 0; w <= wrappers; ++w, ++j)
                closed = closed && j < t.size() && t[j].text == u")";
            if (closed)
                uses.append({text, QDir(sourceDir).relativeFilePath(path) + u':' + QString::number(t[i].line)});
        }
    }
    return uses;
}

// Reads one text per line, compared exactly and without trimming. Empty lines and lines that begin
// with # are skipped, so such texts cannot be listed. If the file cannot be opened the set is
// empty and no text is exempt.
QSet<QString> englishOnly()
{
    QSet<QString> texts;
    QFile f(sourceDir + QStringLiteral("/tests/store/english_only.txt"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.isEmpty() && !line.startsWith(u'#'))
                texts.insert(line);
    return texts;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row, also after a failed check has left the slot early, so the language
    // set there does not leak into the next one.
    void cleanup() { Loc::setLang(Lang::en); }
    void sameKeysInEveryLanguage();
    void everyEntry_data();
    void everyEntry();
    void tellingRows_data();
    void tellingRows();
    void plurals_data();
    void plurals();
    void sourceTextsHaveEntries();
};

void TestTranslations::sameKeysInEveryLanguage()
{
    const TsFile& es = ts(Lang::es);
    for (Lang lang : translated) {
        const TsFile& f = ts(lang);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        QCOMPARE(f.language, rawValue(lang));
        // Compares names, order and number, so a missing, extra or repeated context fails as well.
        QCOMPARE(f.contextNames, (QStringList{"Main", "Tactics", "Prompts"}));
        // The main table started with 645 texts; texts added since follow them.
        QVERIFY(f.contexts["Main"].keys.size() >= 645);
        QCOMPARE(f.contexts["Tactics"].keys.size(), 209);
        // Requires the same prompts in the same order as the English list, not just the same set.
        QCOMPARE(f.contexts["Prompts"].keys, Prompts::en());
        for (const QString& c : f.contextNames) {
            const QStringList& keys = f.contexts[c].keys;
            // A set drops repeats, so its size equals the list's only when no key occurs twice.
            QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size()); // unique
            // Spanish is the yardstick: a key that is missing, extra or out of order in another
            // language makes the lists differ.
            QCOMPARE(keys, es.contexts[c].keys);
        }
    }
    const QStringList& main = es.contexts["Main"].keys;
    const QStringList& tactics = es.contexts["Tactics"].keys;
    const QSet<QString> mainSet(main.cbegin(), main.cend()), tacticsSet(tactics.cbegin(), tactics.cend());
    // The union counts shared keys once. With 645 main texts it would be 645 + 209 - 2 = 852. The
    // next check names the two shared keys, for which the merged table has to choose.
    QCOMPARE(QSet<QString>(mainSet).unite(tacticsSet).size(), main.size() + 209 - 2);
    QCOMPARE(QSet<QString>(mainSet).intersect(tacticsSet), (QSet<QString>{"Proof", "Value"}));
}

void TestTranslations::everyEntry_data()
{
    QTest::addColumn<Lang>("lang");
    for (Lang l : translated)
        QTest::newRow(rawValue(l).toLatin1()) << l;
}

void TestTranslations::everyEntry()
{
    QFETCH(Lang, lang);
    const TsFile& f = ts(lang);
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    // L() and Lp() answer in the current language, while lookup() and lookupPlural() are given
    // theirs.
    Loc::setLang(lang);
    // Faults are gathered and checked once at the end, so a single run lists all bad entries of a
    // language instead of stopping at the first.
    QStringList faults;
    const QHash<QString, Context>& contexts = f.contexts;
    const QList<std::pair<Table, QString>> tables{
        {Table::main, "Main"}, {Table::tactics, "Tactics"}, {Table::prompts, "Prompts"}};
    for (const auto& [table, name] : tables) {
        const Context& c = contexts[name];
        for (const QString& key : c.keys) {
            const QString tr = c.translation.value(key);
            const QString where = name + QStringLiteral(": \"") + key + QStringLiteral("\" → \"") + tr + u'"';
            // value() gives an empty string for an unfinished or empty entry, and trimming catches
            // one made of blanks. The later checks would add only noise, so the key ends here.
            if (tr.trimmed().isEmpty()) {
                faults.append(where + QStringLiteral(": no translation"));
                continue;
            }
            if (c.plural.contains(key)) {
                // A text that counts: the table answers each count with the right form.
                const QStringList& forms = c.plural[key];
                if (forms.size() != 2)
                    faults.append(where + QStringLiteral(": expected the forms for one and for many"));
                for (const QString& form : forms)
                    if (placeholders(form) != placeholders(key))
                        faults.append(where + QStringLiteral(": placeholders differ in \"") + form + u'"');
                // The singular passed to Lp is empty, so falling back to it could not match: an
                // entry with an empty form was already reported above. value() yields an empty
                // string for a missing form instead of reading past the list.
                if (lookupPlural(lang, table, key, 1) != forms.value(0) || Lp({}, key, 1) != forms.value(0))
                    faults.append(where + QStringLiteral(": 1 gets \"") + Lp({}, key, 1) + u'"');
                if (lookupPlural(lang, table, key, 5) != forms.value(1) || Lp({}, key, 5) != forms.value(1))
                    faults.append(where + QStringLiteral(": 5 gets \"") + Lp({}, key, 5) + u'"');
                continue;
            }
            // What the build compiled is what the source says.
            if (lookup(lang, table, key) != tr)
                faults.append(where + QStringLiteral(": compiled table answers \"") + lookup(lang, table, key) + u'"');
            // Compares kind, number and order, because arguments are filled in by position: a lost
            // or swapped placeholder would show the wrong value.
            if (placeholders(tr) != placeholders(key))
                faults.append(where + QStringLiteral(": placeholders differ"));
            if (tr.count(QStringLiteral("**")) != key.count(QStringLiteral("**")))
                faults.append(where + QStringLiteral(": ** markers differ"));
            // A translation may name it more often than the key does, but not less.
            if (tr.count(QStringLiteral("Kestrin")) < key.count(QStringLiteral("Kestrin")))
                faults.append(where + QStringLiteral(": Kestrin lost"));
            // L() answers from the merged table, where the main table wins.
            if (table == Table::main && L(key) != tr)
                faults.append(where + QStringLiteral(": L() answers \"") + L(key) + u'"');
            // Keys that are also in the main table are left out, as L() gives the main text for
            // them: for "Proof" in German that is "Beweis", while this table holds "Beleg".
            if (table == Table::tactics && !contexts["Main"].keys.contains(key) && L(key) != tr)
                faults.append(where + QStringLiteral(": L() answers \"") + L(key) + u'"');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Built in the order of the English prompts, so the comparison below also proves that
    // forLang() keeps that order.
    QStringList prompts;
    for (const QString& p : Prompts::en())
        prompts.append(contexts["Prompts"].translation.value(p));
    QCOMPARE(Prompts::forLang(lang), prompts);
    // Ties a fixed date to the second prompt, so a change in how days map to prompts shows up in
    // each language.
    QCOMPARE(Prompts::forDay(QStringLiteral("2026-03-04")), prompts.at(1));
}

void TestTranslations::tellingRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected"); // es, pt, fr, de
    QTest::newRow("streak") << "%d-day streak"
        << QStringList{"Racha de %d días", "Sequência de %d dias", "%d jours d'affilée", "%d-Tage-Serie"};
    QTest::newRow("goal summary") << "Write %d words daily · publish %d× a week"
        << QStringList{"Escribe %d palabras al día · publica %d× por semana",
                       "Escrever %d palavras por dia · publicar %d× por semana",
                       "Écrire %d mots par jour · publier %d× par semaine",
                       "%d Wörter täglich schreiben · %d× pro Woche veröffentlichen"};
    QTest::newRow("ME") << "ME" << QStringList{"YO", "EU", "MOI", "ICH"};
    // Both spaces before the plus sign belong to the key; the "one space" row below expects the
    // lookup to miss without them.
    QTest::newRow("two spaces") << "Turn into draft  +10 XP"
        << QStringList{"Convertir en borrador  +10 XP", "Virar rascunho  +10 XP",
                       "Transformer en brouillon  +10 XP", "In Entwurf umwandeln  +10 XP"};
    QTest::newRow("meet") << "Meet Kestrin"
        << QStringList{"Conoce Kestrin", "Conheça o Kestrin", "Voici Kestrin", "Das ist Kestrin"};
    QTest::newRow("Proof, merged") << "Proof" << QStringList{"Prueba", "Prova", "Preuve", "Beweis"};
    QTest::newRow("Value, merged") << "Value" << QStringList{"Valor", "Valor", "Valeur", "Wert"};
    // The expected text equals the key, so this row alone would also pass if L() fell back to
    // English.
    QTest::newRow("AIDA") << "AIDA" << QStringList{"AIDA", "AIDA", "AIDA", "AIDA"};
    // Lookups are exact: other spacing or case is not a key and stays English.
    QTest::newRow("one space") << "Turn into draft +10 XP" << QStringList(4, "Turn into draft +10 XP");
    QTest::newRow("lower case") << "publish every day" << QStringList(4, "publish every day");
    QTest::newRow("empty") << "" << QStringList(4, "");
}

void TestTranslations::tellingRows()
{
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    for (int i = 0; i < translated.size(); ++i) {
        Loc::setLang(translated[i]);
        QCOMPARE(L(key), expected[i]);
    }
    // The counterpart to the "lower case" row: with a capital P the key is found.
    Loc::setLang(Lang::es);
    QCOMPARE(L(QStringLiteral("Publish every day")), QStringLiteral("Publica todos los días"));
    // The tactics table's own answers, which the main table overrides in German.
    const QStringList proof{"Prueba", "Prova", "Preuve", "Beleg"}, value{"Valor", "Valor", "Valeur", "Mehrwert"};
    // Asks the tactics table directly, past the merge. In German it has "Beleg" and "Mehrwert",
    // where the rows above expect "Beweis" and "Wert" from L().
    for (int i = 0; i < translated.size(); ++i) {
        QCOMPARE(lookup(translated[i], Table::tactics, QStringLiteral("Proof")), proof[i]);
        QCOMPARE(lookup(translated[i], Table::tactics, QStringLiteral("Value")), value[i]);
    }
}

// A count picks its form by the language's own rule: French says "0 post", English "0 posts".
void TestTranslations::plurals_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en 1") << Lang::en << 1 << "Target vs. what you published in the last 30 days (1 post)";
    QTest::newRow("en 2") << Lang::en << 2 << "Target vs. what you published in the last 30 days (2 posts)";
    QTest::newRow("en 0") << Lang::en << 0 << "Target vs. what you published in the last 30 days (0 posts)";
    QTest::newRow("de 1") << Lang::de << 1 << "Ziel vs. das, was du in den letzten 30 Tagen veröffentlicht hast (1 Beitrag)";
    // 21 ends in 1 but still takes the plural, so the form must depend on the whole number and not
    // on its last digit.
    QTest::newRow("de 21") << Lang::de << 21 << "Ziel vs. das, was du in den letzten 30 Tagen veröffentlicht hast (21 Beiträge)";
    QTest::newRow("fr 0") << Lang::fr << 0 << "Cible comparée à ce que vous avez publié ces 30 derniers jours (0 post)";
    QTest::newRow("fr 2") << Lang::fr << 2 << "Cible comparée à ce que vous avez publié ces 30 derniers jours (2 posts)";
    QTest::newRow("es 0") << Lang::es << 0 << "Mix objetivo frente a lo que publicaste en los últimos 30 días (0 posts)";
    QTest::newRow("pt 1") << Lang::pt << 1 << "Alvo vs. o que você publicou nos últimos 30 dias (1 post)";
    // Close to the top of a 32-bit int, whose limit is 2147483647. The digits must come out
    // without grouping or overflow.
    QTest::newRow("de huge") << Lang::de << 2000000000 << "Ziel vs. das, was du in den letzten 30 Tagen veröffentlicht hast (2000000000 Beiträge)";
}

void TestTranslations::plurals()
{
    QFETCH(Lang, lang);
    QFETCH(int, n);
    QFETCH(QString, expected);
    Loc::setLang(lang);
    // The count is passed twice: Lp() uses it to pick the form, which still contains %d, and
    // format() then fills it in.
    QCOMPARE(format(Lp(QStringLiteral("Target vs. what you published in the last 30 days (%d post)"),
                       QStringLiteral("Target vs. what you published in the last 30 days (%d posts)"), n),
                    n),
             expected);
}

void TestTranslations::sourceTextsHaveEntries()
{
    const QList<Use> uses = literalUses();
    const QSet<QString> allowed = englishOnly();
    QStringList missing;
    for (const Use& use : uses) {
        if (allowed.contains(use.text))
            continue;
        // German stands for all four languages here, and only its main table is asked whether a
        // text has plural forms.
        const bool counts = ts(Lang::de).contexts["Main"].plural.contains(use.text);
        // Fails both ways: a text shown through Lp() without plural forms, or one with plural
        // forms shown through plain L().
        if (counts != use.plural) {
            missing.append(use.where + QStringLiteral(": \"") + use.text
                           + (use.plural ? QStringLiteral("\" counts, but its entries have no plural forms")
                                         : QStringLiteral("\" has plural forms: show it through Lp()")));
            continue;
        }
        // An entry in either table is enough. The loop stops at the first language that has none,
        // so a use is listed once and not four times.
        for (Lang lang : translated)
            if (lookup(lang, Table::main, use.text).isEmpty() && lookup(lang, Table::tactics, use.text).isEmpty()) {
                missing.append(use.where + QStringLiteral(": L(\"") + use.text + QStringLiteral("\") has no ")
                               + rawValue(lang) + QStringLiteral(" entry"));
                break;
            }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Texts without translations (add them to "
        "translations/*.ts, or to tests/store/english_only.txt when they stay English on purpose):\n")
        + missing.join(u'\n')));
}

// No application object is created; the slots work on files, strings and tables.
QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
