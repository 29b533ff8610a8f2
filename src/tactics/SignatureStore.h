#pragma once
// Signatures: short calls to action appended to a post when it leaves the application. They
// never enter the draft; finalText() adds the post's signature when the text is published or
// copied. The list, the on-publish switch and each post's choice live in the preferences and
// every change is written at once.
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

class QRandomGenerator;

namespace kest {

class Prefs;

struct Signature {
    QUuid id;
    QString name;
    QString text;
    bool enabled = true;

    bool operator==(const Signature&) const = default;

    // A new signature: a fresh id, no name or text, enabled.
    static Signature blank();
    // How the interface names it: the name, else the first line of the text (28 characters at
    // most), else "Untitled signature".
    QString title() const;
};

class SignatureStore : public QObject {
    Q_OBJECT
public:
    static SignatureStore& shared();
    // A store over other preferences (tests hand in a temporary file).
    explicit SignatureStore(Prefs& prefs, QObject* parent = nullptr);

    QList<Signature> items() const { return m_items; }
    void setItems(const QList<Signature>& items);
    bool addOnPublish() const { return m_addOnPublish; }
    void setAddOnPublish(bool on);
    // Post id text -> signature id text or "none"; ids in upper case. Entries are never pruned.
    QMap<QString, QString> choices() const { return m_choices; }
    // Records the post's choice: a signature's id, or none for "no signature for this post".
    void choose(const QUuid& postID, const std::optional<QUuid>& signatureID);

    // The enabled signatures whose text is not blank, in list order.
    QList<Signature> active() const;
    // The signature that would be appended to the post now.
    std::optional<Signature> pick(const QUuid& postID) const;
    // The text that leaves the application for the post.
    QString finalText(const QString& draft, const QUuid& postID) const;
    // Gives the post another active signature, at random, as its explicit choice.
    void shuffle(const QUuid& postID);

    Signature add();
    void remove(const QUuid& id);
    // One signature by id, and its in-place replacement (ignored once the id is gone).
    std::optional<Signature> signature(const QUuid& id) const;
    void update(const QUuid& id, const Signature& value);

    struct Example {
        QString name;
        QString text;
    };
    // Three starting points, in the interface language.
    static QList<Example> examples();

    // The canonical upper-case form ids are stored and compared in.
    static QString idText(const QUuid& id);

    // Where shuffle() draws from (tests seed their own); none: the system's generator.
    void setRandomGenerator(QRandomGenerator* random) { m_random = random; }

Q_SIGNALS:
    void changed();

private:
    void load();
    void save();
    void saveChoices();
    void setAsideUnreadable();

    Prefs& m_prefs;
    QList<Signature> m_items;
    bool m_addOnPublish = true;
    QMap<QString, QString> m_choices;
    QRandomGenerator* m_random = nullptr;
    // The stored list when it could not be read, until it has been copied aside.
    std::optional<QByteArray> m_unreadable;
};

} // namespace kest
