#include "apply_language.h"

#include "ui/auto_size.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/mnemonics.h"

#include "lang/lang_text.h"
#include "lang/language_file.h"
#include "platform/services.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace ui {

namespace {

// Qt's own parts of compound widgets (the line edit of a spin box, the clear action of a line
// edit) carry names of these forms; they are no controls of the window.
bool isControlName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           !name.startsWith(QLatin1String("_q_"));
}

// The scroll buttons of a tab strip are named too, but belong to the strip, which the pass
// leaves alone.
bool isControl(const QWidget* widget) {
    return isControlName(widget->objectName()) && !qobject_cast<QTabBar*>(widget->parentWidget());
}

bool holdsPicture(const QLabel* label) {
    return !label->pixmap().isNull() || label->movie() || !label->picture().isNull();
}

void setCaption(QWidget* control, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label that shows a picture is an image, which the pass leaves alone.
        if (holdsPicture(label))
            return;
        SetCaption(label, caption);
        WidenToCaption(label);
        LabelCaptionChanged(*label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(caption);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(LanguageMenuCaption(caption));
    }
}

void setCaption(QAction* item, const QString& caption) {
    // A menu line captioned "-" is a separator; any other caption makes it an item again.
    const bool separator = caption == QLatin1String("-");
    item->setSeparator(separator);
    if (!separator)
        item->setText(LanguageMenuCaption(caption));
}

}  // namespace

void ApplyLanguage(QWidget* window, const platform::ProgramFolder& folder) {
    if (!window)
        return;
    const QString language = lang::CurrentLanguage(folder);
    if (lang::IsEnglish(language))
        return;
    // The program never writes a language file, so one read serves the whole pass.
    const lang::LanguageFile file(folder.languageFile(language));
    const QString section = window->objectName();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (isControl(control))
            setCaption(control, file.text(section, control->objectName()));
    }
    for (QAction* item : window->findChildren<QAction*>()) {
        if (isControlName(item->objectName()))
            setCaption(item, file.text(section, item->objectName()));
    }
    // The file's captions get the marks it does not give them, so the keyboard reaches every
    // menu in any language.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        MarkMnemonics(bar);
    for (QMenu* menu : window->findChildren<QMenu*>())
        MarkMnemonics(menu);
}

void ApplyLanguage(Form& form) {
    ApplyLanguage(&form, form.services().folder);
}

}  // namespace ui
