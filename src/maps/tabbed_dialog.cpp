#include "tabbed_dialog.h"

#include "lang/lang_text.h"
#include "platform/services.h"
#include "ui/control_rows.h"
#include "ui/forms.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <array>

namespace maps {

namespace {

// The dialogs' common picture in the top-left corner, as the settings windows show it: 100 x 67.
constexpr int kCornerWidth = 1500;
// The picture ends where the tab strip begins.
constexpr int kCornerHeight = 960;
// The title's least gap to the window's right edge, and its least size.
constexpr int kTitleGap = 8;
constexpr qreal kSmallestTitlePoints = 10;

ui::Placement formPlacement(Placement placement) {
    return placement == Placement::CentreOnScreen ? ui::Placement::CentreOnScreen
                                                  : ui::Placement::CentreOnOwner;
}

using K = ui::ControlKind;
using ui::BindTo;
using W = TabbedDialog;

// The controls every such dialog has, at their places in a window of size (in twips).
std::array<ui::ControlRow<W>, 4> frameControls(QSize size) {
    return {{
        {nullptr, "picCorner", K::Picture, nullptr, nullptr,
         ui::DesignPlace{0, 0, kCornerWidth, kCornerHeight}},
        // The title stands beside the picture: over it, the picture would hide its first
        // letters. It fits its words.
        {BindTo<&W::lblWindowTitle>, "lblWindowTitle", K::Label, nullptr, nullptr,
         ui::DesignPlace{kCornerWidth + 120, 120, 0, 0}},
        {BindTo<&W::ts1>, "ts1", K::TabBar, nullptr, nullptr,
         ui::DesignPlace{120, 960, size.width() - 240, size.height() - 1560}},
        {BindTo<&W::cmdOK>, "cmdOK", K::Button, nullptr, "OK",
         ui::DesignPlace{size.width() - 1455, size.height() - 495, 1335, 375}},
    }};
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

    const auto controls = frameControls(size);
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, controls);
    static_cast<QLabel*>(made.value(QStringLiteral("picCorner")))
        ->setPixmap(ui::Picture(QStringLiteral("Logo"), ui::TwipsToPixels(kCornerHeight)));
    lblWindowTitle->setFont(ui::Verdana(20.25, true));
    ui::PlaceControls<W>(made, controls);

    ts1->setExpanding(false);
    connect(ts1, &QTabBar::currentChanged, this, &TabbedDialog::ts1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &TabbedDialog::cmdOK_Click);
}

ui::DesignPlace TabbedDialog::pagePlace() const {
    return {240, 1440, m_size.width() - 480, m_size.height() - 2160};
}

void TabbedDialog::addPage(const QString& tabText, QWidget* page) {
    ui::Place(page, pagePlace());
    page->setHidden(!m_pages.isEmpty());
    m_pages.append(page);
    // Adding the first tab selects it, which must find its page there already.
    ts1->addTab(tabText);
    // The strip is as high as its tabs; the pages lie below them.
    ts1->resize(ts1->width(), ts1->sizeHint().height());
}

QWidget* TabbedDialog::addPage(const QString& tabText, const char* frame) {
    QWidget* page = ui::MakeControl(ui::ControlKind::Container, this, frame, QString());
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
