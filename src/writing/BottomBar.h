#pragma once
// The bar at the foot of the editor: word count, character counter against LinkedIn's
// 3,000, the "Copied" mark, and the actions of an idea, a draft or a published post.
#include "store/Post.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kest {

class ElidedLabel;
class KestStore;
class ProminentButton;
class ReadyToggle;
class SignaturePill;

class BottomBar : public QWidget {
    Q_OBJECT
public:
    // The compact bar has no word count and its controls show icons only.
    BottomBar(KestStore& store, bool compact, QWidget* parent = nullptr);

    // What the bar shows of a text, counted once per change by the editor for both bars.
    struct Counts {
        qint64 words = 0;
        qsizetype chars = 0;    // of the text "Publish on LinkedIn" sends (drafts) or the text
        qsizetype ownChars = 0; // of the post's own text
    };
    static Counts count(const Post& displayed);

    // The post as the editor displays it (its text is the translation while that is shown).
    void setPost(const Post& displayed, bool copied, const Counts& counts);
    void setPost(const Post& displayed, bool copied) { setPost(displayed, copied, count(displayed)); }
    bool isCompact() const { return m_compact; }

    // The text "Publish on LinkedIn" sends and the counter counts: the draft with the post's
    // signature, when one applies.
    static QString finalText(const Post& post);
    static bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

    // For tests and screenshots.
    QLabel* wordLabel() const { return m_words; }
    QLabel* counterLabel() const { return m_counter; }
    QWidget* copiedMark() const { return m_copied; }
    SignaturePill* signaturePill() const { return m_signature; }

Q_SIGNALS:
    void turnIntoDraft();
    void postedAlready();
    void publish();
    void editDetails();
    void openPost();

private:
    void rebuildActions(const Post& post);
    void updateActions(const Post& post);

    KestStore& m_store;
    bool m_compact;
    QLabel* m_words = nullptr;
    QLabel* m_counter = nullptr;
    QWidget* m_copied = nullptr;
    QWidget* m_actions = nullptr;
    QHBoxLayout* m_actionRow = nullptr;
    std::optional<PostStatus> m_actionsFor;
    // Draft actions
    ReadyToggle* m_ready = nullptr;
    SignaturePill* m_signature = nullptr;
    ProminentButton* m_publish = nullptr;
    // Published actions
    ElidedLabel* m_shipped = nullptr;
    QLabel* m_scheduledIcon = nullptr;
    ProminentButton* m_details = nullptr;
    ProminentButton* m_openPost = nullptr;
    QLabel* m_linkText = nullptr;
};

} // namespace kest
