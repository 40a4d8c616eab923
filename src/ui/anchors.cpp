/*
 * Moves and stretches controls as their container is resized. Anchor finds or makes the
 * container's one AnchorSet, which filters the container's events and, at a resize, places each
 * control again. Every placement starts from the stored design rectangle and the growth since the
 * design size, so nothing adds up over many resizes.
 */
#include "anchors.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

constexpr char kSetName[] = "ui_anchors";

// The anchored children of one container, placed again at each of its resizes.
class AnchorSet : public QObject {
public:
    // As a child of the container the set can be found by name and is deleted with it. The
    // container's size at this moment is the design size for every later anchor too.
    explicit AnchorSet(QWidget* container) : QObject(container), m_design(container->size()) {
        setObjectName(QLatin1String(kSetName));
        container->installEventFilter(this);
    }

    void add(QWidget* control, unsigned follow) {
        m_anchored.push_back({control, control->geometry(), follow});
        // The container may have been resized since the set was made, so the control is placed at
        // once.
        place(m_anchored.back(), static_cast<QWidget*>(parent())->size());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            const QSize now = static_cast<QWidget*>(parent())->size();
            for (const Anchored& anchored : m_anchored)
                place(anchored, now);
        }
        return false;
    }

private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect design;
        unsigned follow;
    };

    void place(const Anchored& anchored, QSize now) const {
        // The control has been deleted; its entry stays in the list and is passed over.
        if (!anchored.control)
            return;
        // Design width 400 and now 500 give dx 100: a control at x 300 that follows right moves to
        // 400. Below the design size the difference is negative.
        const int dx = now.width() - m_design.width();
        const int dy = now.height() - m_design.height();
        QRect place = anchored.design;
        if (anchored.follow & FollowRight)
            place.translate(dx, 0);
        if (anchored.follow & FollowBottom)
            place.translate(0, dy);
        // A size that does not grow is the control's own: a label the language pass widened
        // keeps its width.
        if (anchored.follow & GrowWidth)
            place.setWidth(std::max(0, place.width() + dx));
        else
            place.setWidth(anchored.control->width());
        if (anchored.follow & GrowHeight)
            place.setHeight(std::max(0, place.height() + dy));
        else
            place.setHeight(anchored.control->height());
        anchored.control->setGeometry(place);
    }

    QSize m_design;
    std::vector<Anchored> m_anchored;
};

}  // namespace

void Anchor(QWidget* control, unsigned follow) {
    QWidget* container = control->parentWidget();
    if (!container)
        return;
    // The cast goes by the name alone, so no other direct child of a container may bear it.
    auto* set = static_cast<AnchorSet*>(
        container->findChild<QObject*>(QLatin1String(kSetName), Qt::FindDirectChildrenOnly));
    if (!set)
        set = new AnchorSet(container);
    set->add(control, follow);
}

}  // namespace ui
