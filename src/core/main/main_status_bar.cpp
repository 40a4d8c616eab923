/*
 * Builds a status bar of five text labels and lays a small picture over the first one. Callers
 * count panels from 1 and each accessor subtracts 1 for the arrays, after valid() has checked the
 * number. The picture is placed by hand, so an event filter on panel 1 centres it again at each
 * resize, and the label's indent keeps the text clear of it.
 */
#include "main_status_bar.h"

#include "ui/twips.h"

#include <QEvent>
#include <QLabel>

namespace core {

namespace {

constexpr int kPanelMinTwips = 1440;
constexpr int kPicturePixels = 16;
constexpr int kPictureGap = 2;

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int i = 0; i < kPanels; ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(ui::TwipsToPixels(kPanelMinTwips));
        // Panels 1 to 4 size to their text; the last one fills the bar.
        addWidget(label, i == kPanels - 1 ? 1 : 0);
        m_panels[i] = label;
    }
    // The picture is a child of panel 1's label, so it moves with the label and its position is
    // relative to it.
    m_picture = new QLabel(m_panels[0]);
    m_picture->setFixedSize(kPicturePixels, kPicturePixels);
    m_picture->hide();
    // The bar sizes its panels after it is itself sized; the picture follows panel 1.
    m_panels[0]->installEventFilter(this);
}

bool MainStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panels[0] && event->type() == QEvent::Resize)
        placePicture();
    return QStatusBar::eventFilter(watched, event);
}

void MainStatusBar::placePicture() {
    // Centred vertically: a label 22 pixels high puts the picture at (22 - 16) / 2 = 3.
    m_picture->move(kPictureGap, (m_panels[0]->height() - kPicturePixels) / 2);
}

QLabel* MainStatusBar::panel(int panel) const {
    return valid(panel) ? m_panels[panel - 1] : nullptr;
}

QString MainStatusBar::panelText(int panel) const {
    return valid(panel) ? m_panels[panel - 1]->text() : QString();
}

void MainStatusBar::setPanelText(int panel, const QString& text) {
    if (valid(panel))
        m_panels[panel - 1]->setText(text);
}

QString MainStatusBar::panelTag(int panel) const {
    return valid(panel) ? m_tags[panel - 1] : QString();
}

void MainStatusBar::setPanelTag(int panel, const QString& tag) {
    if (valid(panel))
        m_tags[panel - 1] = tag;
}

void MainStatusBar::setPanelPicture(int panel, const QPixmap& picture) {
    if (panel != 1)
        return;
    QLabel* text = m_panels[0];
    if (picture.isNull()) {
        m_picture->clear();
        m_picture->hide();
        // A negative indent gives the label back Qt's default one.
        text->setIndent(-1);
        return;
    }
    m_picture->setPixmap(picture);
    placePicture();
    m_picture->show();
    // 16 + 2 * 2 = 20 pixels: the picture and a gap on either side.
    text->setIndent(kPicturePixels + 2 * kPictureGap);
}

QPixmap MainStatusBar::panelPicture(int panel) const {
    // isHidden() tells whether the picture itself was hidden, so it is still returned while the
    // whole bar is off screen.
    if (panel != 1 || m_picture->isHidden())
        return {};
    return m_picture->pixmap();
}

}  // namespace core
