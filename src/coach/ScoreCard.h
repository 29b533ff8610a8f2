#pragma once
// The five scores of a review: an overall ring (88 × 88) and five bars, which grow into place
// together in 0.9 s the first time the card is shown. The ring stands beside the bars, or above
// them where the card is too narrow for both side by side.
#include "store/SavedCoach.h"

#include <QWidget>

class QVariantAnimation;

namespace kest {

class ScoreCard : public QWidget {
    Q_OBJECT
public:
    explicit ScoreCard(const CoachScores& scores, QWidget* parent = nullptr);

    void setScores(const CoachScores& scores);
    CoachScores scores() const { return m_scores; }
    // The average of the five, unrounded.
    double overall() const;
    // "4.8": one decimal and a full stop in every language.
    QString overallText() const;
    // Red below 5, flame below 7, blue below 9, mint from 9.
    static QColor colorFor(double value);
    // How far the ring and bars have grown, 0 before the first show and 1 once grown.
    qreal growth() const { return m_growth; }
    // Where the track of bar `row` (0 to 4, in the order of CoachScores::items) lies.
    QRectF barTrack(int row) const;

    // Narrower than the ring and the bars side by side need, the ring goes above the bars.
    bool isStacked() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int barsHeight() const;
    QRectF ringBox() const;
    QPointF barsOrigin() const;
    CoachScores m_scores;
    qreal m_growth = 0;
    QVariantAnimation* m_grow = nullptr;
};

} // namespace kest
