/*
 * Walks the widgets below a window and describes layout faults as one line of text, with the finds
 * joined by "; ". An empty result means nothing was found, so a test can compare it with "" and
 * gets the names in its failure message. The checks read the geometry as it stands and pass over
 * what is not visible: the window must be shown and laid out first, or the result is empty
 * whatever its layout.
 */
#include "window_geometry.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace testgeometry {

namespace {

QString place(const QWidget* widget) {
    const QRect r = widget->geometry();
    return QStringLiteral("%1 (%2, %3, %4 x %5)")
        .arg(widget->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Shown on the screen: a page its tab strip hides is laid out only when it shows.
bool shownIn(const QWidget* widget) {
    // isVisible() is false as well when a parent is hidden. A child that is a window has its place
    // on the screen, not in its parent, and cannot be compared with its siblings.
    return widget->isVisible() && !widget->isWindow();
}

}  // namespace

bool IsControl(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

std::string Overlaps(const QWidget& window, const std::function<bool(const QWidget*)>& skip) {
    QStringList found;
    // The window goes in by hand, since findChildren() gives only what is below it.
    QList<const QWidget*> containers{&window};
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (shownIn(widget))
            containers.append(widget);
    for (const QWidget* container : containers) {
        QList<const QWidget*> shown;
        for (const QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (shownIn(child) && IsControl(child) && !(skip && skip(child)))
                shown.append(child);
        // Siblings share their parent's coordinates, so their rectangles compare directly.
        // Touching is no overlap: a control 10 wide at x 0 ends at pixel 9 and does not meet one
        // at x 10.
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found << place(shown[i]) + QStringLiteral(" / ") + place(shown[j]);
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

std::string MixedRows(const QWidget& window) {
    QStringList found;
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    // Comparing the addresses lets each pair through once and keeps a button from meeting itself.
    for (const QPushButton* a : buttons)
        for (const QPushButton* b : buttons)
            if (a < b && shownIn(a) && shownIn(b) && a->parentWidget() == b->parentWidget() &&
                a->y() == b->y() && a->height() != b->height())
                found << a->objectName() + QStringLiteral(" / ") + b->objectName();
    return found.join(QStringLiteral("; ")).toStdString();
}

std::string CutLabels(const QWidget& window) {
    QStringList found;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!shownIn(label) || !IsControl(label) || label->wordWrap() || label->text().isEmpty() ||
            label->text().contains(u'\n') || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText)
            continue;
        // This is the width of the text on a single line, so wrapped, multi-line and rich text
        // labels are passed over above. A caption of 80 pixels fits a contents width of 80 and is
        // reported at 79.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            found << place(label) + QStringLiteral(" needs %1").arg(needed);
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

}  // namespace testgeometry
