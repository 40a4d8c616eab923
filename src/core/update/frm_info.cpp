/*
 * Builds a small fixed-size dialog in code and fills in the version when it loads. The constructor
 * sets only the fixed captions; Form_Load then looks up the main window through the shared form
 * registry and appends its version text. OK and the close box both end in an unload by name, and
 * RegisterInfoWindow supplies the factory from which the registry makes the window.
 */
#include "frm_info.h"

#include "core/main/frm_main.h"
#include "ui/forms.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

frmInfo::frmInfo(platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(kName), services, forms) {
    setWindowTitle(QStringLiteral("Info..."));
    setPlacement(ui::Placement::CentreOnOwner);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    lvlN = new QLabel(this);
    lvlN->setObjectName(QStringLiteral("lvlN"));
    lvlN->setTextFormat(Qt::PlainText);
    lvlN->setText(QStringLiteral("ReZ Uvelvane Info"));
    QFont title = lvlN->font();
    title.setPointSizeF(24);
    title.setBold(true);
    lvlN->setFont(title);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setText(QStringLiteral("Version"));
    QFont version = lblVersion->font();
    version.setPointSizeF(14.25);
    version.setBold(true);
    lblVersion->setFont(version);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvlN);
    layout->addWidget(lblVersion);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // The layout sets the window's size from its contents, so the dialog still fits once Form_Load
    // lengthens the version label.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmInfo::Form_Load() {
    const frmMain* main = forms().find<frmMain>(QLatin1String(frmMain::kName));
    // Appends to the caption from the constructor, so a second run on the same instance would add
    // the version twice. Without a main window only "Version" and a blank remain.
    lblVersion->setText(lblVersion->text() + u' ' +
                        (main ? main->lblAppVersionr->text() : QString()));
}

void frmInfo::cmdOK_Click() {
    forms().unload(formName());
}

void frmInfo::closeEvent(QCloseEvent* event) {
    event->accept();
    forms().unload(formName());
}

void RegisterInfoWindow(ui::Forms& forms) {
    const QString name = QLatin1String(frmInfo::kName);
    // The earlier registration wins, so a window that is to replace this one must be registered
    // first.
    if (forms.isRegistered(name))
        return;
    forms.registerForm(name, [](platform::Services& services, ui::Forms& f) -> ui::Form* {
        return new frmInfo(services, f);
    });
}

}  // namespace core
