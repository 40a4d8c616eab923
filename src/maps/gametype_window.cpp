#include "gametype_window.h"

#include "maps/model/maps_texts.h"

#include "base/server_link.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/typed_value.h"
#include "ui/apply_language.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace maps {

namespace {

QSize windowSize(const GametypeCatalogue& catalogue) {
    return {7335 + catalogue.extraWidth, 9015};
}

template <typename Widget>
Widget* placed(Widget* widget, const char* name, const QRect& twips) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return widget;
}

// A text row's label is named after its Set button: lblSDBombTimer beside cmdSDBombTimer.
QByteArray labelName(const LimitRow& row) {
    return QByteArray("lbl") + QByteArray(row.setButton).mid(3);
}

}  // namespace

GametypeWindow::GametypeWindow(const GametypeCatalogue& catalogue, platform::Services& services,
                               ui::Forms& forms, base::ServerLink& link)
    : TabbedDialog(QLatin1String(catalogue.name), QLatin1String(catalogue.caption),
                   windowSize(catalogue), catalogue.placement, services, forms),
      m_catalogue(catalogue),
      m_link(link) {
    for (const GametypeTab& tab : m_catalogue.tabs) {
        QWidget* page = addPage(QLatin1String(tab.text), tab.frame);
        m_frames.insert(QLatin1String(tab.frame), page);
    }
    if (!pages().isEmpty())
        buildGametypeButtons(pages().first());
    buildLimitRows();
}

void GametypeWindow::buildGametypeButtons(QWidget* page) {
    int top = 120;
    for (const Gametype& gametype : m_catalogue.gametypes) {
        auto* button = placed(new QPushButton(QLatin1String(gametype.caption), page),
                              gametype.button, {120, top, 2295, 375});
        connect(button, &QPushButton::clicked, this, [this, &gametype] { SetGametype(gametype); });
        top += 480;
    }
}

void GametypeWindow::buildLimitRows() {
    const int boxLeft = 3360 + m_catalogue.extraWidth;
    const int setLeft = 5160 + m_catalogue.extraWidth;
    QHash<QWidget*, int> nextTop;
    for (const LimitRow& row : m_catalogue.limits) {
        QWidget* page = m_frames.value(QLatin1String(row.frame));
        if (!page)
            continue;
        // The first row of a page stands at 120; each next one its gap below the one before.
        const int top = nextTop.contains(page) ? nextTop[page] + row.gap : 120;
        nextTop[page] = top;
        const QString design = QLatin1String(row.design);
        if (row.kind == LimitKind::Text) {
            auto* label = new QLabel(QLatin1String(row.caption), page);
            label->setTextFormat(Qt::PlainText);
            label->setObjectName(QLatin1String(labelName(row)));
            label->move(ui::TwipsToPixels(120), ui::TwipsToPixels(top));
            label->setBuddy(
                placed(new QLineEdit(design, page), row.input, {boxLeft, top, 1695, 285}));
        } else {
            auto* box = placed(new QCheckBox(QLatin1String(row.caption), page), row.input,
                               {120, top, 4935 + m_catalogue.extraWidth, 255});
            box->setChecked(design == u"1");
        }
        auto* set = placed(new QPushButton(QStringLiteral("Set"), page), row.setButton,
                           {setLeft, top, 1575, 285});
        connect(set, &QPushButton::clicked, this, [this, &row] { SetGametypeLimit(row); });
    }
}

void GametypeWindow::Form_Load() {
    ui::ApplyLanguage(*this);
    setTitle(QLatin1String(m_catalogue.gameTitle) + QLatin1String(" - ") +
             generalWord("Gametype", "Gametype"));
}

void GametypeWindow::SetGametype(const Gametype& gametype) {
    m_link.transport().SendCommandWithMessage(
        QLatin1String("g_gametype ") + QLatin1String(gametype.code),
        QLatin1String(gametype.announcement));
}

void GametypeWindow::SetGametypeLimit(const LimitRow& row) {
    const QString name = QLatin1String(row.input);
    QString value;
    if (row.kind == LimitKind::Check) {
        value =
            findChild<QCheckBox*>(name)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else {
        value = findChild<QLineEdit*>(name)->text();
        if (base::CheckTypedValue(value, false) != base::TypedValueProblem::None) {
            const auto* label = findChild<QLabel*>(QLatin1String(labelName(row)));
            QString caption = label ? label->text().trimmed() : QLatin1String(row.caption);
            if (caption.endsWith(u':'))
                caption.chop(1);
            base::ShowRefused(services(), base::Refusal::NotSent, texts::kLimitBreaksCommand,
                              caption);
            return;
        }
    }
    m_link.transport().SendCommand(QLatin1String(row.prefix) + value);
}

}  // namespace maps
