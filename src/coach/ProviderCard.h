#pragma once
// One provider in the picker: its symbol, title and subtitle on a rounded card, blue when it
// is the active provider, with a key badge when a cloud provider has a key stored.
#include "ai/AIProvider.h"

#include <QAbstractButton>

class QLabel;

namespace kest {

class ProviderCard final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ProviderCard(AIProvider provider, QWidget* parent = nullptr);
    AIProvider provider() const { return m_provider; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setKeyStored(bool stored);
    // A line under the subtitle on what stands between the user and this provider (the local
    // engine's state); an empty text hides it.
    void setStatus(const QString& text, const QColor& color);
    QString status() const;
    // The badge shown on the right: "checkmark.circle.fill", "key.fill" or empty.
    QString badge() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void restyle();
    AIProvider m_provider;
    bool m_selected = false;
    bool m_keyStored = false;
    bool m_keyboardFocus = false;
    QLabel* m_symbol;
    QLabel* m_badge;
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_status;
    QColor m_statusColor;
};

} // namespace kest
