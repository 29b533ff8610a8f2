// The signature store over a real settings file in a temporary folder.
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "tactics/SignatureStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kest;

namespace {

// A store, its preferences and their file, made fresh by each test so that no test sees another's
// settings. Members are destroyed in reverse order: the store first, then the preferences it was
// built over, then the folder with the file. Nothing is loaded until open() is called, so a test
// can write the file beforehand.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<SignatureStore> store;

    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
    // Each call makes a new QSettings over the same path. QSettings objects on one file in one
    // process share their data, so this sees what the store has just set, and what a test sets
    // through it is there for the next open().
    QSettings raw() const { return QSettings(path(), QSettings::IniFormat); }
    // A store as the application makes it at launch, over what the file holds now.
    SignatureStore& open()
    {
        // The old store has to go before the preferences it was built over, which the next line
        // destroys. It also means that a reference from an earlier open() dangles after this call.
        store.reset();
        prefs = std::make_unique<Prefs>(std::make_unique<QSettings>(path(), QSettings::IniFormat));
        store = std::make_unique<SignatureStore>(*prefs);
        return *store;
    }
};

// The id comes from blank(). Tests that tell two signatures apart by id rely on each call getting
// its own.
Signature sig(const QString& name, const QString& text, bool enabled = true)
{
    Signature s = Signature::blank();
    s.name = name;
    s.text = text;
    s.enabled = enabled;
    return s;
}

// The id whose byte sum is easy to work out: 16 bytes of 255 make 4080. With n active signatures
// the default pick is then the one at index 4080 mod n.
QUuid allFF() { return QUuid::fromRfc4122(QByteArray(16, char(0xFF))); }

} // namespace

class TestSignatureStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and each data row, also when a check has failed and returned
    // early, so a test that switches the language can't affect the next one.
    void cleanup() { Loc::setLang(Lang::en); }

    void finalText_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("expected");
        // Both parts lose their outer white space and are then joined by exactly one blank line,
        // however many line breaks stood at the ends before.
        QTest::newRow("trimmed both") << QStringLiteral("  \n Hello world \n\n ") << QStringLiteral("\n  Follow me \n")
                                      << QStringLiteral("Hello world\n\nFollow me");
        // A draft of nothing but white space comes back as it was, neither trimmed nor signed, so
        // a signature can't become a post by itself.
        QTest::newRow("blank draft unchanged") << QStringLiteral(" \n\t \n") << QStringLiteral("Follow me")
                                               << QStringLiteral(" \n\t \n");
        QTest::newRow("empty draft") << QString() << QStringLiteral("Follow me") << QString();
        // Trimming touches the ends only; the blank line inside the draft and the line break
        // inside the signature stay.
        QTest::newRow("several lines kept") << QStringLiteral("a\n\nb") << QStringLiteral("x\ny")
                                            << QStringLiteral("a\n\nb\n\nx\ny");
    }
    void finalText()
    {
        QFETCH(QString, draft);
        QFETCH(QString, signature);
        QFETCH(QString, expected);
        Fixture f;
        SignatureStore& s = f.open();
        // With a single active signature the default rule has one candidate, since any sum mod 1
        // is 0. That is why a random post id will do below.
        s.setItems({sig({}, signature)});
        QCOMPARE(s.finalText(draft, QUuid::createUuid()), expected);
    }

    void switchedOff()
    {
        Fixture f;
        SignatureStore& s = f.open();
        const Signature a = sig(QStringLiteral("A"), QStringLiteral("Follow me"));
        s.setItems({a});
        const QUuid post = QUuid::createUuid();
        // The post gets an explicit choice first, to show that the switch overrules a choice as
        // well as the default rule.
        s.choose(post, a.id);
        s.setAddOnPublish(false);
        QCOMPARE(s.pick(post), std::nullopt);
        QCOMPARE(s.pick(QUuid::createUuid()), std::nullopt);
        // The spaces around the text survive: with no signature to add, the draft isn't even
        // trimmed.
        QCOMPARE(s.finalText(QStringLiteral(" Hi "), post), QStringLiteral(" Hi "));
        // Written at once, and read back by the next launch.
        QCOMPARE(f.raw().value(QStringLiteral("signatureOn")).toBool(), false);
        // This call destroys the store behind s, so s must not be used after it.
        QCOMPARE(f.open().addOnPublish(), false);
    }

    void switchAbsentReadsOnAndLoadingWritesNothing()
    {
        Fixture f;
        QVERIFY(f.open().addOnPublish());
        // The default of "on" is supplied when reading and isn't written back, so the file still
        // shows that the user never touched the switch.
        QVERIFY(!f.raw().contains(QStringLiteral("signatureOn")));
    }

    // What a hand-edited file may hold for a switch, as the file's own text: the signature
    // store, the settings and the preferences read each form alike, for the signature switch
    // and for another switch that is on by default.
    void handEditedSwitchesReadAlike_data()
    {
        QTest::addColumn<QByteArray>("line"); // none: the key is absent
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QByteArray() << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("yes") << QByteArray("yes") << true;
        QTest::newRow("no") << QByteArray("no") << false;
        QTest::newRow("on") << QByteArray("on") << true;
        QTest::newRow("off") << QByteArray("off") << false;
        // A lone equals sign is this table's mark for a key that is present with an empty value.
        // An empty array couldn't say that, as it already stands for an absent key.
        QTest::newRow("empty") << QByteArray("=") << false;
        // Text that can't be understood reads as off, although an absent key reads as on: the
        // default covers only a missing key.
        QTest::newRow("garbage") << QByteArray("maybe") << false;
        QTest::newRow("spaces and case") << QByteArray("  TRUE  ") << true;
        QTest::newRow("Off") << QByteArray("Off") << false;
        // Quotes in an INI file keep the spaces inside them as part of the value, so here the
        // reader of the switch has to do the trimming, not the file format.
        QTest::newRow("quoted with spaces") << QByteArray("\" Yes \"") << true;
        QTest::newRow("another number") << QByteArray("2") << true;
        // Digits are read as a number and not compared with the text "0", so 00 is zero and
        // therefore off, as 2 above is non-zero and on.
        QTest::newRow("zero with spaces") << QByteArray(" 00 ") << false;
        // Not a whole number, so it is off even though it is greater than zero.
        QTest::newRow("a fraction") << QByteArray("0.5") << false;
    }
    void handEditedSwitchesReadAlike()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, on);
        Fixture f;
        {
            // The inner block matters: the file is flushed and closed at its end, before open()
            // lets QSettings read it.
            QFile file(f.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // QSettings keeps keys without a group under [General], so the two keys below are
            // found by their bare names.
            QByteArray text("[General]\n");
            if (!line.isEmpty()) {
                const QByteArray value = line == "=" ? QByteArray() : line;
                // Both switches get the same text, so one row checks the reading of two different
                // keys.
                text += "signatureOn=" + value + "\nbubbleEnabled=" + value + "\n";
            }
            file.write(text);
        }
        SignatureStore& store = f.open();
        // Built over the same preferences as the store, so a difference between the results below
        // can come only from how each reader interprets the value.
        AppSettings settings(*f.prefs);
        QCOMPARE(store.addOnPublish(), on);
        QCOMPARE(f.prefs->get(PrefKeys::signatureOn), on);
        QCOMPARE(settings.bubbleEnabled(), on);
        QCOMPARE(f.prefs->get(PrefKeys::bubbleEnabled), on);
        // Another view over the same file, as the next launch reads it.
        Prefs again(std::make_unique<QSettings>(f.path(), QSettings::IniFormat));
        QCOMPARE(again.get(PrefKeys::signatureOn), on);
        QCOMPARE(AppSettings(again).bubbleEnabled(), on);
    }

    // Turning the switch writes through the preferences: saved at once and announced by key.
    void switchingIsAnnouncedByKey()
    {
        Fixture f;
        SignatureStore& s = f.open();
        // Both spies are attached after open() and before the change, so they count the signals of
        // this one call.
        QSignalSpy keys(f.prefs.get(), &Prefs::changed);
        QSignalSpy changed(&s, &SignatureStore::changed);
        s.setAddOnPublish(false);
        // One change gives one signal from each object. A second one would mean that the store
        // announces both its own write and the echo from the preferences.
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.at(0).at(0).toString(), QStringLiteral("signatureOn"));
        QCOMPARE(changed.size(), 1);
        // Compared as text, since the form in the file counts here: the word false, not 0.
        QCOMPARE(f.raw().value(QStringLiteral("signatureOn")).toString(), QStringLiteral("false"));
    }

    void defaultRuleByByteSum_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("expected");
        // 7 times 582 is 4074, which leaves 6, the last of the seven.
        QTest::newRow("7 active: 4080 mod 7 = 6") << 7 << 6;
        // 3 times 1360 is exactly 4080, so the remainder is 0 and the first one is picked.
        QTest::newRow("3 active: 4080 mod 3 = 0") << 3 << 0;
    }
    void defaultRuleByByteSum()
    {
        QFETCH(int, active);
        QFETCH(int, expected);
        Fixture f;
        SignatureStore& s = f.open();
        // The two inactive signatures go in front, so counting them would move the pick. With 7
        // active there are 9 items, and 4080 mod 9 is 3, which is act[1] and not the expected
        // act[6]. With 3 active there are 5 items, and 4080 mod 5 is 0, the switched-off one.
        QList<Signature> items;
        // Inactive ones in between play no part.
        items << sig(QStringLiteral("off"), QStringLiteral("x"), false) << sig(QStringLiteral("blank"), QStringLiteral(" \n "));
        QList<Signature> act;
        for (int i = 0; i < active; ++i)
            act << sig(QString::number(i), QStringLiteral("text %1").arg(i));
        items << act;
        s.setItems(items);
        // active() keeps the order of the list; the default rule needs that, as it picks by
        // position.
        QCOMPARE(s.active(), act);
        QCOMPARE(s.pick(allFF())->id, act[expected].id);
        QCOMPARE(s.pick(allFF())->id, act[expected].id); // stable
    }

    void choices()
    {
        Fixture f;
        SignatureStore& s = f.open();
        const Signature a = sig(QStringLiteral("A"), QStringLiteral("a"));
        const Signature b = sig(QStringLiteral("B"), QStringLiteral("b"));
        s.setItems({a, b});
        const QUuid none = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        // Choosing nothing is a choice of its own and is stored as the word "none". Were it stored
        // as a missing entry, the default rule would apply and sign the post.
        s.choose(none, std::nullopt);
        QCOMPARE(s.pick(none), std::nullopt);
        // The choice belongs to one post; another post still gets a default pick.
        QVERIFY(s.pick(other).has_value());
        QCOMPARE(s.choices().value(SignatureStore::idText(none)), QStringLiteral("none"));

        // A choice of a signature switched off, emptied or removed gives way to the default rule
        // and stays in the map.
        const QUuid post = allFF(); // default with two active: 4080 mod 2 = 0, so a
        // b is chosen because the default for this post is a, so the id picked shows whether the
        // choice or the default rule decided.
        s.choose(post, b.id);
        QCOMPARE(s.pick(post)->id, b.id);
        Signature off = b;
        off.enabled = false;
        // Replacing b by id leaves the choice map alone; only pick() finds that the chosen
        // signature isn't active now.
        s.update(b.id, off);
        QCOMPARE(s.pick(post)->id, a.id);
        Signature emptied = b;
        emptied.text = QStringLiteral("  \n");
        s.update(b.id, emptied);
        QCOMPARE(s.pick(post)->id, a.id);
        // With b usable again the old choice takes effect without a new choose(), which works only
        // because the entry was never dropped.
        s.update(b.id, b);
        QCOMPARE(s.pick(post)->id, b.id);
        s.remove(b.id);
        QCOMPARE(s.pick(post)->id, a.id);
        // Even after the removal the entry still names b. Code that reads choices() must therefore
        // expect ids that no signature has.
        QCOMPARE(s.choices().value(SignatureStore::idText(post)), SignatureStore::idText(b.id));
    }

    void enabledBlankIsNotActive()
    {
        Fixture f;
        SignatureStore& s = f.open();
        // The name is filled in and the switch is on, yet blank text alone makes the signature
        // inactive.
        s.setItems({sig(QStringLiteral("Named"), QStringLiteral(" \n\t"))});
        QVERIFY(s.active().isEmpty());
        QCOMPARE(s.pick(QUuid::createUuid()), std::nullopt);
        // add() appends an enabled but empty signature and returns it. It can't be picked until it
        // has text, so a new row doesn't change what gets published.
        const Signature added = s.add();
        QVERIFY(added.enabled && added.name.isEmpty() && added.text.isEmpty());
        QVERIFY(s.active().isEmpty());
        QCOMPARE(s.items().last(), added);
    }

    void shuffle_data()
    {
        QTest::addColumn<int>("active");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }
    void shuffle()
    {
        QFETCH(int, active);
        Fixture f;
        SignatureStore& s = f.open();
        // The fixed seed makes the draws repeatable, so a failure doesn't come and go with the
        // random numbers.
        QRandomGenerator random(42);
        s.setRandomGenerator(&random);
        QList<Signature> items;
        for (int i = 0; i < active; ++i)
            items << sig(QString::number(i), QStringLiteral("t%1").arg(i));
        s.setItems(items);
        const QUuid post = QUuid::createUuid();
        // With nothing to draw from, shuffle() must return without recording a choice; an entry
        // here would be an id of nothing or an unwanted "none".
        if (active == 0) {
            s.shuffle(post);
            QVERIFY(s.choices().isEmpty());
            return;
        }
        // One round could pass by luck. With five active, a draw that ignored the current pick
        // would still differ 4 times in 5, but it would get through 20 rounds only about once in a
        // hundred runs.
        for (int round = 0; round < 20; ++round) {
            const QUuid before = s.pick(post)->id;
            s.shuffle(post);
            // The result is stored as an explicit choice, so the new pick holds until something
            // else is chosen.
            const QString chosen = s.choices().value(SignatureStore::idText(post));
            QCOMPARE(chosen, SignatureStore::idText(s.pick(post)->id));
            // A single active signature has no alternative and stays. With more, the current pick
            // is left out of the draw, so two active ones simply take turns.
            if (active == 1)
                QCOMPARE(s.pick(post)->id, before);
            else
                QVERIFY(s.pick(post)->id != before);
        }
    }

    void title_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // U+00A0, the no-break space, counts as blank just like the ordinary space and the tab.
        QTest::newRow("name trimmed of blanks") << QStringLiteral(" \tNewsletter\u00A0 ") << QStringLiteral("x")
                                                << QStringLiteral("Newsletter");
        // A blank name falls back to the text, where leading empty lines are skipped and only one
        // line is taken.
        QTest::newRow("blank name, first non-empty line") << QStringLiteral("  ") << QStringLiteral("\n\nSecond line\nThird")
                                                          << QStringLiteral("Second line");
        QTest::newRow("line break in the name is kept") << QStringLiteral("A\nB") << QString() << QStringLiteral("A\nB");
        // The ellipsis comes on top of the 28 kept characters, so a cut title is 29 long.
        QTest::newRow("40 characters cut at 28") << QString() << QString(40, u'x') << QString(28, u'x') + QChar(0x2026);
        // The limit itself isn't cut: 28 characters appear whole and without an ellipsis.
        QTest::newRow("exactly 28 stays") << QString() << QString(28, u'y') << QString(28, u'y');
        // The 28th character is a flag of two code points pairs: it stays whole.
        QTest::newRow("emoji at the cut") << QString() << QString(27, u'z') + QStringLiteral("🇩🇪🇫🇷abc")
                                          << QString(27, u'z') + QStringLiteral("🇩🇪") + QChar(0x2026);
        QTest::newRow("nothing") << QString() << QStringLiteral(" \n ") << QStringLiteral("Untitled signature");
    }
    void title()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // The extra parentheses are needed because the preprocessor doesn't treat braces as
        // grouping; without them the commas inside would split the macro's arguments.
        QCOMPARE((Signature{QUuid::createUuid(), name, text, true}.title()), title);
    }

    void untitledIsTranslated()
    {
        Loc::setLang(Lang::de);
        QCOMPARE((Signature{QUuid::createUuid(), {}, {}, true}.title()), L(QStringLiteral("Untitled signature")));
        // Guards the check above, which would also hold if the German text were missing and both
        // sides fell back to English.
        QVERIFY(L(QStringLiteral("Untitled signature")) != QStringLiteral("Untitled signature"));
    }

    void roundTripWithUpperCaseIds()
    {
        Fixture f;
        SignatureStore& s = f.open();
        // The line break and the quotes in the text have to be escaped in JSON; the second
        // signature covers an empty name and a switch that is off.
        const QList<Signature> items{sig(QStringLiteral("N"), QStringLiteral("line 1\nline \"2\""), true),
                                     sig({}, QStringLiteral("off"), false)};
        s.setItems(items);
        const QUuid post = QUuid::createUuid();
        s.choose(post, items[1].id);
        const QByteArray json = f.raw().value(QStringLiteral("signatures")).toByteArray();
        QVERIFY(json.startsWith("[{"));
        // The line break from the text is in there as an escape, and the JSON is written
        // compactly, so the value has no raw line break.
        QVERIFY(!json.contains('\n'));
        QVERIFY(json.contains(SignatureStore::idText(items[0].id).toLatin1()));
        QCOMPARE(SignatureStore::idText(items[0].id), SignatureStore::idText(items[0].id).toUpper());
        // From here s is gone and only again is valid. The comparison uses the test's own list,
        // which doesn't depend on either store.
        SignatureStore& again = f.open();
        QCOMPARE(again.items(), items);
        QCOMPARE(again.choices().value(SignatureStore::idText(post)), SignatureStore::idText(items[1].id));
        // A list that was read in full isn't set aside, even though it has been loaded and
        // written.
        QVERIFY(!f.raw().contains(QStringLiteral("signatures.unreadable")));
    }

    void unreadableValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // One missing field makes the whole list unreadable. Filling in a default would change the
        // user's data without a trace, so the raw value is kept instead.
        QTest::newRow("element without enabled")
            << QByteArray(R"([{"id":"8C2D1F3E-1111-4222-8333-444455556666","name":"A","text":"Keep me"}])");
        // QUuid itself accepts an id in braces; the store is stricter and takes only the bare form
        // that it writes.
        QTest::newRow("braced id") << QByteArray(
            R"([{"id":"{8C2D1F3E-1111-4222-8333-444455556666}","name":"A","text":"t","enabled":true}])");
        QTest::newRow("not json") << QByteArray("[{oops");
    }
    void unreadableValues()
    {
        QFETCH(QByteArray, stored);
        Fixture f;
        // The temporary QSettings is destroyed at the end of this statement, so the value is in
        // place before the store loads.
        f.raw().setValue(QStringLiteral("signatures"), stored);
        SignatureStore& s = f.open();
        QVERIFY(s.items().isEmpty());
        QVERIFY(!f.raw().contains(QStringLiteral("signatures.unreadable"))); // loading writes nothing
        // The first change keeps the unreadable value aside before writing over it.
        s.add();
        // The copy is compared byte for byte: it has to be the original value, not a cleaned-up or
        // re-encoded one.
        QCOMPARE(f.raw().value(QStringLiteral("signatures.unreadable")).toByteArray(), stored);
        // The list now holds just the added signature and can be read again; the entries set aside
        // aren't merged back.
        QCOMPARE(f.open().items().size(), 1);
    }

    // 300 signatures of 10,000 characters (a hand-edited file): each is read cut to what can
    // be used, and the stored list is kept aside whole before the first write.
    void aHugeStoredListIsCutAndKeptAside()
    {
        Fixture f;
        QList<Signature> items;
        for (int i = 0; i < 300; ++i)
            items << sig(QStringLiteral("S%1").arg(i), QString(10000, QLatin1Char('a' + i % 26)));
        f.open().setItems(items);
        // Taken before the reopening, as the reference for both later checks: that loading leaves
        // the value alone and that the copy set aside is complete.
        const QByteArray stored = f.raw().value(QStringLiteral("signatures")).toByteArray();
        SignatureStore& s = f.open();
        QCOMPARE(s.items().size(), 300);
        for (qsizetype i = 0; i < s.items().size(); ++i) {
            // Comparing ids by position shows that the cut drops no signature and keeps the order.
            QCOMPARE(s.items()[i].id, items[i].id);
            QCOMPARE(s.items()[i].text, items[i].text.left(3000)); // a post holds 3000 characters, signature and all
        }
        QCOMPARE(f.raw().value(QStringLiteral("signatures")).toByteArray(), stored); // loading writes nothing
        s.add();
        // The same key serves a list that could be read but lost text in the process, since
        // writing the shortened list would destroy the rest for good.
        QCOMPARE(f.raw().value(QStringLiteral("signatures.unreadable")).toByteArray(), stored);
        QCOMPARE(f.open().items().size(), 301);
    }

    void choicesOfTheWrongKindReadAsEmpty()
    {
        Fixture f;
        // "A" alone would be valid. One value of the wrong type, the number under "B", empties the
        // whole map instead of dropping just that entry.
        QVariantMap bad{{QStringLiteral("A"), QStringLiteral("none")}, {QStringLiteral("B"), 3}};
        f.raw().setValue(QStringLiteral("signatureChoices"), bad);
        QVERIFY(f.open().choices().isEmpty());
        // The second case isn't a map at all. It is written while the previous store is still
        // open, and the next open() reads it afresh.
        f.raw().setValue(QStringLiteral("signatureChoices"), QStringLiteral("text"));
        QVERIFY(f.open().choices().isEmpty());
    }

    void updateOfAVanishedIdIsIgnored()
    {
        Fixture f;
        SignatureStore& s = f.open();
        const Signature a = sig(QStringLiteral("A"), QStringLiteral("a"));
        s.setItems({a});
        s.remove(a.id);
        // update() looks up its first argument and does nothing when no signature has that id.
        // Adding the signature instead would bring back one that was just deleted, for instance
        // when a late edit arrives from its row.
        s.update(a.id, sig(QStringLiteral("B"), QStringLiteral("b")));
        QVERIFY(s.items().isEmpty());
        QCOMPARE(s.signature(a.id), std::nullopt);
    }

    void examples()
    {
        QCOMPARE(SignatureStore::examples().size(), 3);
        // U+FE0F asks for the colourful emoji form of the sign before it. It is invisible in an
        // editor and easily lost, hence the check for both code points.
        QVERIFY(SignatureStore::examples()[2].text.startsWith(QStringLiteral("\u267B\uFE0F ")));
        Loc::setLang(Lang::fr);
        // examples() is static and follows the language set at the time of the call, so the French
        // name is there without creating anything anew.
        QCOMPARE(SignatureStore::examples()[0].name, L(QStringLiteral("Newsletter")));
        QVERIFY(SignatureStore::examples()[1].text != QStringLiteral("🎁 Want the full playbook? Download my free guide: [link]"));
    }
};

// The store needs no windows, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSignatureStore)
#include "tst_SignatureStore.moc"
