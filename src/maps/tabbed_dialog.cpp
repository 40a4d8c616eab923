#include "tabbed_dialog.h"

#include "lang/lang_text.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace maps {

namespace {

constexpr QSize kCornerPicture(100, 67);
// The title's least gap to the window's right edge, and its least size.
constexpr int kTitleGap = 8;
constexpr qreal kSmallestTitlePoints = 10;

ui::Placement formPlacement(Placement placement) {
    return placement == Placement::CentreOnScreen ? ui::Placement::CentreOnScreen
                                                  : ui::Placement::CentreOnOwner;
}

}  // namespace

TabbedDialog::TabbedDialog(const QString& name, const QString& caption, QSize size,
                           Placement placement, platform::Services& services, ui::Forms& forms)
    : ui::Form(name, services, forms), m_size(size) {
    setWindowTitle(caption);
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Dialog,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .closeBox = true,
                         .placement = formPlacement(placement),
                         .sizing = ui::WindowFrame::Sizing::Fixed,
                         .widthTwips = size.width(),
                         .heightTwips = size.height()});
    setFont(ui::Verdana());

    // The dialogs' common picture in the top-left corner, as the settings windows show it.
    auto* picture = ui::Named<QLabel>(this, "picCorner");
    picture->setPixmap(ui::Picture(QStringLiteral("Logo"), kCornerPicture.height()));
    picture->setGeometry(QRect(QPoint(0, 0), kCornerPicture));

    // The title stands beside the picture: over it, the picture would hide its first letters.
    lblWindowTitle = ui::Label(this, "lblWindowTitle", QString());
    lblWindowTitle->setFont(ui::Verdana(20.25, true));
    lblWindowTitle->move(std::max(ui::TwipsToPixels(960), kCornerPicture.width() + 8),
                         ui::TwipsToPixels(120));

    ts1 = ui::Named<QTabBar>(this, "ts1");
    ts1->setExpanding(false);
    ts1->setGeometry(ui::TwipsRect(120, 960, size.width() - 240, size.height() - 1560));
    connect(ts1, &QTabBar::currentChanged, this, &TabbedDialog::ts1_Click);

    cmdOK = ui::Button(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setGeometry(ui::TwipsRect(size.width() - 1455, size.height() - 495, 1335, 375));
    connect(cmdOK, &QPushButton::clicked, this, &TabbedDialog::cmdOK_Click);
}

QRect TabbedDialog::pageRect() const {
    return QRect(240, 1440, m_size.width() - 480, m_size.height() - 2160);
}

void TabbedDialog::addPage(const QString& tabText, QWidget* page) {
    const QRect rect = pageRect();
    page->setGeometry(ui::TwipsRect(rect.x(), rect.y(), rect.width(), rect.height()));
    page->setHidden(!m_pages.isEmpty());
    m_pages.append(page);
    // Adding the first tab selects it, which must find its page there already.
    ts1->addTab(tabText);
    // The strip is as high as its tabs; the pages lie below them.
    ts1->resize(ts1->width(), ts1->sizeHint().height());
}

QWidget* TabbedDialog::addPage(const QString& tabText, const QString& frame) {
    auto* page = new QWidget(this);
    page->setObjectName(frame);
    addPage(tabText, page);
    return page;
}

void TabbedDialog::setTitle(const QString& title) {
    lblWindowTitle->setFont(ui::Verdana(20.25, true));
    lblWindowTitle->setText(title);
    lblWindowTitle->adjustSize();
    // Beside the picture, the design's size leaves the longer titles too little room where the
    // desktop's font is wider than the design's: a smaller size keeps the title whole.
    const int room = width() - lblWindowTitle->x() - kTitleGap;
    QFont font = lblWindowTitle->font();
    while (lblWindowTitle->width() > room && font.pointSizeF() > kSmallestTitlePoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        lblWindowTitle->setFont(font);
        lblWindowTitle->adjustSize();
    }
    lblWindowTitle->raise();
}

QString TabbedDialog::generalWord(const char* key, const char* english) {
    return lang::LangText(services().folder, QStringLiteral("General"), QString::fromLatin1(key),
                          QString::fromLatin1(english));
}

void TabbedDialog::ts1_Click(int index) {
    if (index < 0 || index >= m_pages.size())
        return;
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
}

void TabbedDialog::cmdOK_Click() {
    forms().unload(formName());
}

void TabbedDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    forms().unload(formName());
}

}  // namespace maps
