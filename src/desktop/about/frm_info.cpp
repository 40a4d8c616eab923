/*
 * Builds the about window from a table of controls and fills in the values that only the main
 * window knows. The constructor sets fixed captions, fonts and pictures; Form_Load then asks the
 * link for the version and the two web addresses and appends them to the captions already there.
 * The OK button and the close event both end in the same unload by the form's name.
 */
#include "frm_info.h"

#include "desktop/desktop_link.h"

#include "ui/auto_size.h"
#include "ui/control_rows.h"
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
// The texts beside the logo start one 240 margin after it: 240 + 1800 + 240 = 2280. With a width
// of 5280 they end at 7560, again 240 short of kWidth.
constexpr int kTextLeft = 2280;

using K = ui::ControlKind;
using ui::BindTo;

// lvlN stands in the middle of the 1200 high band: it starts at 270 and ends at 930, which leaves
// 270 below it.
constexpr ui::ControlRow<frmInfo> kControls[] = {
    {BindTo<&frmInfo::Picture1>, "Picture1", K::Picture, nullptr, nullptr,
     ui::DesignPlace{0, 0, kWidth, 1200}},
    {BindTo<&frmInfo::lvlN>, "lvlN", K::Label, "Picture1", "ReZ Uvelvane Info",
     ui::DesignPlace{240, 270, 0, 660}},
    {BindTo<&frmInfo::Image1>, "Image1", K::Picture, nullptr, nullptr,
     ui::DesignPlace{240, 1440, 1800, 1200}},
    {BindTo<&frmInfo::lblVersion>, "lblVersion", K::Label, nullptr, "Version",
     ui::DesignPlace{kTextLeft, 1440, 0, 390}},
    {BindTo<&frmInfo::Label3>, "Label3", K::BoldLabel, nullptr,
     "This version of ReZ Uvelvane supports the following gameversions and lower:",
     ui::DesignPlace{kTextLeft, 1920, 5280, 420}},
    {BindTo<&frmInfo::Label2>, "Label2", K::BoldLabel, nullptr,
     "CoD v1.5, CoD UO v1.51, CoD2 v1.3, CoD4 v1.4.", ui::DesignPlace{kTextLeft, 2400, 5280, 420}},
    {BindTo<&frmInfo::lblFreeSoftware>, "lblFreeSoftware", K::Label, nullptr,
     "ReZ Uvelvane is free software.", ui::DesignPlace{240, 2880, 0, 255}},
    {BindTo<&frmInfo::lblWarranty>, "lblWarranty", K::Label, nullptr,
     "It comes without any warranty; use it at your own risk.", ui::DesignPlace{240, 3135, 0, 255}},
    {BindTo<&frmInfo::lblWebsite>, "lblWebsite", K::Label, nullptr,
     "Website:", ui::DesignPlace{240, 3480, 0, 255}},
    {BindTo<&frmInfo::lblForum>, "lblForum", K::Label, nullptr,
     "Forum:", ui::DesignPlace{240, 3735, 0, 255}},
    {BindTo<&frmInfo::cmdOK>, "cmdOK", K::Button, nullptr, "OK",
     ui::DesignPlace{6360, 4200, 1215, 375}},
};

}  // namespace

frmInfo::frmInfo(platform::Services& services, ui::Forms& forms, DesktopLink& link)
    : ui::Form(QLatin1String(kName), services, forms), m_link(link) {
    setWindowTitle(QStringLiteral("Info..."));
    ui::SetToolFrame(*this, {.widthTwips = kWidth, .heightTwips = kHeight, .closeBox = true});
    setFont(ui::Verdana());

    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    Picture1->setPixmap(ui::Picture(QStringLiteral("InfoBanner")));
    lvlN->setFont(ui::Verdana(24, true));
    QPalette white = lvlN->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lvlN->setPalette(white);
    Image1->setPixmap(ui::Picture(QStringLiteral("Logo"), ui::TwipsToPixels(1200)));
    lblVersion->setFont(ui::Verdana(14.25, true));
    for (QLabel* label : {Label3, Label2})
        label->setWordWrap(true);
    cmdOK->setDefault(true);
    // Placing comes after the fonts and the word wrap, so that it works on labels that already
    // look as they will be shown.
    ui::PlaceControls<frmInfo>(made, kControls);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmInfo::Form_Load() {
    // The value is added to the caption, not put in its place: "Version" and "9.1" give "Version
    // 9.1". A second run on the same window would add it twice, so each opening needs a newly
    // built one.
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
