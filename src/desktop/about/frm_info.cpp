#include "frm_info.h"

#include "desktop/desktop_link.h"

#include "ui/auto_size.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace desktop {

namespace {

constexpr int kWidth = 7800;
constexpr int kHeight = 4800;
constexpr int kTextLeft = 2280;

QLabel* boldLabel(QWidget* parent, const char* name, const QString& caption, qreal points) {
    QLabel* label = ui::Label(parent, name, caption);
    label->setFont(ui::Verdana(points, true));
    return label;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* label = ui::Named<QLabel>(parent, name);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

frmInfo::frmInfo(platform::Services& services, ui::Forms& forms, DesktopLink& link)
    : ui::Form(QLatin1String(kName), services, forms), m_link(link) {
    setWindowTitle(QStringLiteral("Info..."));
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Tool,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .closeBox = true,
                         .placement = ui::Placement::CentreOnOwner,
                         .sizing = ui::WindowFrame::Sizing::Fixed,
                         .widthTwips = kWidth,
                         .heightTwips = kHeight});
    setFont(ui::Verdana());

    Picture1 = picture(this, "Picture1", ui::Picture(QStringLiteral("InfoBanner")));
    ui::Place(Picture1, {0, 0, kWidth, 1200});
    lvlN = boldLabel(Picture1, "lvlN", QStringLiteral("ReZ Uvelvane Info"), 24);
    QPalette white = lvlN->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lvlN->setPalette(white);
    ui::Place(lvlN, {240, 270, 0, 660});

    Image1 = picture(this, "Image1", ui::Picture(QStringLiteral("Logo"), ui::TwipsToPixels(1200)));
    ui::Place(Image1, {240, 1440, 1800, 1200});
    lblVersion = boldLabel(this, "lblVersion", QStringLiteral("Version"), 14.25);
    ui::Place(lblVersion, {kTextLeft, 1440, 0, 390});
    Label3 = boldLabel(
        this, "Label3",
        QStringLiteral(
            "This version of ReZ Uvelvane supports the following gameversions and lower:"),
        8.25);
    Label3->setWordWrap(true);
    ui::Place(Label3, {kTextLeft, 1920, 5280, 420});
    Label2 = boldLabel(this, "Label2",
                       QStringLiteral("CoD v1.5, CoD UO v1.51, CoD2 v1.3, CoD4 v1.4."), 8.25);
    Label2->setWordWrap(true);
    ui::Place(Label2, {kTextLeft, 2400, 5280, 420});

    lblFreeSoftware =
        ui::Label(this, "lblFreeSoftware", QStringLiteral("ReZ Uvelvane is free software."));
    ui::Place(lblFreeSoftware, {240, 2880, 0, 255});
    lblWarranty = ui::Label(this, "lblWarranty",
                            QStringLiteral("It comes without any warranty; use it at your own "
                                           "risk."));
    ui::Place(lblWarranty, {240, 3135, 0, 255});
    lblWebsite = ui::Label(this, "lblWebsite", QStringLiteral("Website:"));
    ui::Place(lblWebsite, {240, 3480, 0, 255});
    lblForum = ui::Label(this, "lblForum", QStringLiteral("Forum:"));
    ui::Place(lblForum, {240, 3735, 0, 255});

    cmdOK = ui::Button(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setDefault(true);
    ui::Place(cmdOK, {6360, 4200, 1215, 375});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmInfo::Form_Load() {
    ui::SetCaption(lblVersion, lblVersion->text() + u' ' + m_link.appVersion());
    ui::SetCaption(lblWebsite, lblWebsite->text() + u' ' + m_link.website());
    ui::SetCaption(lblForum, lblForum->text() + u' ' + m_link.forum());
}

void frmInfo::cmdOK_Click() {
    forms().unload(formName());
}

void frmInfo::closeEvent(QCloseEvent* event) {
    event->accept();
    forms().unload(formName());
}

}  // namespace desktop
