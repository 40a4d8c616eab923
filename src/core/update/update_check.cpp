#include "update_check.h"

#include "base/update/version_compare.h"
#include "base/update/version_file.h"
#include "base/update/web_addresses.h"
#include "core/core_texts.h"
#include "core/update/updater_start.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/services.h"
#include "ui/form.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace core {

namespace {

constexpr int kFetchStep = 1;
constexpr int kCompareStep = 2;
// The notice's caption in its shown phase: the text after 13 blanks.
constexpr int kNoticeIndent = 13;

}  // namespace

UpdateCheck::UpdateCheck(const UpdateControls& main, Options options)
    : QObject(&main.window), m_main(main), m_options(options) {
    m_main.tmrCheckUpdate.setOnTick([this] { tmrCheckUpdate_Timer(); });
    m_main.tmrCheckUpdateFlash.setOnTick([this] { tmrCheckUpdateFlash_Timer(); });
    connect(m_main.mnuCheckUpdate, &QAction::triggered, this, [this] { mnuCheckUpdate_Click(); });
}

void UpdateCheck::tmrCheckUpdate_Timer() {
    // Counted here and only shown on the bar, which starts below its range and would ignore it.
    ++m_step;
    m_main.pbCheckUpdate->setValue(m_step);
    if (m_step == kFetchStep)
        fetch(1);
    else if (m_step == kCompareStep)
        compare();
}

void UpdateCheck::fetch(int attempt) {
    platform::Http* http = m_main.window.services().http;
    if (!http) {
        m_main.tmrCheckUpdateFlash.setEnabled(false);
        return;
    }
    // The answer comes later: the compare waits for it, as it waited for the fetch before.
    m_main.tmrCheckUpdate.setEnabled(false);
    const QUrl url =
        base::VersionFileUrl(base::ReadWebAddresses(m_main.window.services().folder).updateServer,
                             m_main.lblAppVersionr->text());
    const QPointer<UpdateCheck> self(this);
    http->get(url, m_options.timeoutMs, [self, attempt](bool ok, const QByteArray& body) {
        if (self)
            self->onAnswer(ok, body, attempt);
    });
}

void UpdateCheck::onAnswer(bool ok, const QByteArray& body, int attempt) {
    if (ok && body.isEmpty() && attempt < m_options.tries) {
        fetch(attempt + 1);
        return;
    }
    const std::optional<QString> announced =
        ok ? base::AnnouncedVersion(platform::fromAnsi(body)) : std::nullopt;
    if (announced)
        m_main.lblNewVersion->setText(*announced);
    else
        m_main.tmrCheckUpdateFlash.setEnabled(false);
    resume();
}

void UpdateCheck::resume() {
    m_main.tmrCheckUpdate.setEnabled(true);
}

void UpdateCheck::compare() {
    if (base::IsNewerVersion(m_main.lblNewVersion->text(), m_main.lblAppVersionr->text()))
        m_main.tmrCheckUpdateFlash.setEnabled(true);
    m_main.tmrCheckUpdate.setEnabled(false);
    m_step = 0;
    m_main.pbCheckUpdate->setValue(m_step);
}

void UpdateCheck::tmrCheckUpdateFlash_Timer() {
    m_main.mnuCheckUpdate->setVisible(true);
    const QString text =
        lang::Tr(m_main.window.services().folder, core::texts::frmMain::mnuCheckUpdate);
    if (m_main.UpdateBlinkState == QLatin1String("1")) {
        m_main.mnuCheckUpdate->setText(QString());
        m_main.UpdateBlinkState = QStringLiteral("0");
    } else if (m_main.UpdateBlinkState == QLatin1String("0")) {
        m_main.mnuCheckUpdate->setText(QString(kNoticeIndent, u' ') + text);
        m_main.UpdateBlinkState = QStringLiteral("1");
    }
}

void UpdateCheck::mnuCheckUpdate_Click() {
    // The question box pumps messages: the window may be gone when it returns.
    const QPointer<QAction> notice(m_main.mnuCheckUpdate);
    const UpdateControls main = m_main;
    // Still running: the notice goes until the blink, which keeps running, shows it again.
    if (!StartUpdater(main) && notice)
        notice->setVisible(false);
}

}  // namespace core
