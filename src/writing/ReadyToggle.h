#pragma once
// The capsule that marks a draft as ready to post, and clears the mark again.
#include "ui/CompactAware.h"

#include <QUuid>

namespace kest {

class KestStore;
struct Post;

class ReadyToggle : public QToolButton, public CompactAware {
    Q_OBJECT
public:
    ReadyToggle(KestStore& store, QWidget* parent = nullptr);
    void setPost(const Post& post);
    // A draft whose ready flag is set.
    bool isReady() const { return m_ready; }
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }
    // The capsule's own measure: margins 12 and 7 around the icon, 6 points and the title.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* e) override;

private:
    void restyle();
    KestStore& m_store;
    QUuid m_postID;
    bool m_ready = false;
    bool m_compact = false;
    bool m_restyling = false;
};

} // namespace kest
