// The review threads against the loopback provider, with the clock moved by hand: scoring,
// streaming, stopping, overlapping reviews, replies, restoring and storing.
#include "CoachFixture.h"
#include "coach/CoachClient.h"
#include "store/Caps.h"
#include "tactics/Tactic.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(kest::test::Reply)

using namespace kest;
using namespace kest::test;

class TestCoachStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Scores reach the store, the post's suggested kind and the stored review (without any
    // message yet) before the written review starts; the first user message carries the note.
    void scoringSuccess_data()
    {
        QTest::addColumn<QString>("kindBefore");
        QTest::addColumn<QByteArray>("answerKind");
        QTest::addColumn<QString>("kindAfter");
        QTest::addColumn<bool>("suggested");
        QTest::newRow("no kind yet") << "" << QByteArray("value") << "value" << true;
        QTest::newRow("kind chosen") << "proof" << QByteArray("value") << "proof" << false;
        QTest::newRow("unknown kind ignored") << "" << QByteArray("rant") << "" << false;
    }
    void scoringSuccess()
    {
        QFETCH(QString, kindBefore);
        QFETCH(QByteArray, answerKind);
        QFETCH(QString, kindAfter);
        QFETCH(bool, suggested);
        CoachFixture f;
        Post p = f.draft();
        if (!kindBefore.isEmpty())
            f.store->setKind(p.id, postKindFromRaw(kindBefore));
        p = f.post(p.id);
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(5, 5, 5, 5, 4, answerKind.constData())));
        f.ai.queueStream(ReadyAI::streamAnswer({}, true)); // the written review never starts talking

        f.coach->review(p, *f.settings);
        QCOMPARE(f.coach->running(), p.id);
        QCOMPARE(f.coach->scoring(), p.id);
        QVERIFY(f.coach->hasThread(p.id));
        QVERIFY(f.coach->thread(p.id).isEmpty());

        QTRY_VERIFY(f.coach->scores(p.id));
        QTRY_COMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(f.coach->scoring(), std::nullopt);
        QCOMPARE(f.coach->running(), p.id);
        const CoachScores s = *f.coach->scores(p.id);
        QCOMPARE(s.items().last().second, 4);

        const Post after = f.post(p.id);
        QVERIFY(after.coach);
        QVERIFY(after.coach->messages.isEmpty());
        QCOMPARE(after.coach->scores, s);
        QVERIFY(after.coach->firstUser.endsWith(s.promptNote()));
        QCOMPARE(after.coach->draftSent, p.text);
        QCOMPARE(after.coach->date, f.now);
        QCOMPARE(after.kind ? rawValue(*after.kind) : QString(), kindAfter);
        QCOMPARE(after.isKindSuggested(), suggested);

        // The written review is told the scores through its first user message.
        const QJsonArray msgs = f.ai.streamRequests().first().json().value("messages").toArray();
        QCOMPARE(msgs.size(), 2);
        QCOMPARE(msgs.at(0).toObject().value("role").toString(), "system");
        QCOMPARE(msgs.at(0).toObject().value("content").toString(),
                 CoachClient::systemPrompt(Lang::en, Voice::conversational) + CoachClient::chatAddendum(Lang::en));
        QCOMPARE(msgs.at(1).toObject().value("content").toString(), after.coach->firstUser);
        f.coach->stop();
    }

    // The post's tactic reaches the review as one more line of its instructions; an id the
    // catalogue no longer has adds nothing.
    void reviewFollowsTheTactic_data()
    {
        QTest::addColumn<QString>("tactic");
        QTest::addColumn<bool>("noted");
        QTest::newRow("takeaway-close") << QStringLiteral("takeaway-close") << true;
        QTest::newRow("stale id") << QStringLiteral("retired-tactic") << false;
        QTest::newRow("none") << QString() << false;
    }
    void reviewFollowsTheTactic()
    {
        QFETCH(QString, tactic);
        QFETCH(bool, noted);
        CoachFixture f;
        Post p = f.draft();
        if (!tactic.isEmpty())
            f.store->setTactic(p.id, tactic);
        p = f.post(p.id);
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(8, 7, 9, 6, 5)));
        f.ai.queueStream(ReadyAI::streamAnswer({"### What works\n", "ok"}));
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        const QString base = CoachClient::systemPrompt(Lang::en, Voice::conversational) + CoachClient::chatAddendum(Lang::en);
        const QString system = f.post(p.id).coach->system;
        if (noted)
            QCOMPARE(system, base + QStringLiteral("\n- ") + Tactic::find(tactic)->coachNote());
        else
            QCOMPARE(system, base);
    }

    void fullReview()
    {
        CoachFixture f;
        f.settings->setVoice(Voice::funny);
        const Post p = f.draft();
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(8, 7, 9, 6, 5)));
        f.ai.queueStream(ReadyAI::streamAnswer({"### What works\n", "- Clear ", "hook"}));
        QSignalSpy grew(f.coach.get(), &CoachStore::messageGrew);
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.threadText(p.id), "A:### What works\n- Clear hook");
        QCOMPARE(grew.size(), 3);
        QCOMPARE(f.storedText(p.id), f.threadText(p.id));
        QCOMPARE(f.coach->savedAt(p.id), f.now);
        QCOMPARE(f.coach->error(p.id), std::nullopt);
        QVERIFY(f.coach->hasReview(p.id));
        QVERIFY(f.post(p.id).coach->system.contains("FUNNY: witty"));
    }

    // No empty answer remains, the error is kept, and a review that produced nothing does not
    // overwrite the one stored in the post: the older review is shown again.
    void streamFailsBeforeFirstChunk()
    {
        CoachFixture f;
        const Post p = f.draft();
        SavedCoach older;
        older.messages << SavedCoach::Message{"assistant", "Older review", std::nullopt};
        older.system = "s";
        older.firstUser = "u";
        older.draftSent = p.text;
        older.date = f.now.addDays(-1);
        f.store->setCoach(p.id, older);
        f.ai.queueJson(ReadyAI::errorAnswer(500, "scoring down"));
        f.ai.queueStream(ReadyAI::errorAnswer(429, "Slow down, please."));
        f.coach->review(f.post(p.id), *f.settings);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(f.threadText(p.id), "A:Older review");
        QVERIFY(f.coach->error(p.id));
        QVERIFY2(f.coach->error(p.id)->contains("Slow down, please."), qPrintable(*f.coach->error(p.id)));
        QCOMPARE(f.post(p.id).coach, older);
        QCOMPARE(f.coach->savedAt(p.id), older.date);
        QVERIFY(f.coach->hasReview(p.id));
    }

    // An answer that ends without a word leaves no empty message and says so; the review
    // stored in the post stays.
    void emptyStreamedAnswerIsAnError()
    {
        CoachFixture f;
        const Post p = f.draft();
        SavedCoach older;
        older.messages << SavedCoach::Message{"assistant", "Older review", std::nullopt};
        older.system = "s";
        older.firstUser = "u";
        older.draftSent = p.text;
        older.date = f.now.addDays(-1);
        f.store->setCoach(p.id, older);
        f.ai.queueJson(ReadyAI::errorAnswer(500, "scoring down"));
        f.ai.queueStream(ReadyAI::streamAnswer({}));
        f.coach->review(f.post(p.id), *f.settings);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(f.threadText(p.id), "A:Older review");
        QCOMPARE(f.coach->error(p.id), std::optional<QString>(QStringLiteral("The coach didn't answer. Try again.")));
        QCOMPARE(f.post(p.id).coach, older);
    }

    // A new review of a post that has one, over every way its answer can end: the older review
    // (with its scores) stays stored until the new one is whole, and comes back in memory when
    // the new one is not, with what happened said (a stop says nothing).
    void aNewReviewReplacesTheOldOnlyWhenWhole_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<int>("stopAt"); // 0: no stop; 1: during scoring; 2: after the first piece
        QTest::addColumn<QString>("shown"); // the thread afterwards
        QTest::addColumn<QString>("error");
        const QString older = QStringLiteral("A:Older review|U:Why?|A:Because.");
        const QString noAnswer = QStringLiteral("The coach didn't answer. Try again.");
        // The server fails after the first piece (a connection cut between chunks can read as a
        // normal end in the HTTP layer, so the failure comes as the provider's error event).
        Reply gone = ReadyAI::streamAnswer({"Half a new "}, true);
        gone.part(R"(data: {"error":{"message":"The server went away"}})" "\n\n");
        QTest::newRow("empty") << ReadyAI::streamAnswer({}) << 0 << older << noAnswer;
        QTest::newRow("only white space") << ReadyAI::streamAnswer({" \n", "  "}) << 0 << older << noAnswer;
        QTest::newRow("provider error") << ReadyAI::errorAnswer(500, "Overloaded") << 0 << older << "Overloaded";
        QTest::newRow("server fails midway") << gone << 0 << older << "The server went away";
        QTest::newRow("stopped while scoring") << ReadyAI::streamAnswer({"Never asked"}) << 1 << older << "";
        QTest::newRow("stopped midway") << ReadyAI::streamAnswer({"Half a new "}, true) << 2 << older << "";
        QTest::newRow("whole") << ReadyAI::streamAnswer({"A new ", "review"}) << 0 << "A:A new review"
                               << "";
    }
    void aNewReviewReplacesTheOldOnlyWhenWhole()
    {
        QFETCH(Reply, answer);
        QFETCH(int, stopAt);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        CoachFixture f;
        const Post p = f.draft();
        SavedCoach older;
        older.messages << SavedCoach::Message{"assistant", "Older review", std::nullopt}
                       << SavedCoach::Message{"user", "Why?", std::nullopt}
                       << SavedCoach::Message{"assistant", "Because.", std::nullopt};
        older.scores = CoachScores{3, 4, 5, 6, 7, std::nullopt};
        older.system = "s";
        older.firstUser = "u";
        older.draftSent = p.text;
        older.date = f.now.addDays(-1);
        f.store->setCoach(p.id, older);
        if (stopAt == 1) {
            Reply hang = ReadyAI::jsonAnswer("{}");
            hang.failure = Reply::Failure::neverAnswer;
            f.ai.queueJson(hang);
        } else {
            f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(9, 9, 9, 9, 9)));
        }
        if (stopAt != 1) // a review stopped while scoring asks for no written review
            f.ai.queueStream(answer);
        f.coach->review(f.post(p.id), *f.settings);
        if (stopAt == 1) {
            QVERIFY(f.ai.server.waitForRequests(1));
            f.coach->stop();
        } else if (stopAt == 2) {
            QTRY_COMPARE(f.threadText(p.id), "A:Half a new ");
            QCOMPARE(f.post(p.id).coach, older); // the scores alone replace nothing
            f.coach->stop();
        }
        QTRY_VERIFY(f.idle());
        QTRY_COMPARE(f.threadText(p.id), shown);
        if (error == QLatin1String("*"))
            QVERIFY(f.coach->error(p.id));
        else
            QCOMPARE(f.coach->error(p.id).value_or(QString()), error);
        if (shown.startsWith(QLatin1String("A:Older review"))) {
            QCOMPARE(f.post(p.id).coach, older);
            QCOMPARE(f.coach->scores(p.id), older.scores);
            QCOMPARE(f.coach->savedAt(p.id), older.date);
            QCOMPARE(f.coach->draftSeen(p.id), p.text);
            // The conversation goes on from the review put back.
            f.ai.queueStream(ReadyAI::streamAnswer({"Sure."}));
            QVERIFY(f.coach->send("And now?", f.post(p.id)));
            QTRY_VERIFY(f.idle());
            QCOMPARE(f.storedText(p.id), shown + "|U:And now?|A:Sure.");
            QCOMPARE(f.ai.streamRequests()
                         .last()
                         .json()
                         .value("messages")
                         .toArray()
                         .at(1)
                         .toObject()
                         .value("content")
                         .toString(),
                QStringLiteral("u"));
        } else {
            QCOMPARE(f.storedText(p.id), shown);
            QCOMPARE(f.post(p.id).coach->scores->voice, 9);
        }
    }

    void stopMidStream()
    {
        CoachFixture f;
        const Post p = f.draft();
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Partial ", "answer"}, true));
        f.coach->review(p, *f.settings);
        QTRY_COMPARE(f.threadText(p.id), "A:Partial answer");
        QCOMPARE(f.coach->running(), p.id);
        f.now = f.now.addSecs(1);
        f.coach->stop();
        QVERIFY(f.idle());
        QVERIFY(f.ai.server.waitForDisconnects(1)); // the request really stopped
        QTRY_COMPARE(f.storedText(p.id), "A:Partial answer");
        QCOMPARE(f.threadText(p.id), "A:Partial answer");
        QCOMPARE(f.coach->error(p.id), std::nullopt); // a stop is no error
        QVERIFY(f.coach->hasReview(p.id));
    }

    // A stop during scoring skips the written review: the next thing the provider hears is
    // another post's review.
    void stopDuringScoring()
    {
        CoachFixture f;
        const Post a = f.draft();
        const Post b = f.draft("Another draft, long enough to be reviewed as well.");
        Reply hang = ReadyAI::jsonAnswer("{}");
        hang.failure = Reply::Failure::neverAnswer;
        f.ai.queueJson(hang);
        f.coach->review(a, *f.settings);
        QVERIFY(f.ai.server.waitForRequests(1));
        f.coach->stop();
        QVERIFY(f.idle());
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(6, 6, 6, 6, 6)));
        f.ai.queueStream(ReadyAI::streamAnswer({"For B"}));
        f.coach->review(b, *f.settings);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.threadText(b.id), "A:For B");
        QCOMPARE(f.ai.streamRequests().size(), 1);
        QVERIFY(f.ai.streamRequests().first().json().value("messages").toArray().at(1).toObject()
                    .value("content").toString().contains("Another draft"));
        QVERIFY(f.coach->thread(a.id).isEmpty());
        QVERIFY(!f.post(a.id).coach);
    }

    // A new review while one streams: the cancelled task's late clean-up leaves the new
    // review's flags and answer alone, whether it is the same post or another.
    void overlappingReviews_data()
    {
        QTest::addColumn<bool>("samePost");
        QTest::newRow("same post") << true;
        QTest::newRow("another post") << false;
    }
    void overlappingReviews()
    {
        QFETCH(bool, samePost);
        CoachFixture f;
        const Post a = f.draft();
        const Post b = samePost ? a : f.draft("The second draft, which is long enough too.");
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Old answer"}, true));
        f.coach->review(a, *f.settings);
        QTRY_COMPARE(f.threadText(a.id), "A:Old answer");

        Reply slow = ReadyAI::jsonAnswer(scoresJson(9, 9, 9, 9, 9));
        slow.parts.first().delayMs = 300;
        f.ai.queueJson(slow);
        f.ai.queueStream(ReadyAI::streamAnswer({"New ", "answer"}, false, 100));
        f.coach->review(b, *f.settings);
        QCoreApplication::processEvents(); // the cancelled stream's clean-up runs here
        QCoreApplication::processEvents();
        QCOMPARE(f.coach->running(), b.id); // so Stop stays on screen
        QCOMPARE(f.coach->scoring(), b.id);
        QVERIFY(f.coach->thread(b.id).isEmpty());
        QCOMPARE(f.threadText(a.id), samePost ? QString() : QStringLiteral("A:Old answer"));
        QVERIFY(f.ai.server.waitForDisconnects(1));

        // The new review streams in full.
        QTRY_COMPARE(f.coach->scoring(), std::nullopt);
        QCOMPARE(f.coach->running(), b.id);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.threadText(b.id), "A:New answer");
        QCOMPARE(f.storedText(b.id), "A:New answer");
        QCOMPARE(f.coach->scores(b.id)->voice, 9);
        if (!samePost)
            QCOMPARE(f.storedText(a.id), "A:Old answer"); // the interrupted answer is kept
    }

    void send()
    {
        CoachFixture f;
        Post p = f.draft();
        QVERIFY(!f.coach->send("Why?", p)); // no review yet
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Review"}, true));
        f.coach->review(p, *f.settings);
        QTRY_COMPARE(f.threadText(p.id), "A:Review");
        QVERIFY(!f.coach->send("Why?", p)); // the coach is still answering
        f.coach->stop();
        QVERIFY(!f.coach->send(" \n\t\n ", p));
        QCOMPARE(f.threadText(p.id), "A:Review");

        // The draft unchanged: the reply alone goes out.
        f.ai.queueStream(ReadyAI::streamAnswer({"Because."}));
        QVERIFY(f.coach->send("  Why?\n", p));
        QCOMPARE(f.coach->running(), p.id);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.threadText(p.id), "A:Review|U:Why?|A:Because.");
        auto lastUser = [&] {
            const QJsonArray m = f.ai.streamRequests().last().json().value("messages").toArray();
            return m.at(m.size() - 1).toObject().value("content").toString();
        };
        QCOMPARE(lastUser(), "Why?");
        QCOMPARE(f.ai.streamRequests().last().json().value("messages").toArray().size(), 4); // system, first, review, reply

        // Edited: the updated draft goes along once; the thread shows only the reply.
        f.store->updateText(p.id, "A new version of the draft.");
        p = f.post(p.id);
        f.ai.queueStream(ReadyAI::streamAnswer({"Better."}));
        QVERIFY(f.coach->send("Look again", p));
        QTRY_VERIFY(f.idle());
        QCOMPARE(lastUser(), "Look again\n\n(My updated draft:\n\"\"\"\nA new version of the draft.\n\"\"\")");
        QCOMPARE(f.coach->draftSeen(p.id), p.text);
        f.ai.queueStream(ReadyAI::streamAnswer({"Sure."}));
        QVERIFY(f.coach->send("Thanks", p));
        QTRY_VERIFY(f.idle());
        QCOMPARE(lastUser(), "Thanks");
        QCOMPARE(f.threadText(p.id), "A:Review|U:Why?|A:Because.|U:Look again|A:Better.|U:Thanks|A:Sure.");
        QCOMPARE(f.post(p.id).coach->messages.at(3).sent,
                 "Look again\n\n(My updated draft:\n\"\"\"\nA new version of the draft.\n\"\"\")");

        // Another post's task running refuses the reply.
        const Post other = f.draft("Some other draft that is long enough.");
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"x"}, true));
        f.coach->review(other, *f.settings);
        QVERIFY(!f.coach->send("One more", p));
        f.coach->stop();
    }

    void hydrate()
    {
        CoachFixture f;
        Post p = f.draft();
        SavedCoach saved;
        saved.messages << SavedCoach::Message{"system", "Odd role", std::nullopt}
                       << SavedCoach::Message{"user", "Mine", QStringLiteral("Mine + draft")}
                       << SavedCoach::Message{"assistant", "Answer", std::nullopt};
        saved.scores = CoachScores{3, 4, 5, 6, 7, std::nullopt};
        saved.system = "sys";
        saved.firstUser = "first";
        saved.draftSent = "seen";
        saved.date = f.now.addDays(-2);
        f.store->setCoach(p.id, saved);
        p = f.post(p.id);
        QVERIFY(f.coach->hasReview(p.id)); // from the stored review

        f.coach->hydrate(p);
        QCOMPARE(f.threadText(p.id), "A:Odd role|U:Mine|A:Answer");
        QCOMPARE(f.coach->thread(p.id).at(1).sent, QStringLiteral("Mine + draft"));
        QCOMPARE(f.coach->scores(p.id), saved.scores);
        QCOMPARE(f.coach->savedAt(p.id), saved.date);
        QCOMPARE(f.coach->draftSeen(p.id), QStringLiteral("seen"));
        QVERIFY(f.idle());

        // A thread in memory is never replaced.
        const QUuid firstID = f.coach->thread(p.id).first().id;
        f.coach->hydrate(p);
        QCOMPARE(f.coach->thread(p.id).first().id, firstID);

        // Nor is a running review's.
        Post q = f.draft();
        f.store->setCoach(q.id, saved);
        q = f.post(q.id);
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({}, true));
        f.coach->review(q, *f.settings);
        f.coach->hydrate(q);
        QVERIFY(f.coach->thread(q.id).isEmpty());
        QVERIFY(!f.coach->hasReview(q.id)); // an empty thread, whatever is stored
        f.coach->stop();
    }

    // An answer longer than a review may hold ends there, as if the coach had stopped, and is
    // kept so; the provider is asked for no more. A review stored whole by an older version is
    // read back as long as a new one may grow.
    void longAnswersAreBounded()
    {
        CoachFixture f;
        const Post p = f.draft();
        const QString piece = QStringLiteral("The middle drags. ").repeated(220); // about 4 KB
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(8, 7, 9, 6, 5)));
        f.ai.queueStream(ReadyAI::streamAnswer(QStringList(30, piece)));
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        QVERIFY(!f.coach->error(p.id));
        const QList<CoachMessage> thread = f.coach->thread(p.id);
        QCOMPARE(thread.size(), 1);
        QCOMPARE(thread.first().text.size(), Caps::answerChars);
        QVERIFY(piece.repeated(30).startsWith(thread.first().text));
        QCOMPARE(f.storedText(p.id), f.threadText(p.id));
        QCOMPARE(
            f.ai.streamRequests().last().json().value("max_completion_tokens").toInt(), int(Caps::answerChars / 2));

        Post q = f.draft();
        SavedCoach saved;
        const QString huge = QStringLiteral("*_[").repeated(100000) + piece.repeated(1200);
        saved.messages << SavedCoach::Message{"user", "Review my draft", std::nullopt}
                       << SavedCoach::Message{"assistant", huge, std::nullopt};
        saved.system = "sys";
        saved.firstUser = "first";
        saved.draftSent = "seen";
        saved.date = f.now;
        f.store->setCoach(q.id, saved);
        q = f.post(q.id);
        f.coach->hydrate(q);
        const QString read = f.coach->thread(q.id).at(1).text;
        QCOMPARE(read.size(), Caps::answerChars);
        QVERIFY(huge.startsWith(read));
        f.coach->persistAll();
        QCOMPARE(f.post(q.id).coach->messages.at(1).text, read);
    }

    // While an answer streams its thread is stored at most every 3 s of the coach's clock;
    // the end of the stream always stores it.
    void throttle()
    {
        CoachFixture f;
        const Post p = f.draft();
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        Reply r = ReadyAI::streamAnswer({"a", "b", "c"}, false);
        r.parts[1].delayMs = 700;
        r.parts[2].delayMs = 700;
        r.parts[3].delayMs = 700;
        f.ai.queueStream(r);
        f.coach->review(p, *f.settings);
        QTRY_COMPARE(f.threadText(p.id), "A:a");
        QCOMPARE(f.storedText(p.id), QString()); // 0 s since the stream began
        f.now = f.now.addMSecs(3001);
        QTRY_COMPARE(f.threadText(p.id), "A:ab");
        QCOMPARE(f.storedText(p.id), "A:ab");
        f.now = f.now.addSecs(2); // 2 s since that write
        QTRY_COMPARE(f.threadText(p.id), "A:abc");
        QCOMPARE(f.storedText(p.id), "A:ab");
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.storedText(p.id), "A:abc");
    }

    void persistAll()
    {
        CoachFixture f;
        const Post a = f.draft();
        const Post b = f.draft("Second draft, long enough to be reviewed.");
        SavedCoach older;
        older.messages << SavedCoach::Message{"assistant", "Kept", std::nullopt};
        older.date = f.now.addDays(-1);
        f.store->setCoach(b.id, older);
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Answer"}));
        f.coach->review(a, *f.settings);
        QTRY_VERIFY(f.idle());
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::errorAnswer(500, "down"));
        f.coach->review(f.post(b.id), *f.settings); // never produces anything: b's review comes back
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.post(b.id).coach, older);

        f.now = f.now.addSecs(600);
        f.coach->persistAll();
        QCOMPARE(f.post(a.id).coach->date, f.now);
        QCOMPARE(f.post(b.id).coach->messages, older.messages);
    }

    // Without the main store nothing is written into posts, but the saved moment advances.
    void withoutStore()
    {
        CoachFixture f;
        const Post p = f.draft();
        f.coach->kestStore = nullptr;
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no scores"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Hi"}));
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.coach->savedAt(p.id), f.now);
        QVERIFY(!f.post(p.id).coach);
    }
};

QTEST_MAIN(TestCoachStore)
#include "tst_CoachStore.moc"
