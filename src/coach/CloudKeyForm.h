#pragma once
// The form of a cloud provider: the three steps to get and paste an API key, or, once a key
// is stored, the connected row with the model menu. One form per provider shown; the picker
// replaces it (with fresh state) whenever the active provider changes.
#include "ai/AIProvider.h"
#include "ui/Card.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace kest {

class AI;
struct KeyCheckResult;
class StepBadge;
class SymbolLabel;

class CloudKeyForm final : public Card {
    Q_OBJECT
public:
    CloudKeyForm(AI& ai, AIProvider provider, QWidget* parent = nullptr);

    // The cloud provider whose key the text is, judged by its published prefix; none for a
    // text too short to be a key or with white space or control characters inside.
    static std::optional<AIProvider> detect(const QString& text);

    AIProvider provider() const { return m_provider; }
    // Checks a pasted or typed text and, when it looks like a key, connects it.
    void accept(const QString& text);
    // Connects whatever the key field holds, trying the form's own provider when the prefix
    // is not recognised.
    void connect();

    // The form's state, as the user sees it.
    QString keyText() const { return m_keyText; }
    QStringList models() const { return m_models; }
    QStringList modelChoices() const;
    bool busy() const { return m_busy; }
    std::optional<QString> error() const { return m_error; }
    bool copiedHint() const { return m_copiedHint; }
    std::optional<int> countAtOpen() const { return m_countAtOpen; }
    bool keyStored() const;

public Q_SLOTS:
    // The user came back to the application: did they copy something meanwhile?
    void applicationBecameActive();
    void openKeyPage();
    void pasteFromClipboard();
    void removeKey();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void buildConnectedRow();
    void buildSteps();
    QVBoxLayout* buildKeyEntry();
    void refresh();
    void load(const QString& key, AIProvider provider, bool save);
    void loadFinished(const KeyCheckResult& result);
    void onFieldEdited(const QString& text);
    void setKeyText(const QString& text);
    void setError(const std::optional<QString>& error);
    QString current() const;
    QString formatError() const;

    AI& m_ai;
    const AIProvider m_provider;
    QString m_keyText;
    QString m_pendingKey; // the key being checked for saving; back into the field if the keyring refuses it
    QStringList m_models;
    bool m_busy = false;
    std::optional<QString> m_error;
    std::optional<int> m_countAtOpen;
    QByteArray m_clipHashAtOpen;
    bool m_copiedHint = false;
    bool m_settingText = false;

    QWidget* m_connectedRow = nullptr;
    QComboBox* m_modelMenu = nullptr;
    QProgressBar* m_connectedBusy = nullptr;
    QPushButton* m_removeButton = nullptr;
    QWidget* m_steps = nullptr;
    StepBadge* m_step3Badge = nullptr;
    QLabel* m_step3Text = nullptr;
    QPushButton* m_pasteButton = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_connectButton = nullptr;
    QProgressBar* m_stepsBusy = nullptr;
    SymbolLabel* m_errorLabel = nullptr;
};

} // namespace kest
