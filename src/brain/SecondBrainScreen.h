#pragma once
// The main window's "Second Brain" section: locked until ten published posts, then it learns
// the user's voice, shows the profile and starts guided drafts from a typed topic or an unused
// strategy idea. A build belongs to the store, not to the screen: it is saved whenever it ends,
// even after the screen is gone.
#include "brain/DraftRequest.h"
#include "ui/AppContext.h"

#include <QPointer>
#include <QScrollArea>

class QLineEdit;
class QVBoxLayout;

namespace kest {

class AI;
class DraftSheet;
struct SecondBrain;

class SecondBrainScreen : public QScrollArea {
    Q_OBJECT
public:
    SecondBrainScreen(const AppContext& ctx, QWidget* parent = nullptr);
    ~SecondBrainScreen() override;

    // The sheet shown for the current request, if any.
    DraftSheet* draftSheet() const;

    // The items of a section that show, or none when the section is hidden: blank ones (spaces
    // and tabs only) dropped, the rest untouched.
    static QStringList sectionItems(const QStringList& items);
    // The count of posts published since the profile was learned; 0 below 1.
    static qint64 newPosts(qint64 samples, qint64 builtFrom);

private:
    void refresh();
    QString shape() const;
    QWidget* locked(qint64 n);
    QWidget* needsCoach();
    QWidget* buildCard(qint64 n);
    QWidget* buildButton(const QString& title, bool prominent);
    QWidget* voiceCard(const SecondBrain& b, qint64 newPosts);
    QWidget* section(const QString& title, const QStringList& items);
    QWidget* draftCard();
    void build();
    void startTopic();
    void startDraft(const DraftRequest& request);

    AppContext m_ctx;
    QPointer<AI> m_ai;
    QVBoxLayout* m_slot = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_errorLine = nullptr;
    QString m_shape;
    bool m_building = false;
    QString m_error;
    QString m_topic;
    QPointer<QLineEdit> m_topicField;
    QPointer<DraftSheet> m_sheet;
};

} // namespace kest
